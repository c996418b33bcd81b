/*
 * Parses a structured example of the form solve('key', name=value, ...) into a capability key and
 * a list of named input values. Quoted values become text inputs, while bracketed and bare values
 * are read as JSON and converted with input_value_from_json. Any departure from that shape returns
 * nothing rather than a partly read call.
 */
#pragma once
// The structured example of a capability read back as the call it describes:
// "solve('key', a='3 m', b=0.5, c=[1.0, 2.0], d='rural')": quoted values are texts, the others
// JSON numbers or arrays as a request would carry them.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input_value.h"
#include "engine/request.h"
#include "json/json_read.h"

namespace pack_tests {

struct ExampleCall {
    std::string key;
    std::vector<std::pair<std::string, ov::InputValue>> inputs;
};

inline std::optional<ExampleCall> read_example(std::string_view text) {
    const std::string_view head = "solve('";
    // An empty text fails the prefix comparison before back() is read, so the closing-parenthesis
    // test only runs on a text at least as long as the prefix.
    if (text.substr(0, head.size()) != head || text.back() != ')') return std::nullopt;
    // Keeps what lies between the prefix and the final ')': for "solve('k', a=1)" that is "k',
    // a=1".
    text = text.substr(head.size(), text.size() - head.size() - 1);
    ExampleCall call;
    std::size_t quote = text.find('\'');
    if (quote == std::string_view::npos) return std::nullopt;
    call.key = std::string(text.substr(0, quote));
    // After the key's closing quote, each argument must start with ", "; a call with no arguments
    // leaves the text empty and returns the key alone.
    text.remove_prefix(quote + 1);
    while (!text.empty()) {
        if (text.substr(0, 2) != ", ") return std::nullopt;
        text.remove_prefix(2);
        std::size_t equals = text.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        std::string name(text.substr(0, equals));
        text.remove_prefix(equals + 1);
        std::size_t end;
        if (text.front() == '\'') {
            end = text.find('\'', 1);
            if (end == std::string_view::npos) return std::nullopt;
            call.inputs.emplace_back(
                name, ov::InputValue::make_text(std::string(text.substr(1, end - 1))));
            // Steps past the closing quote so that the next pass starts at ", ".
            ++end;
        } else {
            // A list runs to its first ']' and a bare value to the next ", "; for "c=[1.0, 2.0],
            // d='x'" the list ends just after ']', which leaves ", d='x'" for the next pass.
            end = text.front() == '[' ? text.find(']') + 1 : text.find(", ");
            // The last bare value has no ", " after it, so it takes the rest of the text.
            if (end == std::string_view::npos) end = text.size();
            ov::JsonReadResult json = ov::read_json(text.substr(0, end));
            if (!json.ok()) return std::nullopt;
            call.inputs.emplace_back(name, ov::input_value_from_json(json.value));
        }
        text.remove_prefix(end);
    }
    return call;
}

}  // namespace pack_tests
