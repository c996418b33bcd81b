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

}  // namespace ov::detail
