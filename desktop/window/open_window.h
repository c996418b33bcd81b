#pragma once
// The program's one window. For now a plain window with the program's title, size limits and
// icon; the application drawn inside it comes with the window's own code.
#include <optional>
#include <string>

#include "shell/cli/program_entry.h"

namespace ov::window {

// Runs until the window closes; the shell's error text when the window or its OpenGL context
// cannot be made (no display, no OpenGL 3).
std::optional<std::string> run_window(const shell::WindowOptions& options,
                                      shell::LaunchOptions launch);

}  // namespace ov::window
