#include "window/open_window.h"

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "shell/icon/program_icon.h"
#include "ui/key_presses.h"
#include "ui/texture.h"
#include "window/app_state.h"
#include "window/frame_update.h"
#include "window/window_fonts.h"

namespace ov::window {
namespace {

static_assert(ui::kKeyEnter == GLFW_KEY_ENTER && ui::kKeyKeypadEnter == GLFW_KEY_KP_ENTER &&
              ui::kKeyEscape == GLFW_KEY_ESCAPE && ui::kKeyDown == GLFW_KEY_DOWN &&
              ui::kKeyUp == GLFW_KEY_UP && ui::kKeyK == GLFW_KEY_K);

// GLFW reports its errors through a callback; the last one is the text shown to the user.
thread_local std::string last_error;
// The key presses since the last frame (GLFW calls back on the UI thread only).
std::vector<ui::KeyPress> pending_presses;
// ImGui 1.86 reads keys as held or not at the start of a frame: a key pressed and released between
// two frames would never be seen down. Such a release waits until the frame has run.
struct KeyRelease {
    int key, scancode, mods;
};
std::vector<KeyRelease> deferred_releases;

void remember_error(int, const char* description) {
    last_error = description ? description : "unknown error";
}

std::string take_error(const char* fallback) {
    std::string error = last_error.empty() ? std::string(fallback) : last_error;
    last_error.clear();
    return error;
}

int points(float value) {
    return static_cast<int>(std::lround(value));
}

// Every press goes to the frame's own queue; Ctrl+K and Ctrl+Enter stop there, so no widget sees
// them (no "k" typed, no field ended); everything else goes on to ImGui.
void on_key(GLFWwindow* window, int key, int scancode, int action, int mods) {
    const bool ctrl = (mods & GLFW_MOD_CONTROL) != 0;
    if (action == GLFW_PRESS || action == GLFW_REPEAT) {
        pending_presses.push_back({key, ctrl, (mods & GLFW_MOD_SHIFT) != 0,
                                   (mods & GLFW_MOD_ALT) != 0, action == GLFW_REPEAT});
        const bool chord =
            ctrl && (key == GLFW_KEY_K || key == GLFW_KEY_ENTER || key == GLFW_KEY_KP_ENTER);
        if (chord) return;
    }
    if (action == GLFW_RELEASE &&
        std::any_of(pending_presses.begin(), pending_presses.end(),
                    [&](const ui::KeyPress& p) { return p.key == key; })) {
        deferred_releases.push_back({key, scancode, mods});
        return;
    }
    ImGui_ImplGlfw_KeyCallback(window, key, scancode, action, mods);
}

void install_callbacks(GLFWwindow* window) {
    glfwSetKeyCallback(window, on_key);
    glfwSetCharCallback(window, ImGui_ImplGlfw_CharCallback);
    glfwSetMouseButtonCallback(window, ImGui_ImplGlfw_MouseButtonCallback);
    glfwSetScrollCallback(window, ImGui_ImplGlfw_ScrollCallback);
    glfwSetWindowFocusCallback(window, ImGui_ImplGlfw_WindowFocusCallback);
    glfwSetCursorEnterCallback(window, ImGui_ImplGlfw_CursorEnterCallback);
}

bool any_page_busy(App& app) {
    const CapabilityPage* page = app.page();
    return page && page->busy;
}

// The font atlas takes as long to build as the window system takes to open a window: it is built
// on a thread of its own meanwhile, and joined before the first frame.
class AtlasBuilder {
  public:
    AtlasBuilder()
        : atlas_(std::make_unique<ImFontAtlas>()),
          thread_([this] { fonts_ = &install_window_fonts(*atlas_); }) {}
    ~AtlasBuilder() {
        if (thread_.joinable()) thread_.join();
    }
    const WindowFonts* fonts() {
        if (thread_.joinable()) thread_.join();
        return fonts_;
    }
    ImFontAtlas* atlas() { return atlas_.get(); }

