#pragma once
// Integers by a format specification: the types "", "d", "n" (no locale: the same as "d"), "b",
// "o", "x", "X" and "c".
//
//   format_int_spec(1, 255, "#x")     -> "0xff"
//   format_int_spec(1, 1234, "08,")   -> "0001,234"   (zero padding is never grouped)
//   format_int_spec(1, 5, ".2d")      -> Value "Precision not allowed in integer format specifier"
//   format_int_spec(1, 5, ".2f")      -> nothing: not an integer specification
#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

#include "py/result.h"

namespace ov {

// The integer is `sign` (-1, 0 or 1) times `magnitude` (>= 0). The text, a `Value` error, or
// nothing when the specification is invalid or its type is not an integer type (the caller then
// formats the number as a float).
std::optional<Result<std::string>> format_int_spec(int sign, const mpz_class& magnitude,
                                                   std::string_view spec);

}  // namespace ov
