#pragma once
// Python's math module: one call of a one-argument function by its name.
//
//   OV_TRY(e, math_call("exp", x));          // Float, or Overflow for exp(710)
//   OV_TRY(ok, math_call("isfinite", x));    // Bool
//   OV_TRY(n, math_call("ceil", x));         // Int, or a LongInt beyond 64 bits
//
// The 32 names: floor ceil trunc sqrt exp expm1 log log2 log10 log1p sin cos tan asin acos atan
// sinh cosh tanh asinh acosh atanh erf erfc gamma lgamma radians degrees fabs isnan isinf
// isfinite. The argument is converted to a double first (py_to_f64), so a value that is not a
// number reports its conversion error even with an unknown name; an unknown name with a number is
// `Unsupported` "math.{name}". Outside a function's domain: `Value` "math domain error"; a finite
// argument whose result overflows: `Overflow`. Integers and fractions are rounded exactly by floor,
// ceil and trunc, and the logarithms of integers beyond the double range are computed from their
// bit length.
#include <string_view>

#include "py/value.h"

namespace ov {

// The argument is borrowed; a result that is the argument itself is a copy.
PyResult math_call(std::string_view name, const PyValue& x);

// `Value` "math domain error".
PyError math_domain_error();

// The result r of exp, expm1, sinh or cosh: a NaN from a finite argument is the domain error, an
// infinity from a finite argument is `Overflow`, anything else the Float r.
PyResult checked_float_result(double r, bool x_finite);

// ln m for "log", log10 by the exponent split for "log10", log2 m for any other name.
double math_log_by_name(std::string_view name, double m);

}  // namespace ov
