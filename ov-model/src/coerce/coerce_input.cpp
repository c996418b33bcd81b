/*
 * Sends one raw input to the conversion for its declared type and builds the one-clause refusals
 * that every conversion shares. Text, choice and boolean are converted here. Integer, vector,
 * matrix and edges have their own files and report through coerce_refusal and coerce_mismatch, so
 * each message starts with the declared symbol.
 */
#include "coerce/coerce_input.h"

#include "coerce/coerce_kinds.h"
#include "coerce/input_spec.h"
#include "coerce/input_value.h"
#include "py/text.h"
#include "text/unicode_text.h"

namespace ov {

Failure coerce_refusal(std::string_view symbol, std::string_view clause, std::string_view shown) {
    std::string message(symbol);
    message += ": ";
    message += clause;
    message += shown;
    return {std::move(message)};
}

Failure coerce_mismatch(const InputSpec& spec, const InputValue& value) {
    return coerce_refusal(spec.symbol, "expected a " + spec.type.text() + ", got ",
                          display_input_value(value));
}

namespace {

Checked<TypedInput> coerce_text(const InputSpec& spec, const InputValue& value) {
    if (value.is_text()) return TypedInput::make_text(value.as_text());
    if (value.is_json() && value.as_json().is_string()) {
        return TypedInput::make_text(value.as_json().as_string());
    }
    return coerce_refusal(spec.symbol, "expected text, got ", display_input_value(value));
}

// lower_case(text) == lowered, without making the lower-case text when `text` is ASCII (as the
// declared choices are).
bool lower_case_equals(std::string_view text, std::string_view lowered) {
    // Any byte of 0x80 or above marks non-ASCII UTF-8, so the whole text is lowered the general
    // way; otherwise only A to Z are shifted by 32, and the lengths must match first.
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return lower_case(text) == lowered;
    }
    if (text.size() != lowered.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (((c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c) != lowered[i]) return false;
    }
    return true;
}

Checked<TypedInput> coerce_choice(const InputSpec& spec, const InputValue& value) {
    // The given value is trimmed and lowered once, and the declared choice is returned, not the
    // given spelling: " HIGH " against ["Low", "High"] gives "High". When two choices differ only
    // in case, the first listed wins.
    const std::string given = lower_case(trim_white_space(input_value_text(value)));
    for (const std::string& choice : spec.choices) {
        if (lower_case_equals(choice, given)) return TypedInput::make_text(choice);
    }
    std::string listed;
    for (std::size_t i = 0; i < spec.choices.size(); ++i) {
        if (i) listed += ", ";
        listed += spec.choices[i];
    }
    return coerce_refusal(spec.symbol, "one of " + listed + "; got ", display_input_value(value));
}

// Takes true/1/yes and false/0/no in any case as text, the integers 1 and 0, and JSON booleans or
// JSON numbers reading as the integers 0 or 1; a Float, even 1.0, is refused, as is any other
// value.
Checked<TypedInput> coerce_boolean(const InputSpec& spec, const InputValue& value) {
    std::optional<bool> b;
    switch (value.tag()) {
        case InputValue::Tag::Text: {
            const std::string word = lower_case(trim_white_space(value.as_text()));
            if (word == "true" || word == "1" || word == "yes") b = true;
            if (word == "false" || word == "0" || word == "no") b = false;
            break;
        }
        case InputValue::Tag::Integer:
            if (value.as_integer() == 1) b = true;
            if (value.as_integer() == 0) b = false;
            break;
        case InputValue::Tag::Json: {
            const JsonValue& json = value.as_json();
            if (json.is_bool()) b = json.as_bool();
            if (auto i = json.is_number() ? json.as_int64() : std::nullopt;
                i && (*i == 0 || *i == 1)) {
                b = *i == 1;
            }
            break;
        }
        case InputValue::Tag::Float:
            break;
    }
    if (b) return TypedInput::make_boolean(*b);
    return coerce_refusal(spec.symbol, "expected true or false, got ", display_input_value(value));
}

}  // namespace

Checked<TypedInput> coerce_input(const InputSpec& spec, const InputValue& value) {
    switch (spec.type.tag()) {
        case InputType::Text:
            return coerce_text(spec, value);
        case InputType::Edges:
            return coerce_edges(spec, value);
        case InputType::Vector:
            return coerce_vector(spec, value);
        case InputType::Matrix:
            return coerce_matrix(spec, value);
        case InputType::Choice:
            return coerce_choice(spec, value);
        case InputType::Integer:
            return coerce_integer(spec, value);
        case InputType::Boolean:
            return coerce_boolean(spec, value);
        case InputType::Number:  // read with its unit by the engine, never here
        case InputType::Other:
            break;
    }
    // Number and Other, and any tag this switch does not return for, end here with the declared
    // type text in repr form.
    return coerce_refusal(spec.symbol, "unknown input type ", str_repr(spec.type.text()));
}

}  // namespace ov
