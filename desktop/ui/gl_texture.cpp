#include <GL/gl.h>

#include <cstdint>

#include "ui/texture.h"

namespace ov::ui {
namespace {

class GlTexture final : public Texture {
  public:
    explicit GlTexture(GLuint name) : name_(name) {}
    ~GlTexture() override { glDeleteTextures(1, &name_); }
    ImTextureID id() const override { return static_cast<ImTextureID>(name_); }

  private:
    GLuint name_;
};

}  // namespace

std::unique_ptr<Texture> GlTextureFactory::make(std::string_view, const std::uint8_t* rgba,
                                                std::uint32_t width, std::uint32_t height) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(width),
                 static_cast<GLsizei>(height), 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    auto texture = std::make_unique<GlTexture>(name);
    texture->width = width;
    texture->height = height;
    return texture;
}

}  // namespace ov::ui
