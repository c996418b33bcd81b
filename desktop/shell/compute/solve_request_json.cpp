#include "shell/compute/solve_request_json.h"

#include "engine/answer.h"
#include "engine/request.h"
#include "engine/solve.h"
#include "json/json_read.h"
#include "json/json_write.h"
#include "py/work.h"
#include "shell/services/shell_services.h"

namespace ov::shell {
namespace {

// The request's inputs, read leniently: an object's members in order, or an array of
// [name, value] items; anything else gives none.
RequestInputs named_inputs(const JsonValue& request) {
    RequestInputs inputs;
    const JsonValue* given = request.find("inputs");
    if (given == nullptr) return inputs;
    if (given->is_object()) {
        for (const JsonMember& m : given->as_object())
            inputs.emplace_back(m.key, input_value_from_json(m.value));
    } else if (given->is_array()) {
        for (const JsonValue& item : given->as_array()) {
            const JsonValue* name = item.item(0);
            const JsonValue* value = item.item(1);
            inputs.emplace_back(name && name->is_string() ? name->as_string() : std::string(),
                                input_value_from_json(value ? *value : JsonValue()));
        }
    }
    return inputs;
}

}  // namespace

std::string solve_request_json(const Model& model, std::string_view request_text) {
    Checked<JsonValue> read = read_json(request_text);
    if (!read) {
        return write_json(
            JsonValue::object({{"outcome", JsonValue(std::string(kUnrecognizedFormat))},
                               {"message", "not a JSON request: " + read.message()}}));
    }
    const JsonValue& request = *read;
    const RequestInputs inputs = named_inputs(request);
    const JsonValue* key = request.find("key");
    const JsonValue* target = request.find("target");
    std::optional<std::string> target_text;
    if (target && target->is_string()) target_text = target->as_string();

    const std::uint64_t work_before = work_counter();
    Answer answer = solve(model, key && key->is_string() ? key->as_string() : std::string(), inputs,
                          target_text);
    const std::uint64_t work_used = work_counter() - work_before;
    services().remember_last_answer(request, answer, work_used);
    return answer_to_json(answer);
}

}  // namespace ov::shell
