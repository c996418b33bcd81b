#include "pyfmt/round_12_digits.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "num/exact_powers_of_ten.h"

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
    const double a = std::fabs(x);
    if (!(a >= std::numeric_limits<double>::min())) return std::nullopt;
    // The scale that brings a to twelve whole digits, or one below it.
    int scale = decimal_exponent_at_most(a) - 11;
    if (scale < -kMaxExactPowerOfTen || scale > kMaxExactPowerOfTen) return std::nullopt;
    double digits = times_power_of_ten(a, -scale);
    if (digits >= 1e12) {
        if (++scale > kMaxExactPowerOfTen) return std::nullopt;
        digits = times_power_of_ten(a, -scale);
    }
    if (!(digits >= 1e11 && digits < 1e12)) return std::nullopt;
    if (std::fabs(digits - std::floor(digits) - 0.5) < 1e-3) return std::nullopt;
    const double whole = std::nearbyint(digits);
    const double rounded = times_power_of_ten(whole, scale);
    return std::signbit(x) ? -rounded : rounded;
}

}  // namespace

std::optional<double> round_to_12_digits(double x) {
    if (const std::optional<double> rounded = round_to_12_digits_by_scaling(x)) return rounded;
    return round_to_12_digits_by_text(x);
}

}  // namespace ov
