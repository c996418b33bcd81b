#include "engine/solve.h"

namespace ov {

std::string solve_request_text(const Model& model, std::string_view request_text) {
    RequestRead read = read_request(request_text);
    if (!read.request) return std::move(read.reply);
    const Request& r = *read.request;
    return answer_to_json(solve(model, r.key, r.inputs, r.target));
}

void append_request_reply(std::string& out, const Model& model, std::string_view request_text) {
    RequestRead read = read_request(request_text);
    if (!read.request) {
        out += read.reply;
        return;
    }
    const Request& r = *read.request;
    append_answer_json(out, solve(model, r.key, r.inputs, r.target));
}

}  // namespace ov
