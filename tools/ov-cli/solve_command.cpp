// ov-cli solve: each line of standard input is one request JSON; each gets one line on standard
// output, the Answer JSON (or the UNRECOGNIZED_FORMAT reply) as the desktop's runner writes it.
#include <cstdio>
#include <iostream>
#include <string>

#include "commands.h"
#include "engine/solve.h"
#include "forced_failure.h"
#include "request_boundary.h"

int solve_command(int argc, char**) {
    if (argc != 0) {
        std::fputs("usage: ov-cli solve < requests (one JSON request per line)\n", stderr);
        return 2;
    }
    const ov::Model& model = model_for_requests();
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::string reply =
            reply_within_request([&] { return ov::solve_request_text(model, line); });
        reply += '\n';
        std::fwrite(reply.data(), 1, reply.size(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
