#pragma once
// Window tests without a display: a thread spawner that keeps worker bodies for the test to run
// (or drop), textures that are only records, and an ImGui context with the window's fonts whose
// frames a test drives with synthetic keys and clicks.
#include <imgui.h>
#include <imgui_internal.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    ImTextureID id() const override { return nullptr; }
};

class RecordedTextures final : public ui::TextureFactory {
  public:
    std::unique_ptr<ui::Texture> make(std::string_view name, const std::uint8_t*,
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

// An ImGui context of its own, 1320 x 860, with the window's fonts (installed by create_app).
class HeadlessGui {
  public:
    HeadlessGui() {
        previous_ = ImGui::GetCurrentContext();
        context_ = ImGui::CreateContext();
        ImGui::SetCurrentContext(context_);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1320, 860);
        io.DeltaTime = 1.0f / 60.0f;
        io.KeyMap[ImGuiKey_Enter] = ui::kKeyEnter;
        io.KeyMap[ImGuiKey_Escape] = ui::kKeyEscape;
        io.KeyMap[ImGuiKey_UpArrow] = ui::kKeyUp;
        io.KeyMap[ImGuiKey_DownArrow] = ui::kKeyDown;
        io.SetClipboardTextFn = [](void*, const char* text) { clipboard() = text; };
        io.GetClipboardTextFn = [](void*) { return clipboard().c_str(); };
        ui::record_item_rects(true);
        ui::forget_item_rects();
    }
    ~HeadlessGui() {
        ui::record_item_rects(false);
        ImGui::DestroyContext(context_);
        ImGui::SetCurrentContext(previous_);
    }
    HeadlessGui(const HeadlessGui&) = delete;
    HeadlessGui& operator=(const HeadlessGui&) = delete;

    static std::string& clipboard() {
        static std::string text;
        return text;
    }

    // One frame. The presses reach `update`; those without Ctrl also reach ImGui, as the window's
    // key callback forwards them.
    void frame(App& app, std::vector<ui::KeyPress> presses = {}) {
        ImGuiIO& io = ImGui::GetIO();
        for (const ui::KeyPress& p : presses)
            if (!p.ctrl) io.KeysDown[p.key] = true;
        io.KeyCtrl = false;
        ImGui::NewFrame();
        update(app, ui::FramePresses(std::move(presses)));
        ImGui::Render();
        for (bool& down : io.KeysDown) down = false;
    }

    // A click on a named widget: pressed in one frame, released in the next.
    bool click(App& app, std::string_view name) {
        std::optional<ImVec2> at = ui::item_centre(name);
        if (!at) return false;
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = *at;
        frame(app);
        io.MouseDown[0] = true;
        frame(app);
        io.MouseDown[0] = false;
        frame(app);
        return true;
    }

  private:
    ImGuiContext* previous_;
    ImGuiContext* context_;
};

inline ui::KeyPress press(int key, bool ctrl = false, bool repeat = false) {
    return {key, ctrl, false, false, repeat};
}

}  // namespace ov::window::testing
