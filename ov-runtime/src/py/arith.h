#pragma once
// The arithmetic operators + - * / and unary minus over the numeric tower (Bool, Int, LongInt,
// Fraction, Float, Complex), with sequence concatenation and repetition and list/set difference.
//
// py_add, py_sub, py_mul and py_truediv count one work step first, then offer their operands to
// the mpf and sym hooks, then apply Python's rules. Operands are borrowed and never changed; every
// result is a new value. Integers overflow from Int into LongInt and come back by `int_result`;
// a Fraction result stays a Fraction and a Complex result stays a Complex.
#include <cstdint>

#include "py/value.h"
#include "py/work.h"

namespace ov {

namespace detail {
// The rules after the work step, for everything but the inline fast paths below.
PyResult py_add_rest(const PyValue& a, const PyValue& b);
PyResult py_sub_rest(const PyValue& a, const PyValue& b);
PyResult py_mul_rest(const PyValue& a, const PyValue& b);
PyResult py_truediv_rest(const PyValue& a, const PyValue& b);
[[gnu::cold]] PyResult work_limit_result();
[[gnu::cold]] PyResult zero_division_result();
}  // namespace detail

// The fast paths (two Floats, two Ints without overflow) are inline so that a procedure's chain of
// operations compiles to a few tag tests and the double arithmetic.

inline PyResult py_add(const PyValue& a, const PyValue& b) {
    if (!work_step()) [[unlikely]]
        return detail::work_limit_result();
    if (a.is(PyKind::Float) && b.is(PyKind::Float)) return new_float(a.as_float() + b.as_float());
    std::int64_t r;
    if (a.is(PyKind::Int) && b.is(PyKind::Int) &&
        !__builtin_add_overflow(a.as_int(), b.as_int(), &r)) {
        return new_int(r);
    }
    return detail::py_add_rest(a, b);
}

// List or Set minus List or Set is the set difference, a Set.
inline PyResult py_sub(const PyValue& a, const PyValue& b) {
    if (!work_step()) [[unlikely]]
        return detail::work_limit_result();
    if (a.is(PyKind::Float) && b.is(PyKind::Float)) return new_float(a.as_float() - b.as_float());
    std::int64_t r;
    if (a.is(PyKind::Int) && b.is(PyKind::Int) &&
        !__builtin_sub_overflow(a.as_int(), b.as_int(), &r)) {
        return new_int(r);
    }
    return detail::py_sub_rest(a, b);
}

inline PyResult py_mul(const PyValue& a, const PyValue& b) {
    if (!work_step()) [[unlikely]]
        return detail::work_limit_result();
    if (a.is(PyKind::Float) && b.is(PyKind::Float)) return new_float(a.as_float() * b.as_float());
    std::int64_t r;
    if (a.is(PyKind::Int) && b.is(PyKind::Int) &&
        !__builtin_mul_overflow(a.as_int(), b.as_int(), &r)) {
        return new_int(r);
    }
    return detail::py_mul_rest(a, b);
}

// Always a Float for real operands; a zero divisor of any kind: `ZeroDivision`.
inline PyResult py_truediv(const PyValue& a, const PyValue& b) {
    if (!work_step()) [[unlikely]]
        return detail::work_limit_result();
    if (a.is(PyKind::Float) && b.is(PyKind::Float)) {
        const double y = b.as_float();
        if (y == 0.0) [[unlikely]]
            return detail::zero_division_result();
        return new_float(a.as_float() / y);
    }
    if (a.is(PyKind::Int) && b.is(PyKind::Int)) {
        // Both converted to doubles before dividing, the divisor first.
        const auto y = static_cast<double>(b.as_int());
        if (y == 0.0) [[unlikely]]
            return detail::zero_division_result();
        return new_float(static_cast<double>(a.as_int()) / y);
    }
    return detail::py_truediv_rest(a, b);
}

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
