/*
 * Draws the first curve's value for each declared choice of a boolean or choice input as a bar
 * chart. choice_bars_figure goes through the user's inputs in request order. For each eligible
 * input, bars_for_input re-solves once per choice other than the user's; the user's own choice
 * takes the value already in the answer. An input whose values do not vary yields nothing, and the
 * first input that does yield a body is the one drawn.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "text/unicode_text.h"
#include "figures/base/label_text.h"
#include "figures/kinds/driver_figures.h"
#include "figures/resolve_inputs.h"
#include "figures/svg/bar_chart.h"

namespace ov::figures {
namespace {

std::string bar_chart_with_highlight(const std::vector<std::string>& labels,
                                     const std::vector<std::optional<double>>& values,
                                     std::optional<std::size_t> highlighted, std::string x_title,
                                     std::string y_title, std::string note) {
    BarChartArgs chart;
    chart.group_labels = labels;
    // One unnamed series is used, with one group per choice.
    chart.series.push_back({"", values});
    if (highlighted) chart.highlighted.push_back(*highlighted);
    chart.x_title = std::move(x_title);
    chart.y_title = std::move(y_title);
    chart.note = std::move(note);
    return bar_chart(chart);
}

std::string trimmed_lower(const std::optional<std::string>& text) {
    if (!text) return {};
    // Trimming and lower-casing let the user's text match a choice regardless of case and
    // surrounding white space. A missing text gives an empty string.
    return lower_case(trim_white_space(*text));
}

// Two values at least, and not all the same.
bool varies(const std::vector<std::optional<double>>& values) {
    std::size_t present = 0;
    double lo = 0.0;
    double hi = 0.0;
    for (const std::optional<double>& v : values) {
        if (!v) continue;
        lo = present ? std::min(lo, *v) : *v;
        hi = present ? std::max(hi, *v) : *v;
        ++present;
    }
    // Only present values are counted, and the tolerance is relative: 1.0 and 1.0 + 1e-13 count as
    // the same because their gap is below 1e-12 times 1.0. If both values are 0 the bound is 0, so
    // any gap counts as variation.
    return present >= 2 && hi - lo > 1e-12 * std::max(std::fabs(lo), std::fabs(hi));
}

std::optional<FigureBody> bars_for_input(SweepBudget& budget, const FigureContext& context,
                                         const CurveRef& curve, const std::string& name,
                                         const InputValue& value, const InputDesc& desc) {
    const std::string users = trimmed_lower(input_text_form(value));
    std::vector<std::optional<double>> values;
    std::optional<std::size_t> highlighted;
    for (std::size_t i = 0; i < desc.choices.size(); ++i) {
        const std::string& choice = desc.choices[i];
        // A choice that matches the user's text costs no run. If several choices match, the last
        // one is the one highlighted.
        if (lower_case(choice) == users) {
            values.push_back(curve_value(context.values, curve));
            highlighted = i;
            continue;
        }
        std::optional<Answer> answer =
            solve_with_budget(budget, inputs_with_text(context.inputs, name, choice));
        // A failed run still leaves an empty bar, which keeps the values aligned with
        // desc.choices.
        values.push_back(answer
                             ? curve_value(answer_values(*budget.model, budget.key, *answer), curve)
                             : std::nullopt);
    }
    if (!varies(values)) return std::nullopt;

    const std::string label = curve_label(context.values, curve);
    const std::string bare = strip_paren_suffix(label);
    const std::vector<std::string> points = point_value_texts(desc.choices, values);
    std::string listed;
    for (const std::string& p : points) listed += (listed.empty() ? "" : "; ") + p;
    return FigureBody{truncate_chars(bare, 60) + " for each choice of " +
                          decapitalize(truncate_chars(desc.meaning, 50)),
                      bar_chart_with_highlight(desc.choices, values, highlighted,
                                               capitalize_first(truncate_chars(desc.meaning, 50)),
                                               label, context.answer_line),
                      capitalize_first(bare) + " for every choice of " + name +
                          ", every other input as you entered it (highlighted: your choice). " +
                          listed + "."};
}

}  // namespace

std::optional<FigureBody> choice_bars_figure(SweepBudget& budget, const FigureContext& context) {
    if (context.curves.empty() || context.inputs.empty() || context.input_descs.empty())
        return std::nullopt;
    const CurveRef& curve = context.curves.front();
    for (const auto& [name, value] : context.inputs) {
        const InputDesc* desc = find_desc(context.input_descs, name);
        if (!desc || (desc->type != "boolean" && desc->type != "choice")) continue;
        const std::size_t n = desc->choices.size();
        // The user's choice needs no run, so only n - 1 runs must be left; for example, 3 choices
        // need 2 runs. Inputs with fewer than 2 or more than 12 choices are skipped.
        if (n < 2 || n > 12 || runs_left(budget) < n - 1) continue;
        if (auto body = bars_for_input(budget, context, curve, name, value, *desc)) return body;
    }
    return std::nullopt;
}

}  // namespace ov::figures
