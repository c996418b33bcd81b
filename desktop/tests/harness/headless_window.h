#pragma once
// Window tests without a display: a thread spawner that keeps worker bodies for the test to run
// (or drop), textures that are only records, and an ImGui context with the window's fonts whose
// frames a test drives with synthetic keys, typed text and clicks.
#include <imgui.h>
#include <imgui_internal.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "math_imgui/windowless_context.h"
#include "ui/item_rects.h"
#include "ui/key_presses.h"
#include "ui/texture.h"
#include "window/app_state.h"
#include "window/frame_update.h"

namespace ov::window::testing {

// Worker bodies kept in order; none runs until the test says so.
inline std::vector<std::function<void()>>& kept_workers() {
    static std::vector<std::function<void()>> bodies;
    return bodies;
}

inline Checked<void> keep_worker(std::function<void()> body, std::size_t) {
    kept_workers().push_back(std::move(body));
    return {};
}

inline Checked<void> refuse_worker(std::function<void()>, std::size_t) {
    return Failure{"no threads here"};
}

class RecordedTexture final : public ui::Texture {
  public:
    ImTextureID id() const override { return 1; }
};

class RecordedTextures final : public ui::TextureFactory {
  public:
    std::unique_ptr<ui::Texture> make(std::string_view name, std::shared_ptr<const void>,
                                      const std::uint8_t*,
                                      std::uint32_t width, std::uint32_t height) override {
        names.emplace_back(name);
        auto texture = std::make_unique<RecordedTexture>();
        texture->width = width;
        texture->height = height;
        return texture;
    }
    std::vector<std::string> names;
};

inline WindowServices test_services(ui::TextureFactory* textures = nullptr) {
    kept_workers().clear();
    WindowServices services;
    services.spawn = &keep_worker;
    services.textures = textures;
    services.toolkit_dark = true;
    return services;
}

// An ImGui context of its own, 1320 x 860, with the window's fonts (installed by create_app too).
class HeadlessGui {
  public:
    HeadlessGui() {
        ImGui::GetPlatformIO().Platform_SetClipboardTextFn = [](ImGuiContext*, const char* text) {
            clipboard() = text;
        };
        ImGui::GetPlatformIO().Platform_GetClipboardTextFn = [](ImGuiContext*) {
            return clipboard().c_str();
        };
        ui::record_item_rects(true);
        ui::forget_item_rects();
    }
    ~HeadlessGui() { ui::record_item_rects(false); }
    HeadlessGui(const HeadlessGui&) = delete;
    HeadlessGui& operator=(const HeadlessGui&) = delete;

    static std::string& clipboard() {
        static std::string text;
        return text;
    }

    // One frame. The presses reach `update`; those without Ctrl also reach ImGui, as the window's
    // key callback forwards them: down in this frame, up in the next.
    void frame(App& app, std::vector<ui::KeyPress> presses = {}) {
        ImGuiIO& io = ImGui::GetIO();
        std::vector<ImGuiKey> down;
        for (const ui::KeyPress& p : presses)
            if (!p.ctrl)
                if (const ImGuiKey key = imgui_key(p.key); key != ImGuiKey_None) {
                    io.AddKeyEvent(key, true);
                    down.push_back(key);
                }
        ImGui::NewFrame();
        update(app, ui::FramePresses(std::move(presses)));
        ImGui::Render();
        math::accept_texture_requests();
        for (ImGuiKey key : down) io.AddKeyEvent(key, false);
    }

    // Text typed from the keyboard, as the window's character callback passes it on.
    void type(std::string_view utf8) {
        ImGui::GetIO().AddInputCharactersUTF8(std::string(utf8).c_str());
    }

    // A click on a named widget: pressed in one frame, released in the next.
    bool click(App& app, std::string_view name) {
        std::optional<ImVec2> at = ui::item_centre(name);
        if (!at) return false;
        ImGuiIO& io = ImGui::GetIO();
        io.AddMousePosEvent(at->x, at->y);
        frame(app);
        io.AddMouseButtonEvent(ImGuiMouseButton_Left, true);
        frame(app);
        io.AddMouseButtonEvent(ImGuiMouseButton_Left, false);
        frame(app);
        return true;
    }

  private:
    static ImGuiKey imgui_key(int key) {
        switch (key) {
            case ui::kKeyEnter:
                return ImGuiKey_Enter;
            case ui::kKeyKeypadEnter:
                return ImGuiKey_KeypadEnter;
            case ui::kKeyEscape:
                return ImGuiKey_Escape;
            case ui::kKeyUp:
                return ImGuiKey_UpArrow;
            case ui::kKeyDown:
                return ImGuiKey_DownArrow;
            case ui::kKeyK:
                return ImGuiKey_K;
        }
        return ImGuiKey_None;
    }

    math::WindowlessContext context_;
};

inline ui::KeyPress press(int key, bool ctrl = false, bool repeat = false) {
    return {key, ctrl, false, false, repeat};
}

}  // namespace ov::window::testing
