#pragma once
// Floats by a format specification, on two branches.
//
// The padded branch serves a valid specification with a width, an alignment (a "0" flag sets one)
// or the sign option " ": it formats the number by the inner specification of sign "+",
// grouping, precision and type, then places it in its field. Every other specification, an
// invalid one included, takes the plain branch, which reads the text again with a smaller grammar
// ["+"][","][.precision][type] and falls back to `float_repr` for a type it does not know:
//
//   format_float_spec(2.675, ".2f")  -> "2.67"     (exact binary value, ties to even)
//   format_float_spec(-1.5, "08.2f") -> "-0001.50"
//   format_float_spec(1.5, "-.1f")   -> "1.500000" (the plain branch sees no precision after "-")
//   format_float_spec(0.1, ".12g")   -> "0.1"
//
// A precision above 65535 is refused with `Value` "precision too big" rather than allocating
// without bound; it is the only error.
#include <cstdint>
#include <string>
#include <string_view>

#include "py/result.h"

namespace ov {

inline constexpr std::uint64_t kMaxFormatPrecision = 65535;

// `Value` "precision too big".
PyError precision_too_big();

Result<std::string> format_float_spec(double x, std::string_view spec);

// x with exactly `precision` digits after the point (none and no point for 0), from its exact
// binary value with ties to even; "-" kept for negative values and -0.0. NaN and infinities give
// "nan", "inf", "-inf". `grouping` puts thousands commas into the integer part. The precision must
// be at most kMaxFormatPrecision.
std::string format_fixed(double x, std::uint64_t precision, bool grouping);

}  // namespace ov
