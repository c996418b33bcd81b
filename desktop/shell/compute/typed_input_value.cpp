/*
 * Types a field's text for explanation templates: case-insensitive booleans for a boolean field,
 * whole numbers as exact digit text, other finite decimals as doubles, anything else as the
 * original string.
 */
#include "shell/compute/typed_input_value.h"

#include <cmath>

#include "num/read_decimal.h"

namespace ov::shell {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool equals_ascii_nocase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

JsonValue typed_input_value(std::string_view v, std::string_view input_type) {
    if (input_type == "boolean") {
        if (equals_ascii_nocase(v, "true")) return JsonValue(true);
        if (equals_ascii_nocase(v, "false")) return JsonValue(false);
    }
    // One leading sign is stripped; only '-' is put back, so "+12" gives 12.
    const bool negative = !v.empty() && v[0] == '-';
    const std::string_view unsigned_part =
        !v.empty() && (v[0] == '-' || v[0] == '+') ? v.substr(1) : v;

    // A whole number keeps every digit, however many.
    if (!unsigned_part.empty() &&
        unsigned_part.find_first_not_of("0123456789") == std::string_view::npos) {
        // Leading zeros go but an all-zero run keeps one "0": "-00" gives -0, "007" gives 7.
        const std::size_t first = unsigned_part.find_first_not_of('0');
        std::string digits(first == std::string_view::npos ? "0" : unsigned_part.substr(first));
        return JsonValue::number_text(negative ? "-" + digits : digits);
    }

    // Parsing is tried only after a leading digit or point, so text like "inf" stays a string.
    if (!unsigned_part.empty() && (is_digit(unsigned_part[0]) || unsigned_part[0] == '.')) {
        if (std::optional<double> x = read_decimal(v); x && std::isfinite(*x)) return JsonValue(*x);
    }
    return JsonValue(std::string(v));
}

}  // namespace ov::shell
