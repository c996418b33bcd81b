#pragma once
#include "py/value.h"

namespace ov {

// The items without later duplicates (by py_eq, so 1, 1.0 and True collapse to the first of
// them), first occurrences in order; dropped items are released.
PyValues unique_values(PyValues items);

}  // namespace ov
