#pragma once
// Powers of ten up to 10^22 are exact doubles, and so is every whole number below 2^53: one
// multiplication or division of the two is correctly rounded. That reads a decimal of at most 15
// digits exactly, as from_chars would, and scales a double to a chosen number of whole digits with
// a single rounding.
#include <bit>
#include <cstdint>

namespace ov {

inline constexpr int kMaxExactPowerOfTen = 22;

// value × 10^power by one correctly rounded operation; |power| <= kMaxExactPowerOfTen.
inline double times_power_of_ten(double value, int power) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    return power >= 0 ? value * kPowers[power] : value / kPowers[-power];
}

// floor(log10 a) or one below it, for a normal positive double a: its binary exponent times
// log10 2 in fixed point.
inline int decimal_exponent_at_most(double a) {
    const int binary_exponent = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023;
    return (binary_exponent * 78913) >> 18;
}

}  // namespace ov
