/*
 * Converts an integer input to a 64-bit integer and checks it against the spec's bounds. Integers
 * pass as they are, and integer-shaped text is read digit by digit. JSON numbers go through
 * as_int64, and anything still unread goes through coerce_number and must be whole and at most
 * 2^53 in size.
 */
#include <cmath>

#include "coerce/coerce_kinds.h"
#include "coerce/input_spec.h"
#include "coerce/input_value.h"
#include "num/format_number.h"
#include "num/int_to_text.h"
#include "text/unicode_text.h"

namespace ov {
namespace {

constexpr double kLargestExactWhole = 9007199254740992.0;  // 2^53

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A text written as an integer: an optional "+", "-" or "−", a digit, then digits, "," and "_".
// Its digits without the separators, "-" first when negative; nothing for any other text.
std::optional<std::string> integer_digits(std::string_view text) {
    text = trim_white_space(text);
    std::string digits;
    // U+2212 takes three bytes in UTF-8, hence the three-byte prefix removal.
    if (text.starts_with("\u2212")) {
        digits += '-';
        text.remove_prefix(3);
    } else if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        if (text[0] == '-') digits += '-';
        text.remove_prefix(1);
    }
    // Separators may stand anywhere after the first digit: "−1,000" gives "-1000", while ",5" and
    // "1.0" give nothing and fall to the double path.
    if (text.empty() || !is_digit(text[0])) return std::nullopt;
    for (char c : text) {
        if (is_digit(c)) {
            digits += c;
        } else if (c != ',' && c != '_') {
            return std::nullopt;
        }
    }
    return digits;
}

Failure not_exact(const InputSpec& spec, const InputValue& value) {
    return coerce_refusal(spec.symbol, "expected a whole number written exactly, got ",
                          display_input_value(value));
}

}  // namespace

Checked<TypedInput> coerce_integer(const InputSpec& spec, const InputValue& value) {
    std::optional<std::int64_t> n;
    // Refused here with a whole-number message, before coerce_number could give its own message
    // for booleans.
    if (value.is_json() && value.as_json().is_bool()) {
        return coerce_refusal(spec.symbol, "expected a whole number, got ",
                              display_input_value(value));
    }
    if (value.is_integer()) {
        n = value.as_integer();
    } else if (auto digits = value.is_text() ? integer_digits(value.as_text()) : std::nullopt) {
        n = text_to_int64(*digits);  // read exactly, never through a double
        // Digits too many for 64 bits are refused as inexact rather than read through a double.
        if (!n) return not_exact(spec, value);
    } else if (value.is_json() && value.as_json().is_number()) {
        n = value.as_json().as_int64();
    }
    if (!n) {
        OV_TRY(x, coerce_number(value, spec.symbol));
        // Past 2^53 not every whole number is a double, so 1e20 is refused; 2.0 or the text "2.0"
        // passes as 2, while 2.5 is refused.
        if (std::trunc(x) != x || std::fabs(x) > kLargestExactWhole) return not_exact(spec, value);
        n = static_cast<std::int64_t>(x);
    }
    // Bounds are compared as doubles: with max 200, the value 201 gives "must be at most 200, got
    // 201".
    const double v = static_cast<double>(*n);
    if (spec.min && spec.min->value > v) {
        return coerce_refusal(spec.symbol, "must be at least " + spec.min->text + ", got ",
                              format_number(v, 6));
    }
    if (spec.max && v > spec.max->value) {
        return coerce_refusal(spec.symbol, "must be at most " + spec.max->text + ", got ",
                              format_number(v, 6));
    }
    return TypedInput::make_integer(*n);
}

}  // namespace ov
