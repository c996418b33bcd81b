/*
 * Shows how the first requested curve's value changes as one or two letter inputs are cut to
 * shorter prefixes, running the model again for each prefix within a SweepBudget. prefix_figures
 * draws a two-way heat table when letter_text_inputs finds two texts and a line chart when it
 * finds one. Both use the answer already computed for the full-length input instead of spending a
 * run on it. Both give up when too few runs give an answer.
 */
#include <cmath>
#include <string>
#include <vector>

#include "figures/base/label_text.h"
#include "figures/base/saturate.h"
#include "figures/kinds/driver_figures.h"
#include "figures/resolve_inputs.h"
#include "figures/svg/heat_cells.h"
#include "figures/svg/line_chart.h"
#include "figures/svg/xml_escape.h"
#include "figures/text_inputs.h"
#include "num/format_number.h"

namespace ov::figures {
namespace {

// True when the spread of the values is no more than 1e-12 times the larger magnitude; e.g. 5 and
// 5 + 1e-13 count as flat. An empty list also counts as flat.
bool flat(const std::vector<double>& values) {
    if (values.empty()) return true;
    double lo = values.front();
    double hi = values.front();
    for (double v : values) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return !(hi - lo > 1e-12 * std::max(std::fabs(lo), std::fabs(hi)));
}

std::optional<double> value_with_texts(SweepBudget& budget, const CurveRef& curve,
                                       const RequestInputs& inputs) {
    // An unanswered run gives no value, which leaves that cell or point empty instead of failing
    // the whole figure.
    std::optional<Answer> answer = solve_with_budget(budget, inputs);
    if (!answer) return std::nullopt;
    return curve_value(answer_values(*budget.model, budget.key, *answer), curve);
}

std::optional<FigureBody> prefix_table(SweepBudget& budget, const FigureContext& context,
                                       const CurveRef& curve, const NamedText& a,
                                       const NamedText& b) {
    // The side of the table grows with the square root of the runs left, so an m x m grid of runs
    // stays within the budget. Each side has at least 3 and at most 10 prefixes.
    const std::size_t k =
        saturating_cast<std::size_t>(std::sqrt(static_cast<double>(runs_left(budget))));
    if (k < 3) return std::nullopt;
    const std::size_t m = std::min<std::size_t>(k, 10);
    const std::size_t len_a = count_chars(a.text);
    const std::size_t len_b = count_chars(b.text);
    const std::vector<std::size_t> rows = prefix_lengths(len_a, m);
    const std::vector<std::size_t> columns = prefix_lengths(len_b, m);
    std::vector<std::vector<double>> grid;
    std::size_t finite = 0;
    for (std::size_t r : rows) {
        std::vector<double> row;
        for (std::size_t c : columns) {
            std::optional<double> v;
            // The full-by-full cell copies the known answer and costs no run.
            if (r == len_a && c == len_b) {
                v = curve_value(context.values, curve);
            } else {
                RequestInputs inputs =
                    inputs_with_text(context.inputs, a.name, first_chars(a.text, r));
                // Both inputs are replaced: a by its first r characters and b by its first c.
                inputs = inputs_with_text(inputs, b.name, first_chars(b.text, c));
                v = value_with_texts(budget, curve, inputs);
            }
            finite += v ? 1 : 0;
            // Unanswered cells are stored as NaN; finite counts the cells that did get an answer.
            row.push_back(v.value_or(NAN));
        }
        grid.push_back(std::move(row));
    }
    // Fewer than four answered cells give no table.
    if (finite < 4) return std::nullopt;
    const std::vector<std::string> row_labels = prefix_labels(rows, a.text);
    const std::vector<std::string> column_labels = prefix_labels(columns, b.text);
    const std::string bare = strip_paren_suffix(curve_label(context.values, curve));
    return FigureBody{
        truncate_chars(bare, 50) + " for the prefixes of " + a.name + " and " + b.name,
        heat_cells(grid, row_labels, column_labels, context.answer_line),
        "Each cell: " + decapitalize(bare) + " for the first letters of " + a.name +
            " (row, its last letters shown) and of " + b.name +
            " (column); the bottom-right cell is your full input."};
}

std::optional<FigureBody> prefix_line(SweepBudget& budget, const FigureContext& context,
                                      const CurveRef& curve, const NamedText& input) {
    const std::optional<double> base = curve_value(context.values, curve);
    const std::size_t length = count_chars(input.text);
    // Asks for up to 40 prefix lengths, and never more than the number of runs left.
    const std::size_t wanted =
        static_cast<std::size_t>(std::min<std::uint64_t>(runs_left(budget), 40));
    LineSeries series;
    std::vector<double> present;
    for (std::size_t n : prefix_lengths(length, wanted)) {
        // The full length reuses base; every shorter prefix costs one run.
        std::optional<double> v =
            n == length ? base
                        : value_with_texts(budget, curve,
                                           inputs_with_text(context.inputs, input.name,
                                                            first_chars(input.text, n)));
        if (v) {
            series.points.push_back(PlotPoint{static_cast<double>(n), *v});
            present.push_back(*v);
        } else {
            // A missing answer keeps its place as a gap in the series.
            series.points.push_back(std::nullopt);
        }
    }
    // Gives up when two or fewer points are answered, when the values are flat, or when there is
    // no full-input value to place the marker on.
    if (present.size() <= 2 || flat(present) || !base) return std::nullopt;
    const std::string label = curve_label(context.values, curve);
    const std::string bare = strip_paren_suffix(label);
    LineChartArgs chart;
    chart.series.push_back(std::move(series));
    chart.x_lo = 1.0;
    chart.x_hi = static_cast<double>(length);
    chart.x_title = "Length of the prefix of " + input.name;
    chart.y_title = label;
    chart.marker = PlotPoint{static_cast<double>(length), *base};
    chart.marker_label = "your full input";
    chart.note = context.answer_line;
    chart.discrete_x = true;
    return FigureBody{truncate_chars(bare, 50) + " for growing prefixes of " + input.name,
                      line_chart(chart),
                      capitalize_first(bare) + " for the first 1, 2, ... letters of " + input.name +
                          "; the last point is your full input (" + curve_name(curve) + " = " +
                          format_number(*base, 4) + ")."};
}

}  // namespace

std::optional<FigureBody> prefix_figures(SweepBudget& budget, const FigureContext& context) {
    if (context.curves.empty()) return std::nullopt;
    const CurveRef& curve = context.curves.front();
    const std::vector<NamedText> texts = letter_text_inputs(context, 2);
    if (texts.size() == 2) return prefix_table(budget, context, curve, texts[0], texts[1]);
    if (texts.size() == 1) return prefix_line(budget, context, curve, texts[0]);
    return std::nullopt;
}

}  // namespace ov::figures
