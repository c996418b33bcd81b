#pragma once
// The last step of a procedure: its output dict with every number that is not an integer rounded
// to 12 significant digits.
//
//   return finish_outputs({{"C", C}, {"C_ugm3", C_ugm3}});
//
// normalise_output_value, the first rule that matches:
//   a Bool, Str or None                  unchanged
//   an Int or LongInt                    unchanged (the integer 0 stays an integer)
//   a List or Tuple                      a new List of its normalised elements, at every depth
//   a value equal to 0                   the Float 0.0 (so -0.0 leaves as 0.0)
//   a value that is not finite           unchanged (math.isfinite's error passes up)
//   any other number                     float(format(x, ".12g")) + 0.0
// A value of a kind that has no float (a Complex, a container, a function) fails in math.isfinite
// with its Type error, which ends the procedure as an internal error.
#include <initializer_list>
#include <string_view>
#include <utility>

#include "py/value.h"

namespace enveng {

// A new Dict with the same keys in the same order and every value normalised; `result` is left as
// it was. A `result` that is not a Dict fails with the error of its `items` method.
ov::PyResult finish_outputs(const ov::PyValue& result);

// The procedure's outputs in their declared order, made into the dict that finish_outputs rounds.
ov::PyResult finish_outputs(
    std::initializer_list<std::pair<std::string_view, ov::PyValue>> outputs);

ov::PyResult normalise_output_value(const ov::PyValue& value);

}  // namespace enveng
