// ov-cli ask: each line of standard input is one question as the user types it; each gets one
// line on standard output, the reader's reply JSON as the desktop's ask bar receives it.
#include <cstdio>
#include <iostream>
#include <string>

#include "commands.h"
#include "engine/answer.h"
#include "forced_failure.h"
#include "json/json_write.h"
#include "reader/ask/ask_question.h"
#include "reader/ask/reply.h"
#include "request_boundary.h"

namespace {

// A question that stopped the reader is answered in the reader's own reply shape.
std::string internal_error_reply() {
    return ov::write_json(
        ov::outcome_reply(ov::kInternalError, ov::internal_error_answer().message));
}

}  // namespace

int ask_command(int argc, char**) {
    if (argc != 0) {
        std::fputs("usage: ov-cli ask < questions (one question per line)\n", stderr);
        return 2;
    }
    const ov::Model& model = model_for_requests();
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::string reply = reply_within_request(
            [&] { return ov::write_json(ov::ask_question(model, line)); }, internal_error_reply);
        reply += '\n';
        std::fwrite(reply.data(), 1, reply.size(), stdout);
        std::fflush(stdout);
    }
    return 0;
}
