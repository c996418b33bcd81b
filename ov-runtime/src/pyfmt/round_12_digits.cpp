#include "pyfmt/round_12_digits.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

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

// The same double by scaling x into [10^11, 10^12) with one multiplication or division by an exact
// power of ten up to 10^22 and rounding to a whole number there. The scaled value is within 2^-13
// of the exact one, so unless its fraction lies near one half, the nearest whole number D is the
// twelve correctly rounded digits; D is below 2^53, so D times the power of ten reads back
// correctly rounded by one more operation, as float() reads the formatted text. Nothing near a
// tie, or outside the range where the powers are exact.
std::optional<double> round_to_12_digits_by_scaling(double x) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double a = std::fabs(x);
    if (!(a >= std::numeric_limits<double>::min())) return std::nullopt;
    // floor(log2 a * log10 2) - 11: the scale that brings a to twelve digits, or one below it.
    const int binary_exponent = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023;
    int scale = ((binary_exponent * 78913) >> 18) - 11;
    auto scaled = [a](int s) { return s >= 0 ? a / kPowersOfTen[s] : a * kPowersOfTen[-s]; };
    if (scale < -22 || scale > 22) return std::nullopt;
    double digits = scaled(scale);
    if (digits >= 1e12) {
        if (++scale > 22) return std::nullopt;
        digits = scaled(scale);
    }
    if (!(digits >= 1e11 && digits < 1e12)) return std::nullopt;
    if (std::fabs(digits - std::floor(digits) - 0.5) < 1e-3) return std::nullopt;
    const double whole = std::nearbyint(digits);
    const double rounded = scale >= 0 ? whole * kPowersOfTen[scale] : whole / kPowersOfTen[-scale];
    return std::signbit(x) ? -rounded : rounded;
}

}  // namespace

std::optional<double> round_to_12_digits(double x) {
    if (const std::optional<double> rounded = round_to_12_digits_by_scaling(x)) return rounded;
    return round_to_12_digits_by_text(x);
}

}  // namespace ov
