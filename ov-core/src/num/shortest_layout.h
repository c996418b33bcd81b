#pragma once
// Shared layout of the shortest float texts (float_repr, json_float_text); internal to num.
#include <string>

namespace ov::detail {

struct ShortestLayout {
    int min_positional_exponent;  // positional from this decimal exponent up to 15
    int min_exponent_digits;      // zero-padding of the exponent in the exponent form
};

// Lays out a double; zero is "0.0" with its sign; NaN and infinities are "nan", "inf", "-inf".
std::string shortest_text(double x, ShortestLayout layout);

// The longest text: 17 digits laid out positionally at exponent 15 or -5, a sign and "0.0000".
inline constexpr std::size_t kShortestChars = 48;
// The same layout of a finite double written into `buf` (kShortestChars bytes); gives its end.
char* shortest_chars(double x, ShortestLayout layout, char* buf);

}  // namespace ov::detail
