#pragma once
// Subscripts x[i], item assignment x[i] = v, slices x[a:b] and membership y in x.
//
// Str, List and Tuple subscripts are integers (Bool, Int; a LongInt: `Unsupported` "an integer
// beyond 64 bits"; anything else: `Type` "an integer is required"), wrapped once by the length
// when negative and never clamped (out of range: `Index`). Str positions count characters. A Dict
// looks its key up by py_eq in insertion order, so 1, 1.0 and True find each other; a missing key
// is `Key` with the repr of the subscript ("'x'", quotes included).
//
//     OV_TRY(flow, py_getitem(inputs, new_str("Q")));   // Key "'Q'" when absent
//     OV_CHECK(py_setitem(outputs, new_str("C_mgL"), std::move(c)));
#include <cstdint>

#include "py/value.h"

namespace ov {

// A copy of the element, a new one-character Str, or a match group. Kinds without items:
// `Type` "object is not subscriptable".
PyResult py_getitem(const PyValue& container, const PyValue& subscript);

// List: replaces the element. Dict: an equal key keeps its place and its first key object and
// takes the value; a new key is appended. Any other kind: `Type` "object does not support item
// assignment". The value is taken over (and released on an error).
PyStatus py_setitem(const PyValue& container, const PyValue& subscript, PyValue value);

// value[start:stop] over the items of any iterable (characters of a Str, keys of a Dict): each
// bound wrapped once when negative, then clamped to 0..n; never fails for out-of-range bounds. A
// Str gives a Str, a Tuple a Tuple, every other iterable a List; not iterable: `Type` "object is
// not iterable".
PyResult py_getslice(const PyValue& value, std::int64_t start, std::int64_t stop);

// item in container: a substring test for a Str (the item must be a Str: `Type` "a str is
// required"), a key test for a Dict, an item test by py_eq for every other iterable.
Result<bool> py_contains(const PyValue& container, const PyValue& item);

}  // namespace ov
