#pragma once
// The line chart of the sweep figures: curves over one input with gaps where a point is missing,
// optional bands shaded by a category, the user's point marked and labelled, axes, titles, the
// note line and, with several series, a legend.
//
// The x axis is logarithmic when asked and 0 < x_lo < x_hi; a degenerate x range is widened, and
// a discrete or single-valued x range padded. The y axis is logarithmic when every value is
// positive and they span more than a factor of 1000; otherwise linear with 6 % margins, where far
// outliers (beyond 8 times the 10 %..90 % spread, with at least 10 values) are cut off but the
// marker is always kept inside. Curves are drawn inside a clip path whose id is the token CLIPID,
// which the figure document replaces.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "figures/svg/path_points.h"

namespace ov::figures {

struct LineSeries {
    std::string name;
    std::vector<MaybePoint> points;
};

// One sample of the shading under a line chart, in x order; consecutive samples with the same
// label form one band.
struct BandSample {
    double x = 0.0;
    std::optional<std::string> label;
};

struct LineChartArgs {
    std::vector<LineSeries> series;
    std::vector<BandSample> bands;
    double x_lo = 0.0;
    double x_hi = 1.0;
    std::string x_title;
    std::string y_title;
    std::optional<PlotPoint> marker;
    std::string marker_label;
    std::string note;
    bool discrete_x = false;
    bool log_x = false;
};

std::string line_chart(const LineChartArgs& chart);

}  // namespace ov::figures
