// A request line through the request reader and solve on the built-in model, as `ov-cli solve`
// and the desktop's runner take it. The request reader's fast path reads exactly what the full
// reader reads. Every line gets one reply: valid UTF-8, one JSON object with a known outcome and
// the keys of an Answer JSON in their order (or the UNRECOGNIZED_FORMAT reply). A fatal stop is not
// caught here: a broken invariant is a finding, not an answer.
#include <bit>
#include <cstdint>

#include "engine/request.h"
#include "engine/solve.h"
#include "fuzz_checks.h"
#include "model/loaded_model.h"

using namespace ov;
using namespace ov::fuzz;

namespace {

// Equal values, where a Float compares by its bits: a number beyond the double range reads as a
// NaN by both readers, and a NaN is not equal to itself.
bool same_value(const InputValue& a, const InputValue& b) {
    if (a.is_float() && b.is_float())
        return std::bit_cast<std::uint64_t>(a.as_float()) ==
               std::bit_cast<std::uint64_t>(b.as_float());
    return a == b;
}

bool same_request(const Checked<Request>& quick, const Checked<Request>& full) {
    if (quick.ok() != full.ok()) return false;
    if (!quick) return quick.message() == full.message();
    const Request& a = *quick;
    const Request& b = *full;
    if (a.key != b.key || a.target != b.target || a.inputs.size() != b.inputs.size()) return false;
    for (std::size_t i = 0; i < a.inputs.size(); ++i) {
        if (a.inputs[i].first != b.inputs[i].first ||
            !same_value(a.inputs[i].second, b.inputs[i].second))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = bytes_text(data, size);
    require(same_request(read_request(text), read_request_full(text)),
            "the request reader's fast path reads what the full reader reads", text);
    const std::string reply = solve_request_text(enveng::loaded_model(), text);
    require_answer_shape(require_json_reply(reply), reply);
    return 0;
}
