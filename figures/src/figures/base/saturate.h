#pragma once
// Conversions from double to integers that never overflow: a value beyond the range gives the
// nearest end of it and NaN gives 0. A plain cast of such a value is undefined behaviour, and the
// figure arithmetic meets them (an infinite range width, a logarithm of 0).
#include <cmath>
#include <cstdint>
#include <limits>

namespace ov::figures {

template <class Int>
Int saturating_cast(double x) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(x)) return 0;
    // The range ends as doubles: the lower one is exact (0 or a power of two), the upper one
    // rounds up to a power of two, so ">=" catches every value that does not fit.
    if (x <= static_cast<double>(Limits::min())) return Limits::min();
    if (x >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Int>(x);
}

// Rounded to the nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
inline std::int64_t round_to_int64(double x) {
    return saturating_cast<std::int64_t>(std::round(x));
}

// a + b, or the largest value when that overflows.
inline std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
    std::uint64_t sum;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<std::uint64_t>::max() : sum;
}

}  // namespace ov::figures
