/*
 * Reads a capability's example call text back into its key and named inputs, and writes that call
 * as one request line. The reader consumes the text left to right, the key first, then each ',
 * name=value' argument; input_json turns each input back into JSON for the request.
 */
#include "model/worked_example.h"

#include <utility>

#include "json/json_read.h"
#include "json/json_value.h"
#include "json/json_write.h"

namespace enveng {
namespace {

// Texts, integers and floats become JSON of the same kind; a Json input returns the JSON it holds.
ov::JsonValue input_json(const ov::InputValue& value) {
    switch (value.tag()) {
        case ov::InputValue::Tag::Text:
            return ov::JsonValue(value.as_text());
        case ov::InputValue::Tag::Integer:
            return ov::JsonValue(value.as_integer());
        case ov::InputValue::Tag::Float:
            return ov::JsonValue(value.as_float());
        case ov::InputValue::Tag::Json:
            break;
    }
    return value.as_json();
}

}  // namespace

std::optional<WorkedExample> read_worked_example(std::string_view text) {
    const std::string_view head = "solve('";
    // The prefix test fails first on any text shorter than the head, so back() is never reached on
    // an empty view.
    if (text.substr(0, head.size()) != head || text.back() != ')') return std::nullopt;
    text = text.substr(head.size(), text.size() - head.size() - 1);
    WorkedExample call;
    std::size_t quote = text.find('\'');
    if (quote == std::string_view::npos) return std::nullopt;
    call.key = std::string(text.substr(0, quote));
    text.remove_prefix(quote + 1);
    // Each pass takes one ', name=value' argument; anything else left after a value ends the read
    // with nothing.
    while (!text.empty()) {
        if (text.substr(0, 2) != ", ") return std::nullopt;
        text.remove_prefix(2);
        std::size_t equals = text.find('=');
        if (equals == std::string_view::npos || equals + 1 == text.size()) return std::nullopt;
        std::string name(text.substr(0, equals));
        text.remove_prefix(equals + 1);
        std::size_t end;
        // A quoted value runs to the next quote, with no escapes, and is kept as text.
        if (text.front() == '\'') {
            end = text.find('\'', 1);
            if (end == std::string_view::npos) return std::nullopt;
            call.inputs.emplace_back(
                name, ov::InputValue::make_text(std::string(text.substr(1, end - 1))));
            ++end;
        } else {
            if (text.front() == '[') {
                end = text.find(']');
                if (end == std::string_view::npos) return std::nullopt;
                ++end;
            } else {
                // A bare value runs to the next ', ' or to the end: in 'b=0.5, c=1', b gets '0.5'.
                end = text.find(", ");
                if (end == std::string_view::npos) end = text.size();
            }
            ov::Checked<ov::JsonValue> json = ov::read_json(text.substr(0, end));
            if (!json.ok()) return std::nullopt;
            call.inputs.emplace_back(name, ov::input_value_from_json(json.value()));
        }
        text.remove_prefix(end);
    }
    return call;
}

std::string worked_example_request(const WorkedExample& example) {
    ov::JsonObject inputs;
    for (const auto& [name, value] : example.inputs) inputs.set(name, input_json(value));
    ov::JsonObject request;
    request.set("key", example.key);
    request.set("inputs", ov::JsonValue(std::move(inputs)));
    return ov::write_json(ov::JsonValue(std::move(request)));
}

}  // namespace enveng
