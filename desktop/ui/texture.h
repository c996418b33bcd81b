#pragma once
// Textures made from straight-alpha RGBA pixels. The OpenGL 3 renderer of ImGui blends with
// straight alpha, so the pixels are uploaded as they are (premultiplying would darken every
// anti-aliased edge). Textures are made and released on the UI thread only; the window draws them
// with ImGui::Image(ImTextureRef(texture.id()), size).
#include <imgui.h>

#include <cstdint>
#include <memory>
#include <string_view>

namespace ov::ui {

class Texture {
  public:
    virtual ~Texture() = default;
    virtual ImTextureID id() const = 0;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

class TextureFactory {
  public:
    virtual ~TextureFactory() = default;
    // `rgba` holds width * height * 4 bytes; `name` labels the texture for debugging.
    virtual std::unique_ptr<Texture> make(std::string_view name, const std::uint8_t* rgba,
                                          std::uint32_t width, std::uint32_t height) = 0;
};

// OpenGL textures: linear filtering, clamped edges, no mipmaps; the context must be current.
class GlTextureFactory final : public TextureFactory {
  public:
    std::unique_ptr<Texture> make(std::string_view name, const std::uint8_t* rgba,
                                  std::uint32_t width, std::uint32_t height) override;
};

}  // namespace ov::ui
