#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "figures/base/label_text.h"
#include "figures/kinds/truth_table_modes.h"
#include "figures/resolve_inputs.h"
#include "figures/svg/truth_grids.h"
#include "figures/truth_values.h"
#include "text/join.h"

namespace ov::figures {
namespace {

constexpr std::size_t kMostFormulas = 3;
constexpr std::size_t kMostVariables = 6;

// The primary output when it is a boolean, else the first boolean value.
const ComputedValue* boolean_output(const FigureContext& context) {
    const ComputedValue* primary = find_value(context.values, context.primary_output);
    if (primary && primary->value.is_bool()) return primary;
    for (const ComputedValue& v : context.values) {
        if (v.value.is_bool()) return &v;
    }
    return nullptr;
}

std::vector<std::string> sorted_variables(const std::vector<FormulaInput>& formulas) {
    std::vector<std::string> names;
    for (const FormulaInput& f : formulas) {
        for (const VariableUse& use : f.occurrences) names.push_back(use.name);
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// An answer value that reports an assignment: an object of 1 to n entries, each named by a
// variable and holding a boolean or a finite number. Its row takes 1 for true or a nonzero number.
struct Ring {
    std::string name;
    std::uint64_t row = 0;
};
std::optional<Ring> reported_assignment(const ComputedValues& values,
                                        const std::vector<std::string>& variables) {
    for (const ComputedValue& v : values) {
        if (!v.value.is_object()) continue;
        const JsonObject& entries = v.value.as_object();
        if (entries.empty() || entries.size() > variables.size()) continue;
        bool fits = true;
        for (const JsonMember& m : entries) {
            fits = fits && truth_cell(m.value) &&
                   std::find(variables.begin(), variables.end(), m.key) != variables.end();
        }
        if (!fits) continue;
        Ring ring{v.name, 0};
        for (const std::string& name : variables) {
            const JsonValue* entry = entries.find(name);
            const bool bit = entry && *truth_cell(*entry) != 0.0;
            ring.row = (ring.row << 1) | (bit ? 1u : 0u);
        }
        return ring;
    }
    return std::nullopt;
}

class FormulaTable {
  public:
    FormulaTable(SweepBudget& budget, std::string output, std::vector<std::string> variables)
        : budget_(budget),
          output_(std::move(output)),
          variables_(std::move(variables)),
          rows_(std::uint64_t{1} << variables_.size()) {}

    std::uint64_t rows() const { return rows_; }

    std::optional<double> value_for(const RequestInputs& inputs) {
        const std::optional<Answer> answer = solve_with_budget(budget_, inputs);
        if (!answer) return std::nullopt;
        return truth_cell_value(answer_values(*budget_.model, budget_.key, *answer), output_);
    }

    std::string substituted(const FormulaInput& formula, std::uint64_t r,
                            const TruthTexts& literals) const {
        const std::vector<std::uint8_t> bits =
            row_bits(static_cast<unsigned>(variables_.size()), r);
        return substitute_values(
            formula.text, formula.occurrences,
            [&](std::string_view name) { return row_value_of(variables_, bits, name); }, literals);
    }

  private:
    SweepBudget& budget_;
    std::string output_;
    std::vector<std::string> variables_;
    std::uint64_t rows_;
};

}  // namespace

std::optional<FigureBody> formula_truth_table(SweepBudget& budget, const FigureContext& context,
                                              const std::vector<NamedText>& texts) {
    const ComputedValue* output = boolean_output(context);
    if (!output) return std::nullopt;
    const std::vector<FormulaInput> formulas = formula_inputs(texts, kMostFormulas);
    if (formulas.empty()) return std::nullopt;
    const std::vector<std::string> variables = sorted_variables(formulas);
    if (variables.size() > kMostVariables) return std::nullopt;
    const unsigned n = static_cast<unsigned>(variables.size());
    FormulaTable table(budget, output->name, variables);
    const std::uint64_t rows = table.rows();
    if (runs_left(budget) < rows + 1) return std::nullopt;

    // The capability's own words for true and false; the all-true answer is the reference.
    TruthTexts literals{"1", "0"};
    std::optional<double> reference =
        probe_truth_value(context.inputs, formulas, output->name, literals.true_text, budget);
    if (!reference) {
        literals = {"true", "false"};
        reference =
            probe_truth_value(context.inputs, formulas, output->name, literals.true_text, budget);
    }
    if (!reference) return std::nullopt;
    const RequestInputs all_true = set_text_inputs(formulas, context.inputs, literals.true_text);

    // A formula matters when making it false alone changes the answer. It is tested only while
    // the runs can still fill its column and the answer column.
    std::vector<const FormulaInput*> matter;
    for (const FormulaInput& f : formulas) {
        const std::uint64_t left = runs_left(budget);
        if ((left > 0 ? left - 1 : 0) < (matter.size() + 2) * rows) continue;
        const std::optional<double> v =
            table.value_for(inputs_with_text(all_true, f.name, literals.false_text));
        if (v && *v != *reference) matter.push_back(&f);
    }

    std::vector<TruthColumn> columns;
    for (const FormulaInput* f : matter) {
        TruthColumn column{f->name, empty_column(rows)};
        for (std::uint64_t r = 0; r < rows; ++r) {
            const std::optional<double> v = table.value_for(
                inputs_with_text(all_true, f->name, table.substituted(*f, r, literals)));
            if (v) column.values[r] = *v == *reference ? 1.0 : 0.0;
        }
        columns.push_back(std::move(column));
    }
    const bool answer_column = !(formulas.size() == 1 && matter.size() == 1);
    if (answer_column) {
        TruthColumn column{output->name, empty_column(rows)};
        for (std::uint64_t r = 0; r < rows; ++r) {
            RequestInputs inputs = context.inputs;
            for (const FormulaInput& f : formulas) {
                inputs = inputs_with_text(inputs, f.name, table.substituted(f, r, literals));
            }
            column.values[r] = table.value_for(inputs);
        }
        columns.push_back(std::move(column));
    }
    if (columns_all_single(columns)) return std::nullopt;

    const std::optional<Ring> ring = reported_assignment(context.values, variables);
    std::size_t true_count = 0;
    for (const std::optional<double>& v : columns.back().values) true_count += v && *v != 0.0;

    const bool karnaugh = n >= 5;
    const std::optional<std::uint64_t> ring_row =
        ring ? std::optional<std::uint64_t>(ring->row) : std::nullopt;
    std::string drawing;
    if (karnaugh) {
        karnaugh_grid(drawing, variables, columns.back().values, ring_row, context.answer_line);
    } else {
        truth_table_grid(drawing, variables, columns, ring_row, context.answer_line);
    }

    const std::string formula_names = join(formula_input_names(formulas), " and ");
    const std::string count = std::to_string(rows);
    std::string caption =
        "Every assignment of true (1) and false (0) to " + join(variables, ", ") + " (" + count +
        (karnaugh ? " cells, ordered as a Karnaugh map" : " rows") +
        "), each computed with the variables of " + formula_names + " replaced by those values. ";
    if (columns.size() == 1 && !answer_column) {
        caption += "Column " + columns.front().name + ": the formula's value in that row; " +
                   std::to_string(true_count) + " of " + count + " rows make it true.";
    } else {
        if (!karnaugh && !matter.empty()) {
            std::vector<std::string> names;
            for (const FormulaInput* f : matter) names.push_back(f->name);
            caption += "Columns " + join(names, ", ") + ": each formula's value in that row; ";
        }
        caption += "column " + output->name + " (" +
                   decapitalize(output_label(context.values, output->name)) +
                   "): the answer for that row's values alone; " + std::to_string(true_count) +
                   " of " + count + " rows give true.";
    }
    if (ring) {
        caption += " Ringed: " + ring->name + " (" +
                   join(assignment_labels(variables, row_bits(n, ring->row), 0, n), ", ") + ").";
    }
    return FigureBody{"Truth table of " + truncate_chars(formula_names, 30) + " over " +
                          truncate_chars(join(variables, ", "), 30),
                      std::move(drawing), std::move(caption)};
}

}  // namespace ov::figures
