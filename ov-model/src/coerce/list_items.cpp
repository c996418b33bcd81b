/*
 * Turns input values into texts and item lists: a single value into its text, a JSON array or
 * object into items, and plain text into characters or list pieces.
 */
#include "coerce/coerce_input.h"
#include "coerce/coerce_kinds.h"
#include "coerce/display_json_value.h"
#include "coerce/input_value.h"
#include "num/float_repr.h"
#include "num/int_to_text.h"
#include "text/unicode_text.h"

namespace ov {

// The Json case breaks out of the switch so the JSON rendering after it serves that tag.
std::string input_value_text(const InputValue& value) {
    switch (value.tag()) {
        case InputValue::Tag::Text:
            return value.as_text();
        case InputValue::Tag::Integer:
            return int_to_text(value.as_integer());
        case InputValue::Tag::Float:
            return float_repr(value.as_float());
        case InputValue::Tag::Json:
            break;
    }
    return display_json_value(value.as_json());
}

std::optional<std::vector<InputValue>> input_list_items(const InputValue& value) {
    if (!value.is_json()) return std::nullopt;
    const JsonValue& json = value.as_json();
    std::vector<InputValue> items;
    if (json.is_array()) {
        items.reserve(json.size());
        for (const JsonValue& item : json.as_array()) items.push_back(input_value_from_json(item));
        return items;
    }
    // An object yields its keys as texts in object order and drops the values; an empty array or
    // object gives an empty list, not nullopt.
    if (json.is_object()) {
        items.reserve(json.size());
        for (const JsonMember& m : json.as_object()) items.push_back(InputValue::make_text(m.key));
        return items;
    }
    return std::nullopt;
}

// Each item holds the bytes of one code point, so a multi-byte character stays whole; empty text
// gives no items.
std::vector<InputValue> text_characters(std::string_view text) {
    std::vector<InputValue> items;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t start = pos;
        next_code_point(text, pos);
        items.push_back(InputValue::make_text(std::string(text.substr(start, pos - start))));
    }
    return items;
}

std::vector<std::string> split_list_text(std::string_view text) {
    // At most one outer pair of brackets is removed, and only when both ends have one: " [1, 2;;3]
    // " gives "1", "2", "3", while "[1,2" keeps "[" in its first piece.
    text = trim_white_space(text);
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') {
        text = text.substr(1, text.size() - 2);
    }
    std::vector<std::string> pieces;
    std::string piece;
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t start = pos;
        char32_t c = next_code_point(text, pos);
        if (c == ',' || c == ';' || is_white_space(c)) {
            if (!piece.empty()) pieces.push_back(std::move(piece));
            // A moved-from string has no guaranteed contents, so clear starts the next piece
            // empty.
            piece.clear();
        } else {
            piece.append(text.substr(start, pos - start));
        }
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces;
}

}  // namespace ov
