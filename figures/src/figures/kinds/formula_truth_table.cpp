/*
 * Builds a truth table of formula text inputs against a boolean answer by re-solving; with five or
 * more variables it draws a Karnaugh map instead. formula_truth_table picks the boolean output,
 * reads up to three formula inputs and their sorted variables (at most six), and checks the run
 * budget. A TruthRun then goes through fixed steps. read_reference finds the capability's literals
 * and the all-true answer. find_formulas_that_matter tests each formula set false on its own.
 * fill_columns solves every row. drawing and caption read the resulting columns, and ring an
 * assignment the answer reports.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "text/join.h"
#include "figures/base/label_text.h"
#include "figures/kinds/truth_table_modes.h"
#include "figures/resolve_inputs.h"
#include "figures/svg/truth_grids.h"
#include "figures/truth_values.h"

namespace ov::figures {
namespace {

constexpr std::size_t kMostFormulas = 3;
constexpr std::size_t kMostVariables = 6;

// The primary output when it is a boolean, else the first boolean value.
const ComputedValue* boolean_output(const FigureContext& context) {
    // The primary output is preferred; otherwise the first boolean value in answer order is used.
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
    // Sorting and then removing duplicates gives each variable once, in alphabetical order,
    // whatever order the formulas use.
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
        // An object with more entries than there are variables cannot be an assignment of them.
        if (entries.empty() || entries.size() > variables.size()) continue;
        bool fits = true;
        for (const JsonMember& m : entries) {
            // Every entry must read as a truth cell and be named by a variable; a single failing
            // entry skips the whole value.
            fits = fits && truth_cell(m.value) &&
                   std::find(variables.begin(), variables.end(), m.key) != variables.end();
        }
        if (!fits) continue;
        Ring ring{v.name, 0};
        // Bits follow the sorted variable order, with the first variable as the most significant
        // bit. For variables a, b, c with a and c true, the row is 0b101 = 5. A variable missing
        // from the object counts as false.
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
        // The result is empty when the run fails or when the output gives no truth cell.
        return truth_cell_value(answer_values(*budget_.model, budget_.key, *answer), output_);
    }

    std::string substituted(const FormulaInput& formula, std::uint64_t r,
                            const TruthTexts& literals) const {
        // The bits of row r give each variable's value, and substitute_values writes the matching
        // literal at each occurrence in the formula text.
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

// What the steps of formula_truth_table share: the formulas and their variables, then what each
// step finds.
struct TruthRun {
    TruthRun(SweepBudget& budget, const FigureContext& context, const ComputedValue& output,
             const std::vector<FormulaInput>& formulas, const std::vector<std::string>& variables)
        : budget(budget),
          context(context),
          output(output),
          formulas(formulas),
          variables(variables),
          table(budget, output.name, variables) {}

    SweepBudget& budget;
    const FigureContext& context;
    const ComputedValue& output;
    const std::vector<FormulaInput>& formulas;
    const std::vector<std::string>& variables;
    FormulaTable table;
    TruthTexts literals{"1", "0"};
    double reference = 0.0;  // the answer with every formula true
    RequestInputs all_true;
    std::vector<const FormulaInput*> matter;
    bool answer_column = false;
    std::vector<TruthColumn> columns;
};

// The capability's own words for true and false; the all-true answer is the reference.
bool read_reference(TruthRun& run) {
    // The first probe uses the literal "1". If that gives no value, the probe is retried with
    // "true" and "false", and those literals are then used for every later substitution.
    std::optional<double> reference = probe_truth_value(
        run.context.inputs, run.formulas, run.output.name, run.literals.true_text, run.budget);
    if (!reference) {
        run.literals = {"true", "false"};
        reference = probe_truth_value(run.context.inputs, run.formulas, run.output.name,
                                      run.literals.true_text, run.budget);
    }
    if (!reference) return false;
    run.reference = *reference;
    // all_true is the user's inputs with every formula set to the true literal; each later test
    // starts from it.
    run.all_true = set_text_inputs(run.formulas, run.context.inputs, run.literals.true_text);
    return true;
}

// A formula matters when making it false alone changes the answer. It is tested only while the
// runs can still fill its column and the answer column.
void find_formulas_that_matter(TruthRun& run) {
    for (const FormulaInput& f : run.formulas) {
        const std::uint64_t left = runs_left(run.budget);
        // A formula is tested only when the runs left, minus the one this test spends, can still
        // fill every column so far, this formula's column and the answer column. With 8 rows and
        // nothing yet found to matter, at least 17 runs must be left.
        if ((left > 0 ? left - 1 : 0) < (run.matter.size() + 2) * run.table.rows()) continue;
        const std::optional<double> v =
            run.table.value_for(inputs_with_text(run.all_true, f.name, run.literals.false_text));
        // A failed run, or an answer equal to the reference, leaves the formula out.
        if (v && *v != run.reference) run.matter.push_back(&f);
    }
}

// Each row with this formula's variables replaced, the others left true: 1 where the answer is
// the reference.
TruthColumn formula_column(TruthRun& run, const FormulaInput& formula) {
    TruthColumn column{formula.name, empty_column(run.table.rows())};
    for (std::uint64_t r = 0; r < run.table.rows(); ++r) {
        const std::optional<double> v = run.table.value_for(inputs_with_text(
            run.all_true, formula.name, run.table.substituted(formula, r, run.literals)));
        // Cells whose run fails keep what empty_column gave them.
        if (v) column.values[r] = *v == run.reference ? 1.0 : 0.0;
    }
    return column;
}

// Each row with the variables of every formula replaced: the answer's own value.
TruthColumn answer_column(TruthRun& run) {
    TruthColumn column{run.output.name, empty_column(run.table.rows())};
    for (std::uint64_t r = 0; r < run.table.rows(); ++r) {
        // This starts from the user's inputs, not from all_true, and replaces every formula by its
        // substituted text for row r.
        RequestInputs inputs = run.context.inputs;
        for (const FormulaInput& f : run.formulas) {
            inputs = inputs_with_text(inputs, f.name, run.table.substituted(f, r, run.literals));
        }
        column.values[r] = run.table.value_for(inputs);
    }
    return column;
}

// A column for each formula that matters, then the answer's column, unless the one formula there
// is matters and its column stands for the answer.
void fill_columns(TruthRun& run) {
    for (const FormulaInput* f : run.matter) run.columns.push_back(formula_column(run, *f));
    // Worked example: with one formula that matters, its column stands alone. With two formulas,
    // or with one formula that does not matter, the answer column is added.
    run.answer_column = !(run.formulas.size() == 1 && run.matter.size() == 1);
    if (run.answer_column) run.columns.push_back(answer_column(run));
}

bool karnaugh(const TruthRun& run) {
    // With five or six variables a Karnaugh map is drawn, and it shows only the last column.
    return run.variables.size() >= 5;
}

std::string drawing(const TruthRun& run, const std::optional<Ring>& ring) {
    const std::optional<std::uint64_t> ring_row =
        ring ? std::optional<std::uint64_t>(ring->row) : std::nullopt;
    std::string out;
    if (karnaugh(run)) {
        karnaugh_grid(out, run.variables, run.columns.back().values, ring_row,
                      run.context.answer_line);
    } else {
        truth_table_grid(out, run.variables, run.columns, ring_row, run.context.answer_line);
    }
    return out;
}

std::string caption(const TruthRun& run, const std::optional<Ring>& ring) {
    const unsigned n = static_cast<unsigned>(run.variables.size());
    std::size_t true_count = 0;
    // The count reads only the last column and counts nonzero cells; empty cells are not counted.
    for (const std::optional<double>& v : run.columns.back().values) true_count += v && *v != 0.0;
    const std::string count = std::to_string(run.table.rows());
    std::string caption =
        "Every assignment of true (1) and false (0) to " + join(run.variables, ", ") + " (" +
        count + (karnaugh(run) ? " cells, ordered as a Karnaugh map" : " rows") +
        "), each computed with the variables of " +
        join(formula_input_names(run.formulas), " and ") + " replaced by those values. ";
    if (run.columns.size() == 1 && !run.answer_column) {
        caption += "Column " + run.columns.front().name + ": the formula's value in that row; " +
                   std::to_string(true_count) + " of " + count + " rows make it true.";
    } else {
        // A Karnaugh caption names no formula columns, because the map shows only the last column.
        if (!karnaugh(run) && !run.matter.empty()) {
            std::vector<std::string> names;
            for (const FormulaInput* f : run.matter) names.push_back(f->name);
            caption +=
                "Columns " + join(names, ", ") + ": each formula's value in that row; ";
        }
        caption += "column " + run.output.name + " (" +
                   decapitalize(output_label(run.context.values, run.output.name)) +
                   "): the answer for that row's values alone; " + std::to_string(true_count) +
                   " of " + count + " rows give true.";
    }
    if (ring) {
        caption +=
            " Ringed: " + ring->name + " (" +
            join(assignment_labels(run.variables, row_bits(n, ring->row), 0, n), ", ") + ").";
    }
    return caption;
}

std::string title(const TruthRun& run) {
    return "Truth table of " +
           truncate_chars(join(formula_input_names(run.formulas), " and "), 30) + " over " +
           truncate_chars(join(run.variables, ", "), 30);
}

}  // namespace

std::optional<FigureBody> formula_truth_table(SweepBudget& budget, const FigureContext& context,
                                              const std::vector<NamedText>& texts) {
    const ComputedValue* output = boolean_output(context);
    if (!output) return std::nullopt;
    const std::vector<FormulaInput> formulas = formula_inputs(texts, kMostFormulas);
    if (formulas.empty()) return std::nullopt;
    const std::vector<std::string> variables = sorted_variables(formulas);
    if (variables.size() > kMostVariables) return std::nullopt;
    TruthRun run(budget, context, *output, formulas, variables);
    // At least rows + 1 runs are needed before starting. For example, 4 variables need 17 runs:
    // one for the reference and one per row of the answer column.
    if (runs_left(budget) < run.table.rows() + 1) return std::nullopt;

    if (!read_reference(run)) return std::nullopt;
    find_formulas_that_matter(run);
    fill_columns(run);
    if (columns_all_single(run.columns)) return std::nullopt;
    // The ring is looked up over the sorted variables, so its row indexes the same bit order as
    // the table.
    const std::optional<Ring> ring = reported_assignment(context.values, variables);
    return FigureBody{title(run), drawing(run, ring), caption(run, ring)};
}

}  // namespace ov::figures
