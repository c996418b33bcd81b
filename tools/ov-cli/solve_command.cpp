// ov-cli solve: each line of standard input is one request JSON; each gets one line on standard
// output, the Answer JSON (or the UNRECOGNIZED_FORMAT reply) as the desktop's runner writes it.
#include <cstdio>
#include <iostream>
#include <string>

#include "commands.h"
#include "engine/solve.h"
#include "lib/embedded_pack.h"
#include "pack/load_pack.h"

namespace {

// The built-in model. MODEL HOOK: the model core will publish the loaded model with its native
// hook set; until then the pack is loaded here without a hook, so every capability whose inputs
// read well answers INTERNAL_ERROR.
const ov::Model* builtin_model() {
    static const ov::PackLoad load = ov::load_pack(enveng::embedded_pack());
    if (!load.model) {
        std::fprintf(stderr, "ov-cli: the built-in model data does not load: %s\n",
                     load.error.c_str());
        return nullptr;
    }
    return &*load.model;
}

}  // namespace

int solve_command(int argc, char**) {
    if (argc != 0) {
        std::fputs("usage: ov-cli solve < requests (one JSON request per line)\n", stderr);
        return 2;
    }
    const ov::Model* model = builtin_model();
    if (!model) return 1;
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::string reply = ov::solve_request_text(*model, line);
        reply += '\n';
        std::fwrite(reply.data(), 1, reply.size(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
