/*
 * Parses the request text, solves it against the model and returns the answer as JSON; the work
 * counter is read around the solve so the remembered answer carries the work that solve used.
 */
#include "shell/compute/solve_request_json.h"

#include "engine/answer.h"
#include "engine/request.h"
#include "engine/solve.h"
#include "py/work.h"
#include "shell/services/shell_services.h"

namespace ov::shell {

std::string solve_request_json(const Model& model, std::string_view request_text) {
    const Checked<JsonValue> document = read_request_document(request_text);
    // Unparsable text returns before any solve or remembering.
    if (!document) return unrecognized_format_reply(document.error());
    const Request request = request_from_json(*document);

    const std::uint64_t work_before = work_counter();
    const Answer answer = solve(model, request.key, request.inputs, request.target);
    const std::uint64_t work_used = work_counter() - work_before;
    services().remember_last_answer(*document, answer, work_used);
    return answer_to_json(answer);
}

}  // namespace ov::shell
