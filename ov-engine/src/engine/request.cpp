/*
 * read_request first tries the flat scanner in plain_request. When that gives nothing,
 * read_request_full parses the text as JSON and maps the document leniently through
 * request_from_json. A parse failure is prefixed with "not a JSON request: ", and
 * unrecognized_format_reply turns such a failure into the reply text.
 */
#include "engine/request.h"

#include <algorithm>

#include "engine/answer.h"
#include "engine/plain_request.h"
#include "json/json_read.h"
#include "json/json_write.h"

namespace ov {
namespace {

// The reserve uses the smaller of the member count and the limit, so the kNoInputLimit default
// cannot cause a huge reserve. Reading stops once `max_inputs` pairs are taken.
RequestInputs inputs_from_json(const JsonValue* inputs, std::size_t max_inputs) {
    RequestInputs out;
    if (inputs == nullptr) return out;
    out.reserve(std::min(inputs->size(), max_inputs));
    if (inputs->is_object()) {
        for (const JsonMember& m : inputs->as_object()) {
            if (out.size() == max_inputs) break;
            out.emplace_back(m.key, input_value_from_json(m.value));
        }
    } else if (inputs->is_array()) {
        for (const JsonValue& pair : inputs->as_array()) {
            if (out.size() == max_inputs) break;
            const JsonValue* name = pair.item(0);  // null unless pair is an array
            const JsonValue* value = pair.item(1);
            // An item with no string name gets an empty name, and one with no second element gets
            // a default JsonValue. Each item still adds one pair.
            out.emplace_back(name && name->is_string() ? name->as_string() : std::string(),
                             input_value_from_json(value ? *value : JsonValue()));
        }
    }
    return out;
}

std::optional<std::string> text_member(const JsonValue& document, std::string_view key) {
    const JsonValue* member = document.find(key);  // null unless document is an object
    if (member == nullptr || !member->is_string()) return std::nullopt;
    return member->as_string();
}

}  // namespace

Request request_from_json(const JsonValue& document, std::size_t max_inputs) {
    Request request;
    request.key = text_member(document, "key").value_or(std::string());
    request.inputs = inputs_from_json(document.find("inputs"), max_inputs);
    request.target = text_member(document, "target");
    return request;
}

Checked<JsonValue> read_request_document(std::string_view text) {
    Checked<JsonValue> document = read_json(text);
    if (!document) return Failure{"not a JSON request: " + document.message()};
    return document;
}

Checked<Request> read_request(std::string_view text) {
    // The scanner giving nothing is not an error: the full reader decides, so its replies and
    // messages are the ones callers see.
    if (std::optional<Request> plain = read_plain_request(text)) return std::move(*plain);
    return read_request_full(text);
}

Checked<Request> read_request_full(std::string_view text) {
    OV_TRY(document, read_request_document(text));
    return request_from_json(document);
}

std::string unrecognized_format_reply(const Failure& failure) {
    std::string reply = "{\"outcome\":\"";
    reply += kUnrecognizedFormat;
    reply += "\",\"message\":";
    // The message is written as a JSON string, so quotes and other special characters in it are
    // escaped.
    append_json_string(reply, failure.message);
    reply += '}';
    return reply;
}

}  // namespace ov
