/*
 * Turns the answer's computed values into bar-chart figures without solving again. values_figure
 * draws the entries of the first suitable keyed-table value, and answer_bars_figure draws the
 * largest group of plain numbers that share a unit. Both build a BarChartArgs, pass it to
 * bar_chart, and pair the SVG with a title from computed_phrase and a caption that lists every
 * bar's key and number. They return nothing when no value qualifies.
 */
#include "figures/kinds/value_figures.h"

#include <vector>

#include "figures/base/label_text.h"
#include "figures/svg/bar_chart.h"
#include "num/format_number.h"

namespace ov::figures {
namespace {

// Adding 32 moves an ASCII capital to its lower-case letter; every other byte, including UTF-8
// bytes, is left unchanged.
std::string lower_case_ascii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return out;
}

std::string plain_label(const FigureContext& context, const std::string& name) {
    return curve_label(context.values, CurveRef::whole(name));
}

}  // namespace

// The label is cut to 70 characters first. The rfind at position 0 is a prefix test on the
// lower-cased copy, so "THE RATE" also counts as starting with "the " and stays in front.
std::string computed_phrase(std::string_view label) {
    const std::string t = truncate_chars(label, 70);
    if (lower_case_ascii(t).rfind("the ", 0) == 0) return capitalize_first(t) + ", as computed";
    return "The computed " + decapitalize(t);
}

std::optional<FigureBody> values_figure(const FigureContext& context, std::size_t min_entries) {
    for (const ComputedValue& v : context.values) {
        if (!v.value.is_object()) continue;
        const JsonObject& table = v.value.as_object();
        // An object with both "re" and "im" keys is a complex number, not a table, so it is
        // skipped.
        if (table.contains("re") && table.contains("im")) continue;
        if (table.size() < min_entries || table.size() > 30) continue;
        std::vector<std::pair<std::string, double>> pairs;
        for (const JsonMember& m : table) {
            if (std::optional<double> x = finite_number(m.value)) pairs.emplace_back(m.key, *x);
        }
        // Entries that are not finite numbers are dropped. For example, min_entries 3 with a table
        // of four keys where two are text gives two pairs, so the loop tries the next value.
        if (pairs.size() < min_entries || pairs.empty()) continue;

        // The axis title keeps the full label, while the title and caption use the label after
        // strip_paren_suffix.
        const std::string label = plain_label(context, v.name);
        const std::string base = strip_paren_suffix(label);
        BarChartArgs chart;
        BarSeries series{v.name, {}};
        std::string items;
        for (const auto& [key, x] : pairs) {
            // Bar labels are cut to 10 characters, but the caption keeps each whole key.
            chart.group_labels.push_back(truncate_chars(key, 10));
            series.values.emplace_back(x);
            if (!items.empty()) items += ", ";
            items += key + " " + format_number(x, 4);
        }
        chart.series.push_back(std::move(series));
        chart.y_title = label;
        chart.note = context.answer_line;
        return FigureBody{computed_phrase(base), bar_chart(chart),
                          capitalize_first(base) + " for your inputs: " + items + "."};
    }
    return std::nullopt;
}

std::optional<FigureBody> answer_bars_figure(const FigureContext& context,
                                             std::size_t min_entries) {
    std::vector<const ComputedValue*> numeric;
    for (const ComputedValue& v : context.values) {
        if (finite_number(v.value)) numeric.push_back(&v);
    }
    if (numeric.empty()) return std::nullopt;
    std::vector<const ComputedValue*> group;
    // Each value's unit is tried in turn as the group key. Only a strictly larger group replaces
    // the current one, so on a tie the unit met first wins.
    for (const ComputedValue* first : numeric) {
        std::vector<const ComputedValue*> members;
        for (const ComputedValue* v : numeric) {
            if (v->unit == first->unit) members.push_back(v);
        }
        if (members.size() > group.size()) group = std::move(members);
    }
    // The size is taken before the cut to 12 bars, so "count == 1" below sees the real group size.
    const std::size_t count = group.size();
    if (count < min_entries) return std::nullopt;
    if (group.size() > 12) group.resize(12);

    const std::string& unit = group.front()->unit;
    BarChartArgs chart;
    BarSeries series;
    std::string items;
    for (const ComputedValue* v : group) {
        const double x = *finite_number(v->value);
        chart.group_labels.push_back(truncate_chars(v->name, 12));
        series.values.emplace_back(x);
        if (!items.empty()) items += "; ";
        items += v->name + " (" + (v->meaning.empty() ? v->name : v->meaning) +
                 ") = " + format_number(x, 4);
    }
    chart.series.push_back(std::move(series));
    // An empty unit or "1" is treated as unitless, so the axis title carries no unit.
    chart.y_title = unit.empty() || unit == "1" ? "Value" : "Value (" + unit + ")";
    chart.note = context.answer_line;

    std::string title = "The computed values side by side";
    std::string subject = "Every answer of one unit";
    if (count == 1) {
        title = computed_phrase(strip_paren_suffix(plain_label(context, group.front()->name)));
        subject = "The answer";
    }
    return FigureBody{std::move(title), bar_chart(chart),
                      subject + " for your inputs: " + items + "."};
}

}  // namespace ov::figures
