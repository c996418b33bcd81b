#pragma once
// Python's builtin functions as procedures use them: len, abs, int, float, calling a function
// value, sum, zip, +=, enumerate, min/max and set. Arguments are borrowed unless stated; errors
// use Python's wording, shortened.
//
//     OV_TRY(peak, py_max(q1, q2));                     // max(q1, q2): the first among equals
//     OV_TRY(total, py_sum(loads));                    // exact for integers, compensated for
//     floats OV_TRY(y, py_call(f, std::array{x}));            // f(x); a missing argument reads as
//     None
#include <cstdint>
#include <span>

#include "py/value.h"

namespace ov {

// len(x): characters of a Str, items of a List, Tuple, Set, pairs of a Dict; any other kind:
// `Type` "object has no len()".
PyResult py_len(const PyValue& value);

// abs(x) of a number; a finite Complex whose magnitude overflows: `Overflow`; other kinds:
// `Type` "unsupported operand for abs".
PyResult py_abs(const PyValue& value);

// int(x): truncation toward zero of a Float (NaN: `Value` "cannot convert float NaN to integer";
// infinite: `Overflow`), Fraction or numeric Expr; a Str as a base-10 literal (surrounding
// whitespace, one sign, single "_" between ASCII digits; at most 4300 digits). Int or LongInt.
PyResult py_int(const PyValue& value);

// float(x): a Str through the engine's float reader (`Value` "could not convert string to float:
// {}" with the repr of the text), every other kind as py_to_f64.
PyResult py_float(const PyValue& value);

// Calls a Function value with the arguments as they are given; any other kind: `Type` "object is
// not callable".
PyResult py_call(const PyValue& function, std::span<const PyValue> args);

// sum(iterable, start). Integers are added exactly while the total and the items are integers;
// what remains is summed with Neumaier compensation when it is all Bool/Int/LongInt/Float/Mpf
// (so ten 0.1 sum to exactly 1.0), else added one by one with py_add.
PyResult py_sum(const PyValue& iterable, PyValue start = new_int(0));

// zip(a, b): a List of 2-item Tuples, as long as the shorter iterable.
PyResult py_zip(const PyValue& a, const PyValue& b);

// enumerate(x): a List of (Int k, item k) Tuples from 0.
PyResult py_enumerate(const PyValue& iterable);

// left += right. A List extended by a List or Tuple in place (every holder sees it grow; a list
// added to itself doubles), the result being the same List; for every other pair py_add.
PyResult py_iadd(const PyValue& left, const PyValue& right);

// min(iterable) or max(iterable) with one argument, min(a, b) or max(a, b) with two. The first of
// equal extremes wins and a NaN in front stays; no items: `Value` "min() arg is an empty
// sequence" ("max() arg is ..." for max); unordered kinds: `Type` "'<' not supported".
PyResult py_min_max(std::span<const PyValue> args, bool want_max);
inline PyResult py_min(const PyValue& iterable) {
    return py_min_max({&iterable, 1}, false);
}
inline PyResult py_max(const PyValue& iterable) {
    return py_min_max({&iterable, 1}, true);
}
PyResult py_min(const PyValue& a, const PyValue& b);
PyResult py_max(const PyValue& a, const PyValue& b);

// set(iterable): a new Set of the distinct items (by py_eq), first occurrences in order.
PyResult py_set(const PyValue& iterable);

// An integral double as an Int, or a LongInt beyond the 64-bit range (exactly the double's value);
// a non-finite argument: `Unsupported` "an integer beyond 64 bits".
PyResult float_to_int(double x);

}  // namespace ov
