/*
 * Helpers for a truth-table figure. probe_truth_value writes one truth text into every formula
 * input with set_text_inputs, re-solves through the shared SweepBudget and reads an output using
 * the budget's model and key. substitute_values writes a row's truth values into a formula text,
 * and the rest label rows and test columns.
 */
#include "figures/truth_values.h"

#include <algorithm>

#include "figures/resolve_inputs.h"

namespace ov::figures {

std::optional<double> truth_cell(const JsonValue& value) {
    // Booleans are checked first, so true and false become 1 and 0 before any number is read.
    if (value.is_bool()) return value.as_bool() ? 1.0 : 0.0;
    return finite_number(value);
}

std::optional<double> truth_cell_value(const ComputedValues& values, std::string_view name) {
    const ComputedValue* v = find_value(values, name);
    return v ? truth_cell(v->value) : std::nullopt;
}

std::optional<double> probe_truth_value(const RequestInputs& inputs,
                                        const std::vector<FormulaInput>& formulas,
                                        std::string_view output, std::string_view truth_text,
                                        SweepBudget& budget) {
    // budget.model is dereferenced below, so the budget must come from make_sweep_budget. The run
    // is charged to it whether or not an answer comes back.
    const std::optional<Answer> answer =
        solve_with_budget(budget, set_text_inputs(formulas, inputs, truth_text));
    if (!answer) return std::nullopt;
    return truth_cell_value(answer_values(*budget.model, budget.key, *answer), output);
}

RequestInputs set_text_inputs(const std::vector<FormulaInput>& formulas,
                              const RequestInputs& inputs, std::string_view text) {
    RequestInputs out = inputs;
    // Each replacement builds on the previous result, so every formula input ends up holding the
    // same text.
    for (const FormulaInput& f : formulas) out = inputs_with_text(out, f.name, text);
    return out;
}

std::string substitute_values(std::string_view text, const std::vector<VariableUse>& uses,
                              const std::function<bool(std::string_view)>& truth,
                              const TruthTexts& texts) {
    std::string out;
    std::size_t copied = 0;
    // Uses are taken in order, and the text before each one is copied from where the last use
    // ended. For "A and B" with A at 0..1 and B at 6..7, copied goes 0, 1, 7.
    for (const VariableUse& use : uses) {
        // Uses come from reading this very text; one that does not fit it is left as written.
        if (use.begin < copied || use.end < use.begin || use.end > text.size()) continue;
        out.append(text.substr(copied, use.begin - copied));
        out += truth(use.name) ? texts.true_text : texts.false_text;
        copied = use.end;
    }
    out.append(text.substr(copied));
    return out;
}

bool row_value_of(const std::vector<std::string>& variables, const std::vector<std::uint8_t>& bits,
                  std::string_view name) {
    // The first variable of that name decides. Positions past the shorter of the two lists are
    // never read.
    for (std::size_t k = 0; k < variables.size() && k < bits.size(); ++k) {
        if (variables[k] == name) return bits[k] != 0;
    }
    return false;
}

std::vector<std::string> assignment_labels(const std::vector<std::string>& variables,
                                           const std::vector<std::uint8_t>& bits, std::size_t from,
                                           std::size_t to) {
    std::vector<std::string> out;
    // A to past either list is cut at its end, and from >= to gives nothing.
    for (std::size_t p = from; p < to && p < variables.size() && p < bits.size(); ++p) {
        out.push_back(variables[p] + " = " + (bits[p] ? "1" : "0"));
    }
    return out;
}

std::vector<std::optional<double>> empty_column(std::size_t n) {
    return std::vector<std::optional<double>>(n);
}

bool columns_all_single(const std::vector<TruthColumn>& columns) {
    // With no columns at all, none_of gives true.
    return std::none_of(columns.begin(), columns.end(), [](const TruthColumn& c) {
        return std::count_if(c.values.begin(), c.values.end(),
                             [](const auto& v) { return v.has_value(); }) >= 2;
    });
}

std::vector<std::string> formula_input_names(const std::vector<FormulaInput>& formulas) {
    std::vector<std::string> out;
    for (const FormulaInput& f : formulas) out.push_back(f.name);
    return out;
}

std::vector<std::string> other_names(const std::vector<NamedText>& texts, std::string_view name) {
    std::vector<std::string> out;
    for (const NamedText& t : texts) {
        if (t.name != name) out.push_back(t.name);
    }
    return out;
}

}  // namespace ov::figures
