#pragma once
// The self-check's comparison of one output value of the first run (`a`) with the same output of
// the re-run (`b`): 0 when they agree, else their relative difference.
//
//   check_residual(1.0, 1.0000000001) -> about 1e-10     check_residual(0.0, 1e-20) -> 0.0
//   check_residual("hard", "soft")    -> inf              check_residual(None, None) -> inf
//   check_residual([1, 2], (1, 2))    -> 0.0              check_residual(NaN, NaN)   -> NaN
//
// Lists and tuples are compared element by element (different lengths: inf); texts and bools by
// equality; everything else as floats, where values below 1e-15 in magnitude count as equal. A
// value that does not convert to a float gives inf. The errors of other runtime operations (the
// work limit among them) are passed up.
#include "py/value.h"

namespace enveng {

ov::PyResult check_residual(const ov::PyValue& a, const ov::PyValue& b);

}  // namespace enveng
