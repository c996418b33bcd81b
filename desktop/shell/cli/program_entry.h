#pragma once
// What `main` does with its command line: the version line, the usage line, the self-test, or
// the window, each ending with the process status. The window itself is handed in, so the entry
// can run where no window may open.
//
//   version: "Orvane Environmental Engineering {version} (model environmental_engineering)\n"
//   usage:   "usage: orvane-environmental-engineering [--open <model>/<capability>] ..."
//   no window: "Orvane could not open its window: {the window shell's error}\n" on standard
//              error, status 1
#include <functional>
#include <string>
#include <vector>

#include "lib/checked.h"
#include "shell/cli/command_line.h"

namespace ov::shell {

// The window's size and look as `main` asks for them; everything else is the shell's default.
struct WindowOptions {
    std::string title;
    std::string app_id;
    float width = 1320.0f;
    float height = 860.0f;
    float min_width = 760.0f;
    float min_height = 520.0f;
};

// Runs the window until it closes; a failure with the shell's error text when the window or its
// renderer cannot be made.
using WindowRunner = std::function<Checked<void>(const WindowOptions&, LaunchOptions)>;

std::string version_line();
std::string usage_line();

int run_program(const std::vector<std::string>& args, const WindowRunner& run_window);

}  // namespace ov::shell
