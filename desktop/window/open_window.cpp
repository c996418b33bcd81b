#include "window/open_window.h"

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/worker_threads.h"
#include "shell/icon/program_icon.h"
#include "ui/key_presses.h"
#include "ui/text_field.h"
#include "ui/texture.h"
#include "window/app_state.h"
#include "window/frame_update.h"

namespace ov::window {
namespace {

static_assert(ui::kKeyEnter == GLFW_KEY_ENTER && ui::kKeyKeypadEnter == GLFW_KEY_KP_ENTER &&
              ui::kKeyEscape == GLFW_KEY_ESCAPE && ui::kKeyDown == GLFW_KEY_DOWN &&
              ui::kKeyUp == GLFW_KEY_UP && ui::kKeyK == GLFW_KEY_K);

// GLFW reports its errors through a callback; the last one is the text shown to the user.
thread_local std::string last_error;
// The key presses since the last frame (GLFW calls back on the UI thread only).
std::vector<ui::KeyPress> pending_presses;
// Frames still to draw after the last event: ImGui settles over a few frames after anything
// changes (a window that appears is measured in a hidden frame first, a focus request lands a
// frame later, a key pressed and released between two frames reaches ImGui over two).
constexpr int kSettleFrames = 5;
int settle_frames = kSettleFrames;
// The frame that shows the text cursor turning on or off comes this long after the turn, so that
// it falls after it.
constexpr float kPastTheBlink = 0.005f;

void remember_error(int, const char* description) {
    last_error = description ? description : "unknown error";
}

Failure take_error(const char* fallback) {
    std::string error = last_error.empty() ? std::string(fallback) : last_error;
    last_error.clear();
    return Failure{std::move(error)};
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
    ImGui_ImplGlfw_KeyCallback(window, key, scancode, action, mods);
}

bool any_page_busy(const App& app) {
    const CapabilityPage* page = std::get_if<CapabilityPage>(&app.screen);
    return page && page->busy;
}

bool textures_waiting(const App& app) {
    return app.services.textures && app.services.textures->pending();
}

}  // namespace

void set_icon(GLFWwindow* window) {
    if (std::optional<shell::IconPixels> icon = shell::decode_icon(shell::program_icon_png())) {
        GLFWimage image{static_cast<int>(icon->width), static_cast<int>(icon->height),
                        icon->rgba.data()};
        glfwSetWindowIcon(window, 1, &image);
    }
}

Checked<GLFWwindow*> open_glfw_window(const shell::WindowOptions& options) {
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
        Failure error = take_error("the window could not be created");
        glfwTerminate();
        return error;
    }
    glfwSetWindowSizeLimits(window, points(options.min_width), points(options.min_height),
                            GLFW_DONT_CARE, GLFW_DONT_CARE);
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);
    return window;
}

void start_imgui(GLFWwindow* window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the program writes no file
    io.LogFilename = nullptr;
    ImGui_ImplGlfw_InitForOpenGL(window, true);
    // The window's key handling goes in front of ImGui's (which the backend installed).
    glfwSetKeyCallback(window, on_key);
    ImGui_ImplOpenGL3_Init("#version 330");
}

// Input that ImGui has not taken yet: it takes one press or release of a key or button a frame.
bool input_waiting() {
    return !ImGui::GetCurrentContext()->InputEventsQueue.empty();
}

void wait_for_frame(const App& app) {
    if (textures_waiting(app)) {
        glfwPollEvents();  // one figure's pixels go up each frame
    } else if (settle_frames > 0) {
        glfwPollEvents();
        --settle_frames;
    } else if (input_waiting()) {
        glfwPollEvents();
        settle_frames = kSettleFrames;
    } else if (any_page_busy(app)) {
        glfwWaitEventsTimeout(1.0 / 30.0);  // the spinner turns
    } else if (std::optional<float> blink =
                   ui::seconds_to_caret_change(app.themes.current().visuals.caret)) {
        glfwWaitEventsTimeout(*blink + kPastTheBlink);  // the text cursor turns on or off
    } else {
        glfwWaitEvents();
        settle_frames = kSettleFrames;
    }
}

void draw_frame(GLFWwindow* window, App& app) {
    if (app.services.textures) app.services.textures->upload_next();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGui::NewFrame();
    ui::FramePresses presses(std::move(pending_presses));
    pending_presses.clear();
    update(app, std::move(presses));
    ImGui::Render();
    int width = 0, height = 0;
    glfwGetFramebufferSize(window, &width, &height);
    glViewport(0, 0, width, height);
    const ImVec4 clear = ImGui::ColorConvertU32ToFloat4(app.themes.current().visuals.panel_fill);
    glClearColor(clear.x, clear.y, clear.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // New glyphs reach the atlas texture here, before the draw lists that use them.
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    glfwSwapBuffers(window);
}

void close_window(GLFWwindow* window) {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplGlfw_Shutdown();
    ImGui::DestroyContext();
    glfwDestroyWindow(window);
    glfwTerminate();
}

Checked<void> run_window(const shell::WindowOptions& options, shell::LaunchOptions launch) {
    // Opening the window takes the window system and OpenGL a while; the first page's data is
    // built meanwhile.
    (void)platform::spawn_detached(preload_first_page);
    OV_TRY(window, open_glfw_window(options));
    start_imgui(window);
    ui::GlTextureFactory textures;
    {
        WindowServices services;
        services.repaint = [] { glfwPostEmptyEvent(); };
        services.textures = &textures;
        services.toolkit_dark = true;
        std::unique_ptr<App> app = create_app(std::move(services), std::move(launch));
        draw_frame(window, *app);
        // The icon is decoded once the first frame is on the screen.
        set_icon(window);
        while (!glfwWindowShouldClose(window)) {
            wait_for_frame(*app);
            draw_frame(window, *app);
        }
        // The App (and its textures) goes before the OpenGL context.
    }
    close_window(window);
    return {};
}

}  // namespace ov::window
