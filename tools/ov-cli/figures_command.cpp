// ov-cli figures: each line of standard input is one figure request JSON; each gets one line on
// standard output, the figure list JSON that figures_json gives ("[]" when nothing is drawn).
#include <cstdio>
#include <iostream>
#include <string>

#include "commands.h"
#include "figures/driver/figures_json.h"
#include "model/loaded_model.h"

int figures_command(int argc, char**) {
    if (argc != 0) {
        std::fputs("usage: ov-cli figures < requests (one JSON figure request per line)\n", stderr);
        return 2;
    }
    const ov::Model& model = enveng::loaded_model();
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::string reply = ov::figures::figures_json(model, line);
        reply += '\n';
        std::fwrite(reply.data(), 1, reply.size(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
