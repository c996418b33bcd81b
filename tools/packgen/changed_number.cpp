/*
 * Builds the changed text of a number a check uses. A mantissa with no point is parsed as a 64-bit
 * integer and raised by a step. Any other mantissa is read as a double, transformed, and written
 * with one more decimal. In every case the exponent text is put back unchanged. The bare-number
 * variant raises large whole numbers in their leading digit when a rise of one would move them too
 * little.
 */
#include "changed_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "num/precise_chars.h"
#include "num/read_decimal.h"

namespace packgen {
namespace {

struct NumberParts {
    std::string_view mantissa;  // sign, digits and point
    std::string_view exponent;  // "e-05", or empty
};

NumberParts split_exponent(std::string_view number) {
    std::size_t e = number.find_first_of("eE");
    if (e == std::string_view::npos) return {number, {}};
    return {number.substr(0, e), number.substr(e)};
}

bool is_whole(std::string_view mantissa) {
    return mantissa.find('.') == std::string_view::npos;
}

// A leading '+' is dropped, so "+7" reads as 7 and comes back as "8" with no sign; any trailing
// character or a value outside int64 gives nothing.
std::optional<std::int64_t> whole_value(std::string_view mantissa) {
    if (!mantissa.empty() && mantissa.front() == '+') mantissa.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(mantissa.data(), mantissa.data() + mantissa.size(), value);
    if (ec != std::errc() || end != mantissa.data() + mantissa.size()) return std::nullopt;
    return value;
}

// Refuses a sum that would pass INT64_MAX, so "9223372036854775807" raised by 1 gives nothing
// instead of wrapping.
std::optional<std::string> whole_plus(std::string_view mantissa, std::int64_t step) {
    std::optional<std::int64_t> value = whole_value(mantissa);
    if (!value || *value > INT64_MAX - step) return std::nullopt;
    return std::to_string(*value + step);
}

}  // namespace

std::optional<std::string> changed_number(std::string_view number) {
    auto [mantissa, exponent] = split_exponent(number);
    if (is_whole(mantissa)) {
        std::optional<std::string> raised = whole_plus(mantissa, 1);
        if (!raised) return std::nullopt;
        return *raised + std::string(exponent);
    }
    std::optional<double> x = ov::read_decimal(mantissa);
    if (!x) return std::nullopt;
    // Counts the digits after the point. "2.0" has 1, so 1.37 × 2 + 0.1 = 2.84 is written with 2
    // decimals as "2.84".
    const std::size_t decimals = mantissa.size() - mantissa.find('.') - 1;
    // Two roundings, as written: the product, then the sum.
    const double scaled = *x * 1.37;
    const double y = scaled + 0.1;
    ov::PreciseChars text(y, std::chars_format::fixed, decimals + 1);
    return std::string(text.text()) + std::string(exponent);
}

std::optional<std::string> changed_bare_number(std::string_view number) {
    std::optional<std::string> changed = changed_number(number);
    // Stops at once when changed_number failed or already moved the value by more than the
    // tolerance.
    if (!changed || relative_change(number, *changed) > kBareNumberTolerance) return changed;
    auto [mantissa, exponent] = split_exponent(number);
    // A number written with a point keeps the change it already has.
    if (!is_whole(mantissa)) return changed;
    // Only digits are counted, so a sign does not count: "-5000000" has 7 digits, rises by 1000000
    // and becomes "-4000000".
    std::size_t digits = static_cast<std::size_t>(std::count_if(
        mantissa.begin(), mantissa.end(), [](char c) { return c >= '0' && c <= '9'; }));
    std::int64_t leading = 1;
    // Leading stops growing before it could pass INT64_MAX, so it is at most 10^18.
    for (std::size_t i = 1; i < digits && leading <= INT64_MAX / 10; ++i) leading *= 10;
    std::optional<std::string> raised = whole_plus(mantissa, leading);
    if (!raised) return std::nullopt;
    return *raised + std::string(exponent);
}

// A text read_decimal cannot read counts as 0, and two zeros give 0 instead of a division by zero.
double relative_change(std::string_view before, std::string_view after) {
    double x = ov::read_decimal(before).value_or(0.0);
    double y = ov::read_decimal(after).value_or(0.0);
    double scale = std::max(std::fabs(x), std::fabs(y));
    return scale > 0.0 ? std::fabs(y - x) / scale : 0.0;
}

}  // namespace packgen
