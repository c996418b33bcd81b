#pragma once
// Equality, orderings and identity. The runtime has no operations for >, >= or !=: callers swap
// the operands or negate.
//
// py_eq never fails and is false between unrelated kinds (1 == 1.0 == True; Int and Float compare
// as doubles; a LongInt or Fraction compares exactly). py_lt and py_le count one work step first;
// two Bool/Int operands compare exactly, a Float with a Bool/Int/Float as doubles (false with a
// NaN).
#include <compare>

#include "py/value.h"
#include "py/work.h"

namespace ov {

bool py_eq(const PyValue& a, const PyValue& b);

namespace detail {
// The rules after the work step, for everything but the inline fast paths below.
Result<bool> py_lt_rest(const PyValue& a, const PyValue& b);
Result<bool> py_le_rest(const PyValue& a, const PyValue& b);
[[gnu::cold]] Result<bool> work_limit_bool();
}  // namespace detail

inline Result<bool> py_lt(const PyValue& a, const PyValue& b) {
    if (!work_step()) [[unlikely]]
        return detail::work_limit_bool();
    if (a.is(PyKind::Float) && b.is(PyKind::Float)) return a.as_float() < b.as_float();
    if (a.is(PyKind::Int) && b.is(PyKind::Int)) return a.as_int() < b.as_int();
    return detail::py_lt_rest(a, b);
}

inline Result<bool> py_le(const PyValue& a, const PyValue& b) {
    if (!work_step()) [[unlikely]]
        return detail::work_limit_bool();
    if (a.is(PyKind::Float) && b.is(PyKind::Float)) return a.as_float() <= b.as_float();
    if (a.is(PyKind::Int) && b.is(PyKind::Int)) return a.as_int() <= b.as_int();
    return detail::py_le_rest(a, b);
}

// The shared exact ordering: less, equivalent or greater (never unordered). Errors: `Type`
// "'<' not supported" for unrelated kinds, `Unsupported` "nan" for a NaN, `Unsupported`
// "nan or not a number" for an unordered Mpf comparison.
Result<std::partial_ordering> py_cmp(const PyValue& a, const PyValue& b);

// Exact comparison when a LongInt or Fraction is involved (a Float at its exact binary value;
// infinities beyond every number); unordered with a NaN; `Type` "unsupported operand for <" for an
// operand without an exact value.
Result<std::partial_ordering> exact_order(const PyValue& a, const PyValue& b);

// Every element of a is py_eq to some element of b (both cells read under read borrows).
bool py_set_subset(ListCell& a, ListCell& b);

// Python's `is`: None, equal Bools, equal Ints within -5..256, or the same block of a Str, List,
// Tuple, Dict or Set. Never for any other kind, not even a value with itself.
bool py_is(const PyValue& a, const PyValue& b);

}  // namespace ov