  private:
    std::unique_ptr<ImFontAtlas> atlas_;
    const WindowFonts* fonts_ = nullptr;
    std::thread thread_;
};

}  // namespace

std::optional<std::string> run_window(const shell::WindowOptions& options,
                                      shell::LaunchOptions launch) {
    AtlasBuilder atlas;
    glfwSetErrorCallback(remember_error);
    if (!glfwInit()) return take_error("the window system did not start");
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHintString(GLFW_X11_CLASS_NAME, options.app_id.c_str());
    glfwWindowHintString(GLFW_X11_INSTANCE_NAME, options.app_id.c_str());
    GLFWwindow* window = glfwCreateWindow(points(options.width), points(options.height),
                                          options.title.c_str(), nullptr, nullptr);
    if (!window) {
        std::string error = take_error("the window could not be created");
        glfwTerminate();
        return error;
    }
    glfwSetWindowSizeLimits(window, points(options.min_width), points(options.min_height),
                            GLFW_DONT_CARE, GLFW_DONT_CARE);
    if (std::optional<shell::IconPixels> icon = shell::decode_icon(shell::program_icon_png())) {
        GLFWimage image{static_cast<int>(icon->width), static_cast<int>(icon->height),
                        icon->rgba.data()};
        glfwSetWindowIcon(window, 1, &image);
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);

    IMGUI_CHECKVERSION();
    const WindowFonts* fonts = atlas.fonts();
    ImGui::CreateContext(atlas.atlas());
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the program writes no file
    io.LogFilename = nullptr;
    ImGui_ImplGlfw_InitForOpenGL(window, false);
    install_callbacks(window);
    ImGui_ImplOpenGL3_Init("#version 330");

    ui::GlTextureFactory textures;
    {
        WindowServices services;
        services.repaint = [] { glfwPostEmptyEvent(); };
        services.textures = &textures;
        services.toolkit_dark = true;
        services.fonts = fonts;
        std::unique_ptr<App> app = create_app(std::move(services), std::move(launch));

        // ImGui settles over a few frames after anything changes (a window that appears is measured
        // in a hidden frame first, a focus request lands a frame later): a few frames follow every
        // event before the loop waits again.
        constexpr int kSettleFrames = 5;
        int settle_frames = kSettleFrames;
        while (!glfwWindowShouldClose(window)) {
            if (settle_frames > 0) {
                glfwPollEvents();
                --settle_frames;
            } else if (any_page_busy(*app)) {
                glfwWaitEventsTimeout(1.0 / 30.0);  // the spinner turns
            } else if (io.WantTextInput) {
                glfwWaitEventsTimeout(0.5);  // the text cursor blinks
            } else {
                glfwWaitEvents();
                settle_frames = kSettleFrames;
            }
            ImGui_ImplOpenGL3_NewFrame();  // the first one uploads the font atlas
            // The atlas's pixels are in the OpenGL texture now: the copies in memory can go.
            if (io.Fonts->TexPixelsAlpha8 || io.Fonts->TexPixelsRGBA32) io.Fonts->ClearTexData();
            ImGui_ImplGlfw_NewFrame();
            ImGui::NewFrame();
            ui::FramePresses presses(std::move(pending_presses));
            pending_presses.clear();
            update(*app, std::move(presses));
            ImGui::Render();
            for (const KeyRelease& r : deferred_releases)
                ImGui_ImplGlfw_KeyCallback(window, r.key, r.scancode, GLFW_RELEASE, r.mods);
            if (!deferred_releases.empty()) settle_frames = std::max(settle_frames, 1);
            deferred_releases.clear();
            int width = 0, height = 0;
            glfwGetFramebufferSize(window, &width, &height);
            glViewport(0, 0, width, height);
            const ImVec4 clear = ImGui::GetStyle().Colors[ImGuiCol_WindowBg];
            glClearColor(clear.x, clear.y, clear.z, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
            glfwSwapBuffers(window);
        }
        // The App (and its textures) goes before the OpenGL context.
    }
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplGlfw_Shutdown();
    ImGui::DestroyContext();
    glfwDestroyWindow(window);
    glfwTerminate();
    return std::nullopt;
}

}  // namespace ov::window
