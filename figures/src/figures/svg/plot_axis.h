#pragma once
// One axis of a plot and where its values land in the 520 x 340 user space of a figure. The plot
// area spans x 96 to 504 and y 278 (bottom) to 44 (top).
#include <cmath>

namespace ov::figures {

inline constexpr double kPlotLeft = 96.0;
inline constexpr double kPlotRight = 504.0;
inline constexpr double kPlotTop = 44.0;
inline constexpr double kPlotBottom = 278.0;
inline constexpr double kPlotWidth = 408.0;
inline constexpr double kPlotHeight = 234.0;

struct PlotAxis {
    double lo = 0.0;
    double hi = 1.0;
    double pixel_lo = kPlotLeft;
    double pixel_hi = kPlotRight;
    bool log = false;

    // Not clamped: a value outside [lo, hi] lands outside the plot area.
    double map(double v) const {
        const double t = log ? (std::log10(v) - std::log10(lo)) / (std::log10(hi) - std::log10(lo))
                             : (v - lo) / (hi - lo);
        return t * (pixel_hi - pixel_lo) + pixel_lo;
    }
};

inline PlotAxis x_axis(double lo, double hi, bool log = false) {
    return {lo, hi, kPlotLeft, kPlotRight, log};
}
inline PlotAxis y_axis(double lo, double hi, bool log = false) {
    return {lo, hi, kPlotBottom, kPlotTop, log};
}

}  // namespace ov::figures
