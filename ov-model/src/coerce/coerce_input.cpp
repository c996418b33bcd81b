#include "coerce/coerce_input.h"

#include "coerce/coerce_kinds.h"
#include "coerce/input_spec.h"
#include "coerce/input_value.h"
#include "py/text.h"
#include "text/unicode_text.h"

namespace ov {

CoerceResult coerce_refusal(std::string_view symbol, std::string_view clause,
                            std::string_view shown) {
    std::string message(symbol);
    message += ": ";
    message += clause;
    message += shown;
    return {std::nullopt, std::move(message)};
}

namespace {

CoerceResult coerce_text(const InputSpec& spec, const InputValue& value) {
    if (value.is_text()) return {TypedInput::make_text(value.as_text()), {}};
    if (value.is_json() && value.as_json().is_string()) {
        return {TypedInput::make_text(value.as_json().as_string()), {}};
    }
    return coerce_refusal(spec.symbol, "expected text, got ", display_input_value(value));
}

CoerceResult coerce_choice(const InputSpec& spec, const InputValue& value) {
    const std::string given = lower_case(trim_white_space(input_value_text(value)));
    for (const std::string& choice : spec.choices) {
        if (lower_case(choice) == given) return {TypedInput::make_text(choice), {}};
    }
    std::string listed;
    for (std::size_t i = 0; i < spec.choices.size(); ++i) {
        if (i) listed += ", ";
        listed += spec.choices[i];
    }
    return coerce_refusal(spec.symbol, "one of " + listed + "; got ", display_input_value(value));
}

CoerceResult coerce_boolean(const InputSpec& spec, const InputValue& value) {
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
    if (b) return {TypedInput::make_boolean(*b), {}};
    return coerce_refusal(spec.symbol, "expected true or false, got ", display_input_value(value));
}

}  // namespace

CoerceResult coerce_input(const InputSpec& spec, const InputValue& value) {
    const std::string& type = spec.type;
    if (type == "text") return coerce_text(spec, value);
    if (type == "edges") return coerce_edges(spec, value);
    if (type == "vector") return coerce_vector(spec, value);
    if (type == "matrix") return coerce_matrix(spec, value);
    if (type == "choice") return coerce_choice(spec, value);
    if (type == "integer") return coerce_integer(spec, value);
    if (type == "boolean") return coerce_boolean(spec, value);
    return coerce_refusal(spec.symbol, "unknown input type ", str_repr(type));
}

}  // namespace ov
