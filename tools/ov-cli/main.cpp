// ov-cli: the line-in, line-out driver that integration tests and benchmarks use to reach the
// engine.
#include <cstdio>
#include <cstring>

#include "commands.h"

namespace {

// A subcommand's name and its entry point.
struct Command {
    const char* name;
    int (*run)(int argc, char** argv);
};

// The order here is the order usage lists them in.
constexpr Command kCommands[] = {
    {"solve", solve_command},
    {"search", search_command},
    {"figures", figures_command},
    {"ask", ask_command},
};

void usage() {
    std::fputs("usage: ov-cli <command>\ncommands:\n", stderr);
    for (const Command& c : kCommands) std::fprintf(stderr, "  %s\n", c.name);
}

}  // namespace

int main(int argc, char** argv) {
    // Fewer than two arguments means no command name was given.
    if (argc < 2) {
        usage();
        return 2;
    }
    for (const Command& c : kCommands) {
        // The command gets only the arguments after its name, so a bare "ov-cli solve" passes argc
        // 0, which each command requires.
        if (std::strcmp(argv[1], c.name) == 0) return c.run(argc - 2, argv + 2);
    }
    std::fprintf(stderr, "ov-cli: unknown command '%s'\n", argv[1]);
    usage();
    return 2;
}
