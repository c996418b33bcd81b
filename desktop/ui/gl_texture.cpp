/*
 * GlTextureFactory creates OpenGL texture names at once but uploads pixels later, one texture per
 * upload_next call, in creation order. Until its upload, a texture holds the pixel pointer, keeps
 * their owner alive and reports not ready. A texture destroyed before upload takes itself out of
 * the queue. All of this calls GL, so it needs a current GL context.
 */
#include <GL/gl.h>

#include <algorithm>
#include <cstdint>

#include "ui/texture.h"

namespace ov::ui {
namespace {

class GlTexture final : public Texture {
  public:
    GlTexture(GlTextureFactory& factory, std::shared_ptr<const void> owner,
              const std::uint8_t* rgba)
        : factory_(&factory), owner_(std::move(owner)), rgba_(rgba) {
        // The name exists from construction, so id() can be handed to ImGui before the pixels
        // arrive.
        glGenTextures(1, &name_);
    }
    ~GlTexture() override {
        // A texture destroyed while still waiting is removed from the queue, so upload_next never
        // reaches a freed texture.
        if (factory_) factory_->forget(this);
        glDeleteTextures(1, &name_);
    }
    ImTextureID id() const override { return static_cast<ImTextureID>(name_); }
    bool ready() const override { return factory_ == nullptr; }

    void upload() {
        glBindTexture(GL_TEXTURE_2D, name_);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The rows are read as tightly packed RGBA bytes, with no row padding.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(width),
                     static_cast<GLsizei>(height), 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba_);
        // Clearing the factory pointer marks the texture ready. The owner and pointer are dropped
        // because GL now holds its own copy.
        factory_ = nullptr;
        owner_.reset();
        rgba_ = nullptr;
    }

  private:
    GlTextureFactory* factory_;  // while the pixels wait
    // Keeps whatever holds the rgba bytes alive until upload.
    std::shared_ptr<const void> owner_;
    const std::uint8_t* rgba_;
    GLuint name_ = 0;
};

}  // namespace

std::unique_ptr<Texture> GlTextureFactory::make(std::string_view, std::shared_ptr<const void> owner,
                                                const std::uint8_t* rgba, std::uint32_t width,
                                                std::uint32_t height) {
    auto texture = std::make_unique<GlTexture>(*this, std::move(owner), rgba);
    texture->width = width;
    texture->height = height;
    waiting_.push_back(texture.get());
    return texture;
}

bool GlTextureFactory::upload_next() {
    if (waiting_.empty()) return false;
    auto* texture = static_cast<GlTexture*>(waiting_.front());
    // First in, first out; erasing the front of the vector costs time linear in the queue length.
    waiting_.erase(waiting_.begin());
    texture->upload();
    return true;
}

void GlTextureFactory::forget(const Texture* texture) {
    waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), texture), waiting_.end());
}

}  // namespace ov::ui
