#pragma once
// float(format(x, ".12g")) for a finite, non-zero double, without building the texts unless x lies
// near a rounding tie or far from 1:
//
//   round_to_12_digits(0.1 + 0.2) == 0.3
//
// Nothing if the reading of the twelve digits fails, which it never does for a finite double.
#include <optional>

namespace ov {

std::optional<double> round_to_12_digits(double x);

}  // namespace ov
