/*
 * Reads one raw value as a finite double for every conversion that takes numbers. Integers and
 * floats pass through, while texts and JSON strings are read after dropping commas and mapping the
 * minus sign. JSON booleans get their own message, and null, arrays and objects end as "is not a
 * number".
 */
#include <cmath>

#include "coerce/coerce_input.h"
#include "coerce/input_value.h"
#include "num/parse_float_text.h"

namespace ov {
namespace {

Failure number_error(std::string_view symbol, const InputValue& value, const char* clause) {
    std::string message(symbol);
    message += ": ";
    message += display_input_value(value);
    message += clause;
    return {std::move(message)};
}

// The text form: the minus sign read as "-", thousands commas ignored, then Python's float().
std::optional<double> read_number_text(std::string_view text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // U+2212 is three UTF-8 bytes, so i skips two more; every comma is dropped wherever it
        // stands, so "1,234.5" reads 1234.5 and "1,2" reads 12.
        if (text.compare(i, 3, "\u2212") == 0) {
            cleaned += '-';
            i += 2;
        } else if (text[i] != ',') {
            cleaned += text[i];
        }
    }
    return parse_float_text(cleaned);
}

}  // namespace

Checked<double> coerce_number(const InputValue& value, std::string_view symbol) {
    std::optional<double> x;
    switch (value.tag()) {
        case InputValue::Tag::Integer:
            x = static_cast<double>(value.as_integer());
            break;
        case InputValue::Tag::Float:
            x = value.as_float();
            break;
        case InputValue::Tag::Text:
            x = read_number_text(value.as_text());
            break;
        case InputValue::Tag::Json: {
            const JsonValue& json = value.as_json();
            if (json.is_bool()) {
                std::string message(symbol);
                message += json.as_bool() ? ": expected a number, got True"
                                          : ": expected a number, got False";
                return Failure{std::move(message)};
            }
            if (json.is_number()) x = json.as_double();
            if (json.is_string()) x = read_number_text(json.as_string());
            break;
        }
    }
    if (!x) return number_error(symbol, value, " is not a number");
    // Infinite and NaN values are refused after reading, such as the text "inf" or a Float made
    // NaN from a JSON number too large for a double.
    if (!std::isfinite(*x)) return number_error(symbol, value, " is not a finite number");
    return *x;
}

}  // namespace ov
