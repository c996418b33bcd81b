// orvane-environmental-engineering: the program's entry. It does what the command line says: the
// version line, the usage line, the self-test or the window.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "shell/cli/program_entry.h"
#include "window/open_window.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return ov::shell::run_program(args, ov::window::run_window);
    } catch (const std::exception& e) {
        // A broken build (built-in data that does not read) or a thread the self-test cannot
        // start: the program stops with the reason.
        std::fprintf(stderr, "orvane: %s\n", e.what());
        return 101;
    }
}
