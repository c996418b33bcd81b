/*
 * Fits an x and y axis pair with one data unit the same length in both directions. It takes the
 * larger span of the two value lists, centres each range on its midpoint, and scales the x
 * half-range by the plot's width-to-height ratio. Each range is then widened if it came out empty
 * or infinite.
 */
#include "figures/svg/equal_scale_frame.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ov::figures {
namespace {

struct Extent {
    double lo = 0.0;
    double hi = 0.0;
};

// NaN comparisons are always false, so NaNs never move the bounds. An empty or all-NaN list leaves
// lo above hi and gives the extent 0 to 0.
Extent extent_of(const std::vector<double>& values) {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();
    for (double v : values) {
        if (v < lo) lo = v;
        if (v > hi) hi = v;
    }
    if (lo > hi) return {};
    return {lo, hi};
}

void widen_if_degenerate(double& lo, double& hi) {
    if (lo < hi && std::isfinite(hi - lo)) return;
    const double d = lo == 0.0 ? 1.0 : 0.1 * std::fabs(lo);
    lo -= d;
    hi += d;
}

}  // namespace

std::pair<PlotAxis, PlotAxis> equal_scale_frame(const std::vector<double>& xs,
                                                const std::vector<double>& ys) {
    const Extent x = extent_of(xs);
    const Extent y = extent_of(ys);
    // The 1e-300 floor keeps s positive when every point coincides.
    const double s = std::max({x.hi - x.lo, y.hi - y.lo, 1e-300});
    const double cx = (x.lo + x.hi) / 2.0;
    const double cy = (y.lo + y.hi) / 2.0;
    // For example, xs 0 to 10 and ys 0 to 2 give s 10 and hy 5.8. That makes y run from -4.8 to
    // 6.8, hx about 10.11, and x run from about -5.11 to 15.11.
    const double hy = 0.58 * s;
    const double hx = hy * kPlotWidth / kPlotHeight;
    double xlo = cx - hx;
    double xhi = cx + hx;
    double ylo = cy - hy;
    double yhi = cy + hy;
    // With very large or very small coordinates, the centre plus and minus the half-range can
    // round to one value or overflow. This step widens such ranges.
    widen_if_degenerate(xlo, xhi);
    widen_if_degenerate(ylo, yhi);
    return {x_axis(xlo, xhi), y_axis(ylo, yhi)};
}

}  // namespace ov::figures
