#pragma once
// Base-10 logarithm by splitting off the binary exponent, with log10(2) in two parts so that
// the exponent's share is exact; the formula path and math.log10 both use it.
//
//   log10_split(1000.0) == 3.0    log10_split(0.0) == -inf    log10_split(-1.0) is NaN
#include <cmath>

namespace ov {

struct Log10Parts {
    double value;  // the logarithm
    double low;    // its low-order part: ln(m) / ln(10) + E * (low bits of log10(2))
};

double log10_split(double x);
Log10Parts log10_split_parts(double x);

}  // namespace ov
