// A request line through the request reader and solve on the built-in model, as `ov-cli solve`
// and the desktop's runner take it. Every line gets one reply: valid UTF-8, one JSON object with a
// known outcome and the keys of an Answer JSON in their order (or the UNRECOGNIZED_FORMAT reply).
// A fatal stop is not caught here: a broken invariant is a finding, not an answer.
#include "engine/solve.h"
#include "fuzz_checks.h"
#include "model/loaded_model.h"

using namespace ov;
using namespace ov::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string reply = solve_request_text(enveng::loaded_model(), bytes_text(data, size));
    require_answer_shape(require_json_reply(reply), reply);
    return 0;
}
