#include "num/log10_split.h"

#include <limits>

namespace ov {
namespace {

constexpr double kLog10Of2High = 0.30102999566361177;  // low mantissa bits zero: E * it is exact
constexpr double kLog10Of2Low = 3.694239077158931e-13;
constexpr double kInvLn10 = 0.4342944819032518;

}  // namespace

Log10Parts log10_split_parts(double x) {
    if (x == 0) return {-std::numeric_limits<double>::infinity(), 0.0};
    if (std::signbit(x)) return {std::numeric_limits<double>::quiet_NaN(), 0.0};
    if (!std::isfinite(x)) return {x + x, 0.0};

    int scale = 0;
    if (std::fpclassify(x) == FP_SUBNORMAL) {
        x *= 0x1p54;
        scale = 54;
    }
    // m in [1, 2) for a binary exponent >= 0, in [0.5, 1) (exponent raised by one) below.
    int e = std::ilogb(x);
    if (e < 0) ++e;
    const double m = std::scalbn(x, -e);
    const double y = static_cast<double>(e - scale);
    const double low = std::log(m) * kInvLn10 + y * kLog10Of2Low;
    return {y * kLog10Of2High + low, low};
}

double log10_split(double x) {
    return log10_split_parts(x).value;
}

}  // namespace ov
