#pragma once
// floor, ceil and trunc of the math module: exact for integers and fractions, through the double
// for everything else. Internal to pymath.
#include <optional>
#include <string_view>

#include "py/value.h"

namespace ov {

enum class MathRounding { Floor, Ceil, Trunc };

// The rounding named "floor", "ceil" or "trunc"; nothing for any other name.
std::optional<MathRounding> math_rounding_by_name(std::string_view name);

// An exact integer or fraction rounded; nothing for every other kind.
std::optional<PyValue> round_exact(MathRounding how, const PyValue& x);

// A value that reached the float conversion: an Int stays itself; otherwise the double x is rounded
// and becomes an Int (below 9.2e18 in magnitude) or its exact integer.
PyResult round_float(MathRounding how, const PyValue& original, double x);

}  // namespace ov
