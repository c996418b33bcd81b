// ov-cli solve: each line of standard input is one request JSON; each gets one line on standard
// output, the Answer JSON (or the UNRECOGNIZED_FORMAT reply) as the desktop's runner writes it.
#include <cstdio>
#include <string>

#include "commands.h"
#include "engine/solve.h"
#include "forced_failure.h"
#include "line_batches.h"
#include "request_boundary.h"

int solve_command(int argc, char**) {
    if (argc != 0) {
        std::fputs("usage: ov-cli solve < requests (one JSON request per line)\n", stderr);
        return 2;
    }
    const ov::Model& model = model_for_requests();
    answer_lines_in_batches([&](std::string_view line, std::string& out) {
        append_within_request(out, [&] { ov::append_request_reply(out, model, line); });
        out += '\n';
    });
    return 0;
}
