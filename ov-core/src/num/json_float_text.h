#pragma once
// The text of a finite double as a JSON number: shortest round-trip digits, positional for
// decimal exponents -5..15 (a whole value ends in ".0"), else an exponent without padding.
//
//   json_float_text(1e16) == "1e+16"   json_float_text(1e-5) == "0.00001"
//   json_float_text(1.5e-6) == "1.5e-6"   json_float_text(3.0) == "3.0"
//
// JSON has no number for NaN and infinities: callers write null for them (given one anyway,
// this returns "nan", "inf" or "-inf").
#include <string>

namespace ov {

std::string json_float_text(double x);
// The same text appended to `out`, without a string of its own.
void append_json_float_text(std::string& out, double x);

// The longest text of a finite double.
inline constexpr std::size_t kJsonFloatChars = 48;
// The text of a finite double written into `buf` (kJsonFloatChars bytes); gives its end.
char* json_float_chars(double x, char* buf);

}  // namespace ov
