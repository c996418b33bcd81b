#include "engine/request.h"

#include "engine/answer.h"
#include "engine/plain_request.h"
#include "json/json_read.h"
#include "json/json_write.h"

namespace ov {
namespace {

void read_inputs(const JsonValue& inputs, RequestInputs& out) {
    if (inputs.is_object()) {
        out.reserve(inputs.size());
        for (const JsonMember& m : inputs.as_object()) {
            out.emplace_back(m.key, input_value_from_json(m.value));
        }
    } else if (inputs.is_array()) {
        out.reserve(inputs.size());
        for (const JsonValue& pair : inputs.as_array()) {
            const JsonValue* name = pair.is_array() ? pair.item(0) : nullptr;
            const JsonValue* value = pair.is_array() ? pair.item(1) : nullptr;
            out.emplace_back(name && name->is_string() ? name->as_string() : std::string(),
                             input_value_from_json(value ? *value : JsonValue()));
        }
    }
}

}  // namespace

RequestRead read_request(std::string_view text) {
    if (std::optional<Request> plain = read_plain_request(text)) return {std::move(plain), {}};
    return read_request_full(text);
}

RequestRead read_request_full(std::string_view text) {
    Checked<JsonValue> doc = read_json(text);
    if (!doc.ok()) {
        std::string reply = "{\"outcome\":\"";
        reply += kUnrecognizedFormat;
        reply += "\",\"message\":";
        append_json_string(reply, "not a JSON request: " + doc.message());
        reply += '}';
        return {std::nullopt, std::move(reply)};
    }
    Request request;
    if (const JsonValue* key = doc.value().find("key"); key && key->is_string()) {
        request.key = key->as_string();
    }
    if (const JsonValue* inputs = doc.value().find("inputs")) read_inputs(*inputs, request.inputs);
    if (const JsonValue* target = doc.value().find("target"); target && target->is_string()) {
        request.target = target->as_string();
    }
    return {std::move(request), {}};
}

}  // namespace ov
