#include "pyfmt/round_12_digits.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "num/shortest_digits.h"

namespace ov {
namespace {

// float(format(x, ".12g")) for a finite, non-zero double: the same twelve correctly rounded
// digits, written in scientific form and read back. Nothing if the reading fails, which twelve
// digits of a finite double never make it do.
std::optional<double> round_to_12_digits_by_text(double x) {
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, 11);
    double rounded = 0.0;
    const auto read = std::from_chars(text, written.ptr, rounded);
    if (read.ec != std::errc() || read.ptr != written.ptr) return std::nullopt;
    return rounded;
}

// The same double from the shortest digits of x, for a normal x whose rounded digits read back by
// one exact multiplication or division. The shortest digits S lie in the interval of reals that
// read back as x, so no rounding boundary of the twelve-digit grid (a 13-digit decimal ending in
// 5) lies between x and S unless S has 13 digits and ends in that 5: such a boundary would be a
// shorter, or an as short and nearer, text of x. Twelve digits or fewer are x itself, since the
// interval of a normal double is far narrower than the grid's step. Otherwise rounding S to twelve
// digits rounds x, and those digits, an integer below 2^53 times a power of ten up to 10^22, read
// back correctly rounded by one operation. Nothing when it does not apply.
std::optional<double> round_to_12_digits_from_shortest(double x) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (!(std::fabs(x) >= std::numeric_limits<double>::min())) return std::nullopt;
    const ShortestDigits d = shortest_digits(x);
    if (d.count <= 12) return x;
    if (d.count == 13 && d.digits[12] == '5') return std::nullopt;
    std::uint64_t digits = 0;
    for (int i = 0; i < 12; ++i) digits = digits * 10 + static_cast<unsigned>(d.digits[i] - '0');
    if (d.digits[12] >= '5') ++digits;  // a 5 here has more digits after it: above the tie
    const int scale = d.exponent - 11;  // the value is digits times ten to the scale
    if (scale < -22 || scale > 22) return std::nullopt;
    const double whole = static_cast<double>(digits);
    const double rounded = scale >= 0 ? whole * kPowersOfTen[scale] : whole / kPowersOfTen[-scale];
    return std::signbit(x) ? -rounded : rounded;
}

}  // namespace

std::optional<double> round_to_12_digits(double x) {
    if (const std::optional<double> rounded = round_to_12_digits_from_shortest(x)) return rounded;
    return round_to_12_digits_by_text(x);
}

}  // namespace ov
