#pragma once
// The arithmetic operators + - * / and unary minus over the numeric tower (Bool, Int, LongInt,
// Fraction, Float, Complex), with sequence concatenation and repetition and list/set difference.
//
// py_add, py_sub, py_mul and py_truediv count one work step first, then offer their operands to
// the mpf and sym hooks, then apply Python's rules. Operands are borrowed and never changed; every
// result is a new value. Integers overflow from Int into LongInt and come back by `int_result`;
// a Fraction result stays a Fraction and a Complex result stays a Complex.
#include "py/value.h"

namespace ov {

PyResult py_add(const PyValue& a, const PyValue& b);
// List or Set minus List or Set is the set difference, a Set.
PyResult py_sub(const PyValue& a, const PyValue& b);
PyResult py_mul(const PyValue& a, const PyValue& b);
// Always a Float for real operands; a zero divisor of any kind: `ZeroDivision`.
PyResult py_truediv(const PyValue& a, const PyValue& b);
// Unary minus; counts no work step.
PyResult py_neg(const PyValue& a);

// Complex helpers shared by the operators and the power.
ComplexParts complex_mul(ComplexParts x, ComplexParts y);
// Smith's division; a zero divisor: `ZeroDivision`; a NaN in the divisor gives (NaN, NaN).
Result<ComplexParts> complex_div(ComplexParts x, ComplexParts y);
// The magnitude used by abs() of a Complex: infinite when a part is infinite (even with a NaN),
// NaN when a part is NaN, else the scaled, corrected hypotenuse.
double complex_abs(double re, double im);

}  // namespace ov
