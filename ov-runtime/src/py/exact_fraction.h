#pragma once
// The exact rational steps of the numeric tower that can fail with a runtime error.
#include <gmpxx.h>

#include <cstdint>

#include "py/result.h"

namespace ov {

// The exact value of a double as a reduced fraction (0 gives 0/1; the sign goes to the
// numerator). NaN: `Value` "cannot convert NaN to integer ratio"; an infinity: `Overflow`.
Result<mpq_class> fraction_from_f64(double x);

// r ** e exactly, for -100000 <= e <= 100000 (else `Unsupported` "an exact power beyond
// 100000"); a zero base with a negative exponent: `ZeroDivision`.
Result<mpq_class> fraction_pow(const mpq_class& r, std::int64_t e);

}  // namespace ov
