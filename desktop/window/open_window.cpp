#include "window/open_window.h"

#include <GLFW/glfw3.h>

#include <cmath>

#include "shell/icon/program_icon.h"

namespace ov::window {
namespace {

// GLFW reports its errors through a callback; the last one is the text shown to the user.
thread_local std::string last_error;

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

}  // namespace

std::optional<std::string> run_window(const shell::WindowOptions& options,
                                      shell::LaunchOptions /*launch*/) {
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
    while (!glfwWindowShouldClose(window)) {
        glClearColor(0.071f, 0.067f, 0.090f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glfwSwapBuffers(window);
        glfwWaitEvents();
    }
    glfwDestroyWindow(window);
    glfwTerminate();
    return std::nullopt;
}

}  // namespace ov::window
