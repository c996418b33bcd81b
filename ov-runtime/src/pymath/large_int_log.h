#pragma once
// Logarithms of integers beyond the double range. Internal to pymath.
#include <optional>
#include <string_view>

#include "py/value.h"

namespace ov {

// "log", "log2" or "log10" of a LongInt whose nearest double is infinite: the domain error for a
// negative one, else log(m) + b * log(2) with x = m * 2^b and 0.5 <= m < 1. Nothing when the
// integer has a finite double (the ordinary float path answers) or the name is not a logarithm.
std::optional<PyResult> large_int_log(std::string_view name, const PyValue& x);

}  // namespace ov
