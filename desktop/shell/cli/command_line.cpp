/*
 * Turns the argument list into one action by checking the version, help and self-test flags in
 * that order, so the first present wins wherever it stands; only when none is present are the
 * window options read.
 */
#include "shell/cli/command_line.h"

#include <algorithm>
#include <string_view>

namespace ov::shell {
namespace {

// True when any argument equals `a`, or equals `b` when `b` is given; an empty `b` is never
// matched.
bool has(const std::vector<std::string>& args, std::string_view a, std::string_view b = {}) {
    return std::any_of(args.begin(), args.end(), [&](const std::string& arg) {
        return arg == a || (!b.empty() && arg == b);
    });
}

// The argument after the first occurrence of `option`; none when the option is missing or last.
std::optional<std::string> value_after(const std::vector<std::string>& args,
                                       std::string_view option) {
    auto it = std::find(args.begin(), args.end(), option);
    if (it == args.end() || it + 1 == args.end()) return std::nullopt;
    return *(it + 1);
}

}  // namespace

CommandLine scan_command_line(const std::vector<std::string>& args) {
    CommandLine line;
    if (has(args, "-V", "--version")) {
        line.action = Action::Version;
    } else if (has(args, "-h", "--help")) {
        line.action = Action::Help;
    } else if (has(args, "--selftest")) {
        line.action = Action::Selftest;
    } else {
        line.action = Action::Window;
        // Each option takes the argument right after its first occurrence, unchecked.
        line.launch.open = value_after(args, "--open");
        line.launch.theme = value_after(args, "--theme");
        line.launch.ask = value_after(args, "--ask");
    }
    return line;
}

}  // namespace ov::shell
