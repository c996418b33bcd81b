/*
 * Routes the scanned command line to one of four ends and returns the process status: the version
 * and usage texts go to standard output, the self-test returns its own status, and otherwise the
 * given window runner is called with the title, the executable name as app id and the launch
 * options. Text-writing paths first attach the parent console.
 */
#include "shell/cli/program_entry.h"

#include <cstdio>

#include "model/model_id.h"
#include "platform/console.h"
#include "shell/names/program_names.h"
#include "shell/selftest/run_selftest.h"

namespace ov::shell {
namespace {

// Flushed at once so the text is out before the status returns.
void write(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

}  // namespace

std::string version_line() {
    return window_title() + " " + std::string(kProgramVersion) + " (model " + enveng::kModelId +
           ")\n";
}

std::string usage_line() {
    return "usage: " + exe_name() +
           " [--open <model>/<capability>] [--theme dark|light] [--ask \"question\"] | --selftest "
           "| "
           "--version\n";
}

int run_program(const std::vector<std::string>& args, const WindowRunner& run_window) {
    CommandLine line = scan_command_line(args);
    switch (line.action) {
        case Action::Version:
            platform::attach_parent_console();
            write(stdout, version_line());
            return 0;
        case Action::Help:
            platform::attach_parent_console();
            write(stdout, usage_line());
            return 0;
        case Action::Selftest:
            platform::attach_parent_console();
            return run_selftest();
        case Action::Window:
            break;
    }
    WindowOptions options;
    options.title = window_title();
    options.app_id = exe_name();
    // The launch options are moved out of `line`, which is not read again; a failure is reported
    // on standard error with status 1.
    if (const Checked<void> shown = run_window(options, std::move(line.launch)); !shown) {
        platform::attach_parent_console();
        write(stderr, "Orvane could not open its window: " + shown.message() + "\n");
        return 1;
    }
    return 0;
}

}  // namespace ov::shell
