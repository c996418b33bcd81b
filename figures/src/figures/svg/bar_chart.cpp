/*
 * Draws a grouped bar chart as SVG. A value axis is fitted to every non-missing value, the shared
 * frame is drawn without an x axis, and each group then gets its bars, optional value labels and
 * an optional group label. With more than one series, a legend of the series classes follows.
 */
#include "figures/svg/bar_chart.h"

#include <algorithm>
#include <cmath>

#include "figures/base/label_text.h"
#include "figures/base/number_text.h"
#include "figures/svg/axes_frame.h"
#include "figures/svg/legend.h"
#include "figures/svg/plot_axis.h"
#include "figures/svg/series_classes.h"
#include "figures/svg/xml_escape.h"
#include "num/format_number.h"

namespace ov::figures {
namespace {

// NaNs are skipped, and with none left the range falls back to 0. Otherwise zero is pulled into
// the range and 6% padding is added. For example, values 2 and 5 give an axis from -0.3 to 5.3.
PlotAxis value_axis(const std::vector<double>& values) {
    double min = NAN;
    double max = NAN;
    for (double v : values) {
        if (std::isnan(v)) continue;
        if (std::isnan(min) || v < min) min = v;
        if (std::isnan(max) || v > max) max = v;
    }
    if (std::isnan(min)) min = max = 0.0;
    // The logarithmic case pads by a factor of 1.3 on each side instead of a linear margin.
    if (min > 0.0 && max / min > 1e4) return y_axis(min / 1.3, max * 1.3, true);
    double lo = std::min(min, 0.0);
    double hi = std::max(max, 0.0);
    // This catches a zero-width range, or an overflowing one, and widens it so the axis never has
    // zero span.
    if (!(hi > lo) || std::isinf(hi - lo)) {
        const double d = lo == 0.0 ? 1.0 : std::fabs(lo) * 0.1;
        lo -= d;
        hi += d;
    }
    const double margin = 0.06 * (hi - lo);
    return y_axis(lo - margin, hi + margin, false);
}

bool is_highlighted(const BarChartArgs& c, std::size_t g) {
    return std::find(c.highlighted.begin(), c.highlighted.end(), g) != c.highlighted.end();
}

}  // namespace

std::string bar_chart(const BarChartArgs& c) {
    std::vector<double> values;
    for (const BarSeries& s : c.series) {
        for (const std::optional<double>& v : s.values) {
            if (v) values.push_back(*v);
        }
    }
    if (c.group_labels.empty() || values.empty()) return {};
    const PlotAxis y = value_axis(values);
    std::string out;
    axes_frame(out, std::nullopt, y, c.x_title, c.y_title, c.note);

    const std::size_t groups = c.group_labels.size();
    const double g_count = static_cast<double>(groups);
    const double s = static_cast<double>(std::max<std::size_t>(c.series.size(), 1));
    const double slot = kPlotWidth / g_count;
    // Bars fill 78% of a slot, shared among the series and capped at 60. For example, with 3
    // groups and 2 series, the slot is 136 wide and each bar is 53.04 wide.
    const double w = std::min(0.78 * slot / s, 60.0);
    // On a log axis zero cannot be mapped, so bars rise from the plot bottom.
    const double base = y.log ? kPlotBottom : y.map(0.0);
    // This is a ceiling division, so at most 14 labels show. For example, 30 groups give a step of
    // 3 and labels at 0, 3, …, 27.
    const std::size_t label_step = std::max<std::size_t>((groups + 13) / 14, 1);
    const std::size_t label_chars = groups < 9 ? 12 : 6;
    const bool value_labels = s * g_count <= 16.0;
    const bool single_highlighted = c.series.size() < 2 && !c.highlighted.empty();

    for (std::size_t g = 0; g < groups; ++g) {
        const double cx = (static_cast<double>(g) + 0.5) * slot + kPlotLeft;
        for (std::size_t i = 0; i < c.series.size(); ++i) {
            const std::vector<std::optional<double>>& vs = c.series[i].values;
            if (g >= vs.size() || !vs[g] || std::isnan(*vs[g])) continue;
            const double v = *vs[g];
            // Zero or negative values cannot be shown on a log axis and are left out.
            if (y.log && !(v > 0.0)) continue;
            // The series bars sit side by side, centred together on the group centre.
            const double x = cx - s * w / 2.0 + static_cast<double>(i) * w;
            const double py = y.map(v);
            const double top = std::min(py, base);
            // A minimum height of 0.5 keeps a zero bar visible as a thin line.
            const double h = std::max(std::fabs(py - base), 0.5);
            const char* cls =
                single_highlighted ? (is_highlighted(c, g) ? "ovp-b" : "ovp-b4") : bar_class(i);
            out += R"(<rect class=")" + std::string(cls) + R"(" x=")" + one_decimal(x) +
                   R"(" y=")" + one_decimal(top) + R"(" width=")" +
                   one_decimal(std::max(w - 1.0, 1.0)) + R"(" height=")" + one_decimal(h) +
                   R"("/>)";
            if (value_labels) {
                // Labels go above bars that rise and below bars that hang down. The lower bound of
                // 55 keeps a label from rising into the note line.
                double ly = y.log || v >= 0.0 ? top - 4.0 : top + std::fabs(py - base) + 13.0;
                ly = std::max(ly, 55.0);
                out += R"(<text class="ovp-bt" x=")" + one_decimal(x + w / 2.0) + R"(" y=")" +
                       one_decimal(ly) + R"(" text-anchor="middle">)";
                append_xml_escaped(out, format_number(v, 4));
                out += "</text>";
            }
        }
        if (g % label_step == 0) {
            out += R"(<text class="ovp-t" x=")" + one_decimal(cx) +
                   R"(" y="298" text-anchor="middle">)";
            append_xml_escaped(out, truncate_chars(c.group_labels[g], label_chars));
            out += "</text>";
        }
    }
    if (c.series.size() > 1) {
        std::vector<LegendItem> items;
        for (std::size_t i = 0; i < c.series.size(); ++i)
            items.push_back({c.series[i].name, bar_class(i)});
        legend_entry(out, items);
    }
    return out;
}

}  // namespace ov::figures
