#pragma once
// Truthiness, indexes, the items of an iterable, and the numeric conversions every operator
// builds on. The exact conversions to GMP numbers are in py/big_values.h.
#include <cstdint>
#include <optional>

#include "py/value.h"

namespace ov {

// Python's bool(x). Never fails; lists, dicts and sets are read under a read borrow.
bool py_truthy(const PyValue& value);

// The value as an index or count: Bool 0/1, Int itself; a LongInt fails with `Unsupported`
// "an integer beyond 64 bits", every other kind with `Type` "an integer is required".
Result<std::int64_t> py_index(const PyValue& value);

// The items of an iterable as a new vector (a snapshot sharing the elements): a Str's characters
// as one-character Strs, copies of the elements of a List, Set or Tuple, the keys of a Dict in
// insertion order. Any other kind: `Type` "object is not iterable".
Result<PyValues> py_to_vec(const PyValue& value);

namespace detail {
Result<double> py_to_f64_slow(const PyValue& value);
}

// The one conversion to a double: Bool 0.0/1.0; Int and LongInt the nearest double (a LongInt
// beyond the range: `Overflow`); Float itself; Fraction the nearest double (infinite beyond the
// range); Expr its numeric value; Mpf rounded once. Other kinds: `Type` "a number is required".
inline Result<double> py_to_f64(const PyValue& value) {
    if (value.is(PyKind::Float)) return value.as_float();
    return detail::py_to_f64_slow(value);
}

// A Complex gives its parts; Bool, Int, LongInt, Float, Fraction, Mpf and Expr give
// (py_to_f64(x), +0.0); anything else, or a failed conversion, gives nothing.
std::optional<ComplexParts> py_to_complex(const PyValue& value);

}  // namespace ov
