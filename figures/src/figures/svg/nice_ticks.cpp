/*
 * Chooses tick values for an axis. The linear branch rounds a fifth of the span to a step of 1, 2
 * or 5 times a power of ten and steps from the first multiple at or above lo. The log branch lists
 * powers of ten with a stride.
 */
#include "figures/svg/nice_ticks.h"

#include <cmath>
#include <cstdint>

#include "figures/base/saturate.h"

namespace ov::figures {
namespace {

std::vector<double> linear_ticks(double lo, double hi) {
    const double span = hi - lo;
    if (!(span > 0.0) || !std::isfinite(span)) return {lo};
    const double raw = span / 5.0;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double m = raw / magnitude;
    // Here m lies in [1, 10). For example, a span of 21.1 gives raw 4.22, magnitude 1 and m 4.22,
    // so the step is 5.
    const double nice = m < 1.5 ? 1.0 : m < 3.0 ? 2.0 : m < 7.0 ? 5.0 : 10.0;
    const double step = magnitude * nice;
    // eps keeps hi as a tick despite rounding in the repeated additions, and snaps a near-zero sum
    // such as 1e-17 to an exact 0.
    const double eps = step * 1e-9;
    std::vector<double> ticks;
    for (double t = std::ceil(lo / step) * step; t <= hi + eps && ticks.size() < 12; t += step) {
        ticks.push_back(std::fabs(t) < eps ? 0.0 : t);
    }
    return ticks;
}

std::vector<double> log_ticks(double lo, double hi) {
    const std::int64_t a = saturating_cast<std::int32_t>(std::ceil(std::log10(lo)));
    const std::int64_t b = saturating_cast<std::int32_t>(std::floor(std::log10(hi)));
    if (b < a) return {lo * std::sqrt(hi / lo)};
    std::int64_t n = b - a + 1;
    if (n < 2) n = 1;
    // The stride is k = ceil(n / 6). For example, 1..1e6 gives a = 0, b = 6, n = 7 and k = 2, so
    // the ticks are 1, 100, 1e4 and 1e6.
    const std::int64_t k = std::max<std::int64_t>((n + 5) / 6, 1);
    std::vector<double> ticks;
    for (std::int64_t e = a; e <= b && ticks.size() < 6; e += k) {
        ticks.push_back(std::pow(10.0, static_cast<double>(e)));
    }
    return ticks;
}

}  // namespace

std::vector<double> nice_ticks(const PlotAxis& axis) {
    return axis.log ? log_ticks(axis.lo, axis.hi) : linear_ticks(axis.lo, axis.hi);
}

}  // namespace ov::figures
