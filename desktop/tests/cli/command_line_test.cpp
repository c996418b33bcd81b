/*
 * Tests scan_command_line, which turns an argument list into an Action and launch options. Only
 * exact spellings count. Version outranks help and help outranks self-test, whatever their order,
 * and a flag still counts where it follows an option as that option's value. Each launch option
 * takes the argument after its first occurrence, unchecked, even when that argument is itself an
 * option.
 */
#include "shell/cli/command_line.h"

#include <gtest/gtest.h>

namespace ov::shell {
namespace {

using Args = std::vector<std::string>;
using Text = std::optional<std::string>;

TEST(CommandLine, ScansInAFixedOrderWithExactNames) {
    struct Case {
        const char* name;
        Args args;
        Action action;
    };
    // Version beats help and self-test, and help beats self-test, in either argument order.
    const Case cases[] = {
        {"nothing", {}, Action::Window},
        {"version", {"--version"}, Action::Version},
        {"short version", {"-V"}, Action::Version},
        {"help", {"--help"}, Action::Help},
        {"short help", {"-h"}, Action::Help},
        {"self-test", {"--selftest"}, Action::Selftest},
        {"help and version", {"--help", "--version"}, Action::Version},
        {"self-test and help", {"--selftest", "--help"}, Action::Help},
        {"version and self-test", {"--version", "--selftest"}, Action::Version},
        {"an option value still counts", {"--ask", "-h"}, Action::Help},
        {"lower-case v", {"-v"}, Action::Window},
        {"upper-case H", {"-H"}, Action::Window},
        {"capitalised version", {"--Version"}, Action::Window},
        {"part of an argument", {"--version=1"}, Action::Window},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scan_command_line(c.args).action, c.action);
    }
}

TEST(CommandLine, LaunchOptionsTakeTheArgumentAfterTheFirstOccurrence) {
    struct Case {
        const char* name;
        Args args;
        // LaunchOptions braces run open, theme, ask, as the "all three" case shows.
        LaunchOptions launch;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"all three",
         {"--theme", "light", "--open", "m/k", "--ask", "why?"},
         {"m/k", "light", "why?"}},
        {"open last", {"--open"}, {}},
        {"open then open", {"--open", "--open", "third"}, {"--open", Text(), Text()}},
        {"open twice", {"--open", "a", "--open", "b"}, {"a", Text(), Text()}},
        {"open followed by theme", {"--open", "--theme", "dark"}, {"--theme", "dark", Text()}},
        {"theme passed unchecked", {"--theme", "Dark"}, {Text(), "Dark", Text()}},
        {"last occurrence is last", {"--ask", "q", "--ask"}, {Text(), Text(), "q"}},
        {"unknown arguments ignored", {"x", "--open", "m", "y"}, {"m", Text(), Text()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandLine line = scan_command_line(c.args);
        // Launch options never change the action from Window.
        EXPECT_EQ(line.action, Action::Window);
        EXPECT_EQ(line.launch, c.launch);
    }
}

}  // namespace
}  // namespace ov::shell
