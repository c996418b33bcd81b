/*
 * Charts computed numeric lists. numeric_lists collects every list value of 2 to 400 finite
 * numbers. series_figure then looks for a list to use as x, with at least four strictly increasing
 * entries, and up to three other lists of the same length with a fractional entry, and plots them
 * against it with xy_plot. Failing that, every_entry charts the first list and its companions, as
 * bars for up to 40 entries and as a line beyond that.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "figures/base/label_text.h"
#include "figures/base/number_text.h"
#include "figures/kinds/answer_structure_figures.h"
#include "figures/kinds/value_figures.h"
#include "figures/svg/axes_frame.h"
#include "figures/svg/bar_chart.h"
#include "figures/svg/legend.h"
#include "figures/svg/line_chart.h"
#include "figures/svg/path_points.h"
#include "figures/svg/series_classes.h"
#include "figures/value_support.h"
#include "num/format_number.h"
#include "text/join.h"

namespace ov::figures {
namespace {

constexpr std::size_t kMostEntries = 400;
constexpr std::size_t kFewestXEntries = 4;
constexpr std::size_t kMostYLists = 3;
constexpr std::size_t kMostStemPoints = 40;
constexpr std::size_t kMostDots = 200;
constexpr std::size_t kMostBars = 40;
// Only the first eight entries of the first list are quoted in the caption, followed by "..." when
// there are more.
constexpr std::size_t kQuotedEntries = 8;

// Every list value of 2 to 400 finite numbers, in answer order.
std::vector<NumericList> numeric_lists(const ComputedValues& values) {
    std::vector<NumericList> lists;
    for (const ComputedValue& v : values) {
        if (!v.value.is_array() || v.value.size() < 2 || v.value.size() > kMostEntries) continue;
        if (std::optional<std::vector<double>> numbers = finite_numbers(v.value.as_array()))
            lists.emplace_back(v, std::move(*numbers));
    }
    return lists;
}

bool strictly_increasing(const std::vector<double>& xs) {
    for (std::size_t i = 1; i < xs.size(); ++i) {
        // Equal neighbours fail, so a list with a repeated value is never used as x.
        if (!(xs[i] > xs[i - 1])) return false;
    }
    return true;
}

bool has_fraction(const std::vector<double>& ys) {
    // Flags any non-whole entry, e.g. 2.5 - 2 = 0.5. Lists of whole numbers only are never plotted
    // as y against another list.
    return std::any_of(ys.begin(), ys.end(), [](double v) { return v - std::trunc(v) != 0.0; });
}

// Widened when empty or not finite, then 6 % of its width added on each side.
std::pair<double, double> prepared_range(double lo, double hi) {
    // A zero-width or non-finite span is widened by 1 on each side when lo is 0, otherwise by 10 %
    // of |lo|. For example, 50 to 50 becomes 45 to 55, and the margin of 0.6 then gives 44.4 to
    // 55.6.
    if (!(lo < hi) || !std::isfinite(hi - lo)) {
        const double d = lo == 0.0 ? 1.0 : 0.1 * std::fabs(lo);
        lo -= d;
        hi += d;
    }
    const double margin = 0.06 * (hi - lo);
    return {lo - margin, hi + margin};
}

std::string whole_label(const ComputedValues& values, const std::string& name) {
    return curve_label(values, CurveRef::whole(name));
}

std::optional<FigureBody> xy_plot(const FigureContext& context, const NumericList& x,
                                  const std::vector<const NumericList*>& ys) {
    // The y range starts at 0, so zero is always inside the frame and each stem can start from it.
    double y_lo = 0.0;
    double y_hi = 0.0;
    for (const NumericList* list : ys) {
        for (double v : list->second) {
            y_lo = std::min(y_lo, v);
            y_hi = std::max(y_hi, v);
        }
    }
    // Only the first and last entries are used for the x range, which is enough because x is
    // strictly increasing.
    const auto [xa, xb] = prepared_range(x.second.front(), x.second.back());
    const auto [ya, yb] = prepared_range(y_lo, y_hi);
    const PlotAxis x_ax = x_axis(xa, xb);
    const PlotAxis y_ax = y_axis(ya, yb);
    const std::string x_title = whole_label(context.values, x.first.name);
    const std::string y_title =
        ys.size() == 1 ? whole_label(context.values, ys.front()->first.name) : "Value";

    std::string out;
    axes_frame(out, x_ax, y_ax, x_title, y_title, context.answer_line);
    // Pixel position of y = 0, where every stem begins.
    const std::string y0 = one_decimal(y_ax.map(0.0));
    std::vector<LegendItem> legend;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < ys.size(); ++i) {
        const std::vector<double>& values = ys[i]->second;
        std::vector<MaybePoint> points;
        for (std::size_t k = 0; k < values.size(); ++k)
            points.push_back(PlotPoint{x.second[k], values[k]});
        out += R"(<path class=")" + std::string(curve_class(i)) + R"(" d=")" +
               path_points(points, x_ax, y_ax) + R"("/>)";
        for (std::size_t k = 0; k < points.size() && k < kMostDots; ++k) {
            const std::string px = one_decimal(x_ax.map(points[k]->x));
            const std::string py = one_decimal(y_ax.map(points[k]->y));
            // Stems are drawn only for lists of 40 points or fewer, and dots stop after the first
            // 200.
            if (points.size() <= kMostStemPoints) {
                out += R"(<line class="ovp-g" x1=")" + px + R"(" y1=")" + y0 + R"(" x2=")" + px +
                       R"(" y2=")" + py + R"("/>)";
            }
            out += R"(<circle class=")" + std::string(dot_class(i)) + R"(" cx=")" + px +
                   R"(" cy=")" + py + R"(" r="3.5"/>)";
        }
        // Legend entries use the bar class with the same index as the curve; the legend is drawn
        // only for two or more lists.
        legend.push_back({ys[i]->first.name, bar_class(i)});
        names.push_back(ys[i]->first.name);
    }
    if (ys.size() >= 2) legend_entry(out, legend);
    return FigureBody{truncate_chars(strip_paren_suffix(y_title), 50) + " against " +
                          decapitalize(truncate_chars(strip_paren_suffix(x_title), 50)),
                      std::move(out),
                      "The computed " + join(names, " and ") + " plotted against " + x.first.name +
                          " (" + std::to_string(x.second.size()) + " points, from your inputs)."};
}

// Labels of the bars: the first list of exactly n texts, each cut to 10 characters, else the
// entry numbers.
std::vector<std::string> entry_labels(const ComputedValues& values, std::size_t n) {
    for (const ComputedValue& v : values) {
        if (!v.value.is_array() || v.value.size() != n) continue;
        const JsonArray& items = v.value.as_array();
        if (!std::all_of(items.begin(), items.end(),
                         [](const JsonValue& x) { return x.is_string(); }))
            continue;
        std::vector<std::string> labels;
        for (const JsonValue& x : items) labels.push_back(truncate_chars(x.as_string(), 10));
        return labels;
    }
    std::vector<std::string> labels;
    for (std::size_t k = 1; k <= n; ++k) labels.push_back(std::to_string(k));
    return labels;
}

FigureBody every_entry(const FigureContext& context, const std::vector<NumericList>& lists) {
    // The first list leads, followed by whatever companion_series picks from the later lists.
    std::vector<NumericList> group{lists.front()};
    const std::vector<NumericList> rest(lists.begin() + 1, lists.end());
    for (NumericList& like : companion_series(rest, lists.front(), 2))
        group.push_back(std::move(like));
    const std::size_t n = group.front().second.size();
    const std::string& unit = group.front().first.unit;
    const std::string y_title =
        group.size() == 1
            ? whole_label(context.values, group.front().first.name)
            : "Value" + (unit.empty() || unit == "1" ? std::string() : " (" + unit + ")");
    std::vector<std::string> names;
    for (const NumericList& list : group) names.push_back(list.first.name);

    std::string drawing;
    // Up to 40 entries are drawn as grouped bars; longer lists become lines with x running from 1
    // to n.
    if (n <= kMostBars) {
        BarChartArgs chart;
        chart.group_labels = entry_labels(context.values, n);
        for (const NumericList& list : group) {
            chart.series.push_back({list.first.name, std::vector<std::optional<double>>(
                                                         list.second.begin(), list.second.end())});
        }
        chart.x_title = "Entry";
        chart.y_title = y_title;
        chart.note = context.answer_line;
        drawing = bar_chart(chart);
    } else {
        LineChartArgs chart;
        for (const NumericList& list : group) {
            LineSeries series{list.first.name, {}};
            for (std::size_t k = 0; k < list.second.size(); ++k)
                series.points.push_back(PlotPoint{static_cast<double>(k + 1), list.second[k]});
            chart.series.push_back(std::move(series));
        }
        chart.x_lo = 1.0;
        chart.x_hi = static_cast<double>(n);
        chart.x_title = "Entry";
        chart.y_title = y_title;
        chart.note = context.answer_line;
        chart.discrete_x = true;
        drawing = line_chart(chart);
    }

    std::vector<std::string> quoted;
    // Only entries of the first list are quoted.
    for (std::size_t k = 0; k < n && k < kQuotedEntries; ++k)
        quoted.push_back(format_number(group.front().second[k], 4));
    const std::string names_text = join(names, ", ");
    return FigureBody{group.size() == 1 ? computed_phrase(strip_paren_suffix(y_title))
                                        : "The computed " + names_text,
                      std::move(drawing),
                      "Every entry of " + names_text + " as computed for your inputs (" +
                          std::to_string(n) + " entries" +
                          (group.size() > 1 ? ", " + names.front() + " first" : std::string()) +
                          ": " + join(quoted, ", ") + (n > kQuotedEntries ? ", ..." : "") + ")."};
}

}  // namespace

std::optional<FigureBody> series_figure(const FigureContext& context) {
    const std::vector<NumericList> lists = numeric_lists(context.values);
    if (lists.empty()) return std::nullopt;
    for (const NumericList& x : lists) {
        // x candidates are tried in answer order, and the first one that finds any y list wins.
        if (x.second.size() < kFewestXEntries || !strictly_increasing(x.second)) continue;
        std::vector<const NumericList*> ys;
        for (const NumericList& y : lists) {
            // At most three y lists are taken, in answer order.
            if (ys.size() == kMostYLists) break;
            if (y.first.name != x.first.name && y.second.size() == x.second.size() &&
                has_fraction(y.second))
                ys.push_back(&y);
        }
        if (!ys.empty()) return xy_plot(context, x, ys);
    }
    // Reached when no list pairs up as x and y; lists is not empty here, so every_entry's first
    // list exists.
    return every_entry(context, lists);
}

}  // namespace ov::figures
