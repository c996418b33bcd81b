#pragma once
// An exact fraction with a fixed number of decimals, rounded from its exact value.
//
//   format_fraction_fixed(1/3, ".5f")      -> "0.33333"
//   format_fraction_fixed(-1/1000, ".2f")  -> "-0.00"   (the sign of the fraction is kept)
//   format_fraction_fixed(7/2, ".0f")      -> "4"       (ties to even)
//   format_fraction_fixed(1/3, ".3g")      -> nothing: declined, the caller formats the float
#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

#include "py/result.h"

namespace ov {

// Handles exactly ".Nf" with N of one to sixteen digits (one "+" allowed before them) and
// declines every other specification. A precision above 65535 is `Value` "precision too big".
std::optional<Result<std::string>> format_fraction_fixed(const mpq_class& value,
                                                         std::string_view spec);

}  // namespace ov
