#pragma once
// The program's command line, scanned in a fixed order; an option counts only when an argument
// equals its name exactly (case-sensitive, whole text), wherever it stands:
//   1. -V or --version   prints the version line
//   2. -h or --help      prints the usage line
//   3. --selftest        runs the self-test
//   4. otherwise the window opens with the arguments after the first --open, --theme and --ask
//      (whatever they are, even another option's name).
//
//   scan_command_line({"--ask", "-h"}).action == Action::Help
//   scan_command_line({"--open", "--theme", "dark"}).launch.open == "--theme"
#include <optional>
#include <string>
#include <vector>

namespace ov::shell {

// What the window takes from the command line; the texts are passed on unchecked.
struct LaunchOptions {
    std::optional<std::string> open;
    std::optional<std::string> theme;
    std::optional<std::string> ask;

    friend bool operator==(const LaunchOptions&, const LaunchOptions&) = default;
};

enum class Action { Version, Help, Selftest, Window };

struct CommandLine {
    Action action = Action::Window;
    LaunchOptions launch;  // filled only for the window
};

// `args` are the arguments after the program's own path.
CommandLine scan_command_line(const std::vector<std::string>& args);

}  // namespace ov::shell
