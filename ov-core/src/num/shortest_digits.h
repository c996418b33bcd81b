#pragma once
// The shortest decimal digits that read back to a double: the base of every shortest float text.
//
//   ShortestDigits d = shortest_digits(0.015);  // d.text() == "15", d.exponent == -2
//
// Only for finite, non-zero values; the sign is ignored.
#include <string_view>

namespace ov {

struct ShortestDigits {
    char digits[17];  // d1 d2 ... dn, no point, no trailing zero
    int count;        // n, 1..17
    int exponent;     // E: the value is d1.d2...dn times ten to the E

    std::string_view text() const { return {digits, static_cast<std::size_t>(count)}; }
};

ShortestDigits shortest_digits(double x);

}  // namespace ov
