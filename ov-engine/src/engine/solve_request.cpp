/*
 * Reads the request text and, if it parses, solves it and appends its Answer JSON; otherwise it
 * appends the reply built from the read error.
 */
#include "engine/solve.h"

namespace ov {

std::string solve_request_text(const Model& model, std::string_view request_text) {
    std::string out;
    out.reserve(1024);  // a computed answer's text is mostly under this: one allocation
    append_request_reply(out, model, request_text);
    return out;
}

void append_request_reply(std::string& out, const Model& model, std::string_view request_text) {
    const Checked<Request> read = read_request(request_text);
    if (!read) {
        out += unrecognized_format_reply(read.error());
        return;
    }
    const Request& r = *read;
    // The lean answer borrows texts from the model, so it is written at once.
    append_answer_json(out, solve_leaving_texts(model, r.key, r.inputs, r.target));
}

}  // namespace ov
