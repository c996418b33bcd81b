/*
 * Draws a map of which category an answer value falls in across a grid of values of two swept
 * inputs. grid_sweep_figure sizes the grid from the runs left in the budget, picks evenly spread
 * values of each input and solves once per pair. It records each solved cell's category index in
 * order of first appearance. Each cell is then drawn as a rectangle reaching half-way to its
 * neighbours, with axes, a marker at the user's own inputs and a legend. The figure is dropped
 * when no shaded output is named, too few runs remain, a fifth category appears, or fewer than two
 * categories or eight cells result.
 */
#include "figures/kinds/grid_sweep.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "figures/base/label_text.h"
#include "figures/base/number_text.h"
#include "figures/base/saturate.h"
#include "figures/resolve_inputs.h"
#include "figures/svg/axes_frame.h"
#include "figures/svg/legend.h"
#include "figures/svg/series_classes.h"
#include "figures/sweep_support.h"

namespace ov::figures {
namespace {

// One solved cell: its positions in the column and row value lists, and the index of its category,
// which also picks its fill class.
struct GridCell {
    std::size_t column = 0;
    std::size_t row = 0;
    std::size_t category = 0;
};

// The axis runs from the first value to the last, assuming the values ascend, padded by 6% of the
// span on each side. A single or reversed span is first widened by 10% of |first|, or by 1 when
// first is zero. Example: values 0 to 10 give an axis from -0.6 to 10.6.
PlotAxis grid_axis(const std::vector<double>& values, bool across) {
    const double first = values.front();
    const double last = values.back();
    double lo = first;
    double hi = last;
    if (first >= last || !std::isfinite(last - first)) {
        const double d = first == 0.0 ? 1.0 : std::fabs(first) * 0.1;
        lo = first - d;
        hi = last + d;
    }
    const double m = 0.06 * (hi - lo);
    return across ? x_axis(lo - m, hi + m) : y_axis(lo - m, hi + m);
}

// The extent of cell i: half-way to its neighbours, as far out again at the ends.
std::pair<double, double> extent(const std::vector<double>& v, std::size_t i) {
    double lower;
    double upper;
    if (i > 0) {
        lower = (v[i - 1] + v[i]) / 2.0;
    } else {
        // Example: values {1, 2, 4} give cell 0 from 0.5 to 1.5 and cell 2 from 3 to 5. A single
        // value gives zero width, which the drawing loop skips.
        lower = v.size() > 1 ? v[0] - (v[1] - v[0]) / 2.0 : v[0];
    }
    if (i + 1 < v.size()) {
        upper = (v[i] + v[i + 1]) / 2.0;
    } else {
        upper = i > 0 ? v[i] + (v[i] - v[i - 1]) / 2.0 : v[i];
    }
    return {lower, upper};
}

}  // namespace

// Keeps count values at evenly spaced, floored indices, always including the first and last. For
// example, 21 values with count 11 take indices 0, 2, ..., 20. A list no longer than count is
// returned whole, and a count below 2 is raised to 2.
std::vector<double> resample_evenly(const std::vector<double>& values, std::size_t count) {
    if (values.size() <= count) return values;
    if (count < 2) count = 2;
    std::vector<double> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(values[i * (values.size() - 1) / (count - 1)]);
    return out;
}

std::optional<FigureBody> grid_sweep_figure(SweepBudget& budget, const FigureContext& context,
                                            const SweepInput& first, const SweepInput& second) {
    if (!first.shade_output) return std::nullopt;
    const std::uint64_t r = runs_left(budget);
    // The run target is the larger of up to 25 runs and 60% of what is left, capped at 121; the
    // square root of that gives the grid side. Example: 40 runs left give 25 and a 5 x 5 grid, 10
    // give a side of 3, which is too small, and a large budget caps at 11 x 11.
    const std::uint64_t t =
        std::max<std::uint64_t>(std::min<std::uint64_t>(r, 25),
                                saturating_cast<std::uint64_t>(0.6 * static_cast<double>(r)));
    const std::size_t n = saturating_cast<std::size_t>(
        std::sqrt(static_cast<double>(std::min<std::uint64_t>(t, 121))));
    if (n < 5) return std::nullopt;
    const std::size_t side = std::min<std::size_t>(n, 11);
    // Both inputs get the same number of values, at most side each.
    const std::vector<double> u = resample_evenly(sweep_values(first, side - 1), side);
    const std::vector<double> v = resample_evenly(sweep_values(second, side - 1), side);

    std::vector<GridCell> cells;
    std::vector<std::string> categories;
    for (std::size_t j = 0; j < v.size(); ++j) {
        for (std::size_t i = 0; i < u.size(); ++i) {
            // Only the two swept inputs change and every other input keeps its entered value. A
            // run with no answer or no category leaves a blank cell.
            const RequestInputs inputs =
                inputs_with_value(inputs_with_value(context.inputs, first, u[i]), second, v[j]);
            const std::optional<Answer> answer = solve_with_budget(budget, inputs);
            if (!answer) continue;
            const std::optional<std::string> label = output_category(
                answer_values(*budget.model, budget.key, *answer), first.shade_output);
            if (!label) continue;
            auto known = std::find(categories.begin(), categories.end(), *label);
            if (known == categories.end()) {
                // A fifth distinct category abandons the figure, so at most four fill classes and
                // legend entries are ever used.
                if (categories.size() == 4) return std::nullopt;
                categories.push_back(*label);
                known = categories.end() - 1;
            }
            cells.push_back({i, j, static_cast<std::size_t>(known - categories.begin())});
        }
    }
    // Without at least two categories and eight cells there is no figure.
    if (categories.size() < 2 || cells.size() < 8) return std::nullopt;

    const PlotAxis x = grid_axis(u, true);
    const PlotAxis y = grid_axis(v, false);
    std::string drawing;
    for (const GridCell& cell : cells) {
        const auto [left, right] = extent(u, cell.column);
        const auto [lower, upper] = extent(v, cell.row);
        // Values map into the plot box from x 96 to 504 and y 44 to 278, with y flipped so larger
        // values sit higher. Edges are clamped to the box, and a cell clamped to nothing is
        // skipped.
        const double x0 = std::max(96.0 + 408.0 * (left - x.lo) / (x.hi - x.lo), 96.0);
        const double x1 = std::min(96.0 + 408.0 * (right - x.lo) / (x.hi - x.lo), 504.0);
        const double y0 = std::max(278.0 - 234.0 * (upper - y.lo) / (y.hi - y.lo), 44.0);
        const double y1 = std::min(278.0 - 234.0 * (lower - y.lo) / (y.hi - y.lo), 278.0);
        if (!(x1 > x0) || !(y1 > y0)) continue;
        drawing += R"(<rect class=")" + std::string(bar_class(cell.category)) + R"(" x=")" +
                   one_decimal(x0) + R"(" y=")" + one_decimal(y0) + R"(" width=")" +
                   one_decimal(x1 - x0) + R"(" height=")" + one_decimal(y1 - y0) + R"("/>)";
    }
    axes_frame(drawing, x, y, input_axis_title(first), input_axis_title(second),
               context.answer_line);
    // The user's marker uses the same mapping but is not clamped.
    const std::string px = one_decimal(408.0 * (first.value - x.lo) / (x.hi - x.lo) + 96.0);
    const std::string py = one_decimal(278.0 - 234.0 * (second.value - y.lo) / (y.hi - y.lo));
    drawing += R"(<circle class="ovp-k" cx=")" + px + R"(" cy=")" + py +
               R"(" r="8"/><circle class="ovp-m" cx=")" + px + R"(" cy=")" + py + R"(" r="4"/>)";
    std::vector<LegendItem> legend;
    // Legend entries follow first-appearance order, the same indices the cells carry, so each
    // colour matches its cells.
    for (std::size_t k = 0; k < categories.size(); ++k)
        legend.push_back({categories[k], bar_class(k)});
    legend_entry(drawing, legend);

    const std::string label = output_label(context.values, *first.shade_output);
    const std::string a = sweep_input_name(first);
    const std::string b = sweep_input_name(second);
    // The caption counts the cells that got a category out of all u.size() x v.size()
    // combinations.
    return FigureBody{truncate_chars(capitalize_first(label), 50) + " over " + a + " and " + b,
                      std::move(drawing),
                      capitalize_first(label) + " for " + std::to_string(cells.size()) + " " +
                          std::to_string(u.size()) + " x " + std::to_string(v.size()) +
                          " combinations of " + a + " and " + b +
                          " around your inputs (the other inputs as entered); the ring marks your "
                          "inputs, which give " +
                          output_category(context.values, first.shade_output).value_or("") +
                          ". Blank cells admit no answer."};
}

}  // namespace ov::figures
