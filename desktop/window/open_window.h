#pragma once
// The program's one window: GLFW with an OpenGL 3 context, Dear ImGui drawn into it, the App
// updated once a frame. It writes no file (ImGui's settings and log files are off).
#include <optional>
#include <string>

#include "shell/cli/program_entry.h"

namespace ov::window {

// Runs until the window closes; the shell's error text when the window or its OpenGL context
// cannot be made (no display, no OpenGL 3).
std::optional<std::string> run_window(const shell::WindowOptions& options,
                                      shell::LaunchOptions launch);

}  // namespace ov::window
