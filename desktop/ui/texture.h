#pragma once
// Textures made from straight-alpha RGBA pixels. The OpenGL 3 renderer of ImGui blends with
// straight alpha, so the pixels are uploaded as they are (premultiplying would darken every
// anti-aliased edge). Textures are made and released on the UI thread only; the window draws them
// with ImGui::Image(ImTextureRef(texture.id()), size) once they are ready.
#include <imgui.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace ov::ui {

class Texture {
  public:
    virtual ~Texture() = default;
    virtual ImTextureID id() const = 0;
    // False until the pixels are in the graphics memory (uploads are queued, one a frame).
    virtual bool ready() const { return true; }
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

class TextureFactory {
  public:
    virtual ~TextureFactory() = default;
    // `rgba` holds width * height * 4 bytes, kept alive by `owner` as long as the factory needs
    // them; `name` labels the texture for debugging.
    virtual std::unique_ptr<Texture> make(std::string_view name, std::shared_ptr<const void> owner,
                                          const std::uint8_t* rgba, std::uint32_t width,
                                          std::uint32_t height) = 0;
    // Moves the pixels of at most one waiting texture to the graphics memory; true when one was.
    virtual bool upload_next() { return false; }
    // Whether some texture's pixels are not uploaded yet.
    virtual bool pending() const { return false; }
};

// OpenGL textures: linear filtering, clamped edges, no mipmaps; the context must be current. A
// large image takes a noticeable part of a frame to upload, so a page's figures are uploaded one
// a frame (upload_next), each ready from the frame after its upload.
class GlTextureFactory final : public TextureFactory {
  public:
    GlTextureFactory() = default;
    GlTextureFactory(const GlTextureFactory&) = delete;
    GlTextureFactory& operator=(const GlTextureFactory&) = delete;

    std::unique_ptr<Texture> make(std::string_view name, std::shared_ptr<const void> owner,
                                  const std::uint8_t* rgba, std::uint32_t width,
                                  std::uint32_t height) override;
    bool upload_next() override;
    bool pending() const override { return !waiting_.empty(); }

    // A texture leaves the queue when it is uploaded or released.
    void forget(const Texture* texture);

  private:
    std::vector<Texture*> waiting_;  // in the order they were made
};

}  // namespace ov::ui
