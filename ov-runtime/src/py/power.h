#pragma once
// The power operator ** and its kernels. Unlike the other arithmetic operators, py_pow counts no
// work step. The exact integer power is in py/big_values.h.
#include "py/value.h"

namespace ov {

// base ** exponent with Python's result kinds: exact integers (Int or LongInt), exact Fractions for
// a Fraction operand with a whole exponent, a Float for doubles, a Complex for a complex operand or
// a negative base with a fractional exponent. Size limits: `Unsupported` "an integer beyond 64
// bits" and "an exact power beyond 100000"; errors without message: ZeroDivision, Overflow.
PyResult py_pow(const PyValue& base, const PyValue& exponent);

// Python's float power: a Float, or a Complex for a negative base and a fractional exponent.
PyResult float_pow(double x, double y);
// Python's complex power: repeated multiplication for whole exponents up to 100 in magnitude,
// the polar formula otherwise.
PyResult complex_pow(ComplexParts base, ComplexParts exponent);

}  // namespace ov
