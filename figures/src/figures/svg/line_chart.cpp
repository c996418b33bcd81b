/*
 * Builds the line chart SVG in drawing order. Shading bands come first so they sit behind, then
 * the frame with axes and titles, then the clipped curves and dots, the legend, and last the
 * marker so it stays on top. The x axis comes from the given range alone. The y axis comes from
 * every present point plus the marker. With no y values at all, the frame gets no y axis and the
 * curves, legend and marker are skipped.
 */
#include "figures/svg/line_chart.h"

#include <algorithm>
#include <cmath>

#include "figures/base/label_text.h"
#include "figures/base/number_text.h"
#include "figures/base/stable_order.h"
#include "figures/svg/axes_frame.h"
#include "figures/svg/legend.h"
#include "figures/svg/series_classes.h"
#include "figures/svg/xml_escape.h"

namespace ov::figures {
namespace {

PlotAxis chart_x_axis(const LineChartArgs& c) {
    // A logarithmic request only holds when both ends are positive and ordered; otherwise the axis
    // falls through to the linear path below.
    const bool log = c.x_lo > 0.0 && c.log_x && c.x_hi > c.x_lo;
    const bool pad = c.x_lo == c.x_hi || c.discrete_x;
    double lo = c.x_lo;
    double hi = c.x_hi;
    if (log) {
        if (pad) {
            // Log padding is a factor of 1.3 on each side. For example, a single value 10 gives
            // the range 7.69 to 13.
            lo /= 1.3;
            hi *= 1.3;
        }
        return x_axis(lo, hi, true);
    }
    // An empty, reversed or non-finite span is widened by a tenth of |x_lo|, or by 1 when x_lo is
    // 0. For example, 5..5 becomes 4.5..5.5.
    if (!(lo < hi) || !std::isfinite(hi - lo)) {
        const double d = c.x_lo == 0.0 ? 1.0 : std::fabs(c.x_lo) * 0.1;
        lo -= d;
        hi += d;
    }
    // The padding is 6 % of the span on each side. For example, 4.5..5.5 gets a margin of 0.06 and
    // becomes 4.44..5.56.
    if (pad) {
        const double margin = 0.06 * (hi - lo);
        lo -= margin;
        hi += margin;
    }
    return x_axis(lo, hi, false);
}

// The y values in chart order: every present point of every series, then the marker.
std::vector<double> y_values(const LineChartArgs& c) {
    std::vector<double> ys;
    for (const LineSeries& s : c.series) {
        for (const MaybePoint& p : s.points) {
            if (p) ys.push_back(p->y);
        }
    }
    if (c.marker) ys.push_back(c.marker->y);
    return ys;
}

std::optional<PlotAxis> chart_y_axis(const LineChartArgs& c) {
    const std::vector<double> ys = y_values(c);
    if (ys.empty()) return std::nullopt;
    // NAN marks min and max as not yet set; NaN values are skipped so they never become a limit.
    double min = NAN;
    double max = NAN;
    for (double y : ys) {
        if (std::isnan(y)) continue;
        if (std::isnan(min) || y < min) min = y;
        if (std::isnan(max) || y > max) max = y;
    }
    if (std::isnan(min)) min = max = 0.0;  // only NaN values: an arbitrary unit range
    // Since min is the smallest value, min > 0 means every non-NaN value is positive. For example,
    // 0.5..1000 has a ratio of 2000 and gives a log axis from 0.385 to 1300.
    if (min > 0.0 && max / min > 1000.0) return y_axis(min / 1.3, max * 1.3, true);
    if (ys.size() >= 10) {
        std::vector<double> sorted = ys;
        sort_numbers(sorted);
        // These quantiles are taken by index. With 20 values, q10 is sorted[2] and q90 is
        // sorted[18].
        const double q10 = sorted[ys.size() / 10];
        const double q90 = sorted[9 * ys.size() / 10];
        // Trimming cuts each end to at most one 10 %..90 % spread beyond q10 or q90, but never
        // widens past the data. For example, with q10 0, q90 1 and max 100, max becomes 2.
        if (q90 > q10 && max - min > 8.0 * (q90 - q10)) {
            min = std::max(min, q10 - (q90 - q10));
            max = std::min(max, q90 + (q90 - q10));
            // The marker is merged back in after trimming, so a trimmed axis still shows it.
            if (c.marker && !std::isnan(c.marker->y)) {
                min = std::min(min, c.marker->y);
                max = std::max(max, c.marker->y);
            }
        }
    }
    // A single value or a non-finite span is widened like the x axis; for example, 0..0 becomes
    // -1..1 before the 6 % margin.
    if (!(min < max) || !std::isfinite(max - min)) {
        const double d = min == 0.0 ? 1.0 : std::fabs(min) * 0.1;
        min -= d;
        max += d;
    }
    const double margin = 0.06 * (max - min);
    return y_axis(min - margin, max + margin, false);
}

// Consecutive samples with equal labels merge into one band. Each band reaches halfway to the
// neighbouring samples, while the first and last samples end at their own x. A band takes its
// shade from the order in which its label first appeared. Up to four distinct labels get a swatch
// legend at x 104, stacked upward so the last row sits at y 270.
void shading_bands(std::string& out, const std::vector<BandSample>& bands, const PlotAxis& x) {
    std::vector<std::string> labels;  // distinct, in order of first appearance
    auto number_of = [&labels](const std::string& label) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (labels[i] == label) return i;
        }
        labels.push_back(label);
        return labels.size() - 1;
    };
    const std::size_t n = bands.size();
    for (std::size_t i = 0; i < n;) {
        // An unlabelled sample draws nothing and leaves a gap between bands.
        if (!bands[i].label) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j + 1 < n && bands[j + 1].label && *bands[j + 1].label == *bands[i].label) ++j;
        const std::size_t number = number_of(*bands[i].label);
        // For example, samples at x 0, 1 and 2 labelled A, A and B give band A from 0 to 1.5 and
        // band B from 1.5 to 2.
        const double start = i == 0 ? bands[i].x : (bands[i - 1].x + bands[i].x) / 2.0;
        const double end = j + 1 == n ? bands[j].x : (bands[j].x + bands[j + 1].x) / 2.0;
        // Bands are clamped to the plot area, and one falling wholly outside it is dropped by the
        // x1 > x0 test.
        const double x0 = std::max(x.map(start), kPlotLeft);
        const double x1 = std::min(x.map(end), kPlotRight);
        if (x1 > x0) {
            out += R"(<rect class=")" + std::string(shade_class(number)) + R"(" x=")" +
                   one_decimal(x0) + R"(" y="44" width=")" + one_decimal(x1 - x0) +
                   R"(" height="234"/>)";
        }
        i = j + 1;
    }
    const std::size_t m = std::min<std::size_t>(labels.size(), 4);
    // The first legend row is placed so the last lands at 270. For example, 3 labels sit at y 238,
    // 254 and 270.
    double y = 270.0 - 16.0 * (static_cast<double>(m) - 1.0);
    for (std::size_t k = 0; k < m; ++k, y += 16.0) {
        out += R"(<rect class=")" + std::string(shade_class(k)) + R"(" x="104" y=")" +
               one_decimal(y - 9.0) +
               R"(" width="12" height="10"/><text class="ovp-lt" x="120" y=")" + one_decimal(y) +
               R"(">)";
        append_xml_escaped(out, truncate_chars(labels[k], 40));
        out += "</text>";
    }
}

// Every curve and dot is drawn inside one clip group the size of the plot area. A series gets dots
// only when x is discrete or it has fewer than 13 present points. With discrete x, only its first
// 64 present points get dots.
void curves(std::string& out, const LineChartArgs& c, const PlotAxis& x, const PlotAxis& y) {
    out +=
        R"x(<clipPath id="CLIPID"><rect x="96" y="44" width="408" height="234"/></clipPath><g clip-path="url(#CLIPID)">)x";
    for (std::size_t i = 0; i < c.series.size(); ++i) {
        const LineSeries& s = c.series[i];
        const std::string d = path_points(s.points, x, y);
        if (!d.empty())
            out += R"(<path class=")" + std::string(curve_class(i)) + R"(" d=")" + d + R"("/>)";
        std::size_t present = 0;
        for (const MaybePoint& p : s.points) present += p ? 1 : 0;
        if (!c.discrete_x && present >= 13) continue;
        std::size_t counted = 0;
        for (const MaybePoint& p : s.points) {
            if (!p) continue;
            // The count includes present points that are later skipped by the log or finiteness
            // tests.
            if (c.discrete_x && counted++ >= 64) break;
            if (y.log && !(p->y > 0.0)) continue;
            const double px = x.map(p->x);
            const double py = y.map(p->y);
            if (!std::isfinite(px) || !std::isfinite(py)) continue;
            out += R"(<circle class=")" + std::string(dot_class(i)) + R"(" cx=")" +
                   one_decimal(px) + R"(" cy=")" + one_decimal(py) + R"(" r="3"/>)";
        }
    }
    out += "</g>";
}

// The label goes right of the point if it fits, else left, else centred near x 300 and kept inside
// the plot. Width is estimated at 9 per character. The text sits 10 above the point, or 22 below
// it when the point is within 30 of the plot top.
void marker(std::string& out, const LineChartArgs& c, const PlotAxis& x, const PlotAxis& y) {
    if (!c.marker || (y.log && !(c.marker->y > 0.0))) return;
    const double px = x.map(c.marker->x);
    const double py = y.map(c.marker->y);
    const std::string label = truncate_chars(c.marker_label, 40);
    const double w = static_cast<double>(count_chars(label)) * 9.0;
    double tx;
    const char* anchor;
    if (px + 10.0 + w <= kPlotRight) {
        tx = px + 10.0;
        anchor = "start";
    } else if (px - 10.0 - w >= kPlotLeft) {
        tx = px - 10.0;
        anchor = "end";
    } else {
        // Labels of at most 40 characters always fit between the two limits.
        tx = std::max(kPlotLeft + w / 2.0, std::min(300.0, kPlotRight - w / 2.0));
        anchor = "middle";
    }
    const double ty = py < 74.0 ? py + 22.0 : py - 10.0;
    out += R"(<circle class="ovp-m" cx=")" + one_decimal(px) + R"(" cy=")" + one_decimal(py) +
           R"(" r="6"/><text class="ovp-mt" x=")" + one_decimal(tx) + R"(" y=")" + one_decimal(ty) +
           R"(" text-anchor=")" + anchor + R"(">)";
    append_xml_escaped(out, label);
    out += "</text>";
}

}  // namespace

std::string line_chart(const LineChartArgs& c) {
    std::string out;
    const PlotAxis x = chart_x_axis(c);
    const std::optional<PlotAxis> y = chart_y_axis(c);
    if (!c.bands.empty()) shading_bands(out, c.bands, x);
    axes_frame(out, x, y, c.x_title, c.y_title, c.note);
    if (!y) return out;
    curves(out, c, x, *y);
    // A single series gets no legend. Otherwise each series gets the bar swatch with its own
    // index, so the colours follow the same mod-4 cycle as the curves.
    if (c.series.size() > 1) {
        std::vector<LegendItem> items;
        for (std::size_t i = 0; i < c.series.size(); ++i)
            items.push_back({c.series[i].name, bar_class(i)});
        legend_entry(out, items);
    }
    marker(out, c, x, *y);
    return out;
}

}  // namespace ov::figures
