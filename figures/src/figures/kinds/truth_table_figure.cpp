/*
 * Draws a truth table, or a Karnaugh map, for a text input that reads as variable assignments.
 * Each row rewrites the user's text with that row's bits, re-solves under the budget and records
 * the chosen output in a single column. The user's own row comes from the existing answer instead
 * of a run. truth_table_figure sends the first text input that reads as assignments here and
 * passes everything else to formula_truth_table.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "figures/base/label_text.h"
#include "figures/base/saturate.h"
#include "figures/kinds/text_input_figures.h"
#include "figures/kinds/truth_table_modes.h"
#include "figures/resolve_inputs.h"
#include "figures/svg/truth_grids.h"
#include "figures/truth_values.h"
#include "num/format_number.h"
#include "text/join.h"

namespace ov::figures {
namespace {

bool upper_ascii(char c) {
    return c >= 'A' && c <= 'Z';
}

// Adding 32 maps 'A' to 'Z' onto 'a' to 'z' in ASCII; all other bytes are left unchanged.
std::string lower_ascii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (upper_ascii(c)) c = static_cast<char>(c + 32);
    }
    return out;
}

// The word for a bit in the form the user wrote: a digit stays a digit, a letter a letter, a word
// a word; all capitals stay capitals and a capital first letter stays one.
std::string value_word_for(std::string_view users, bool bit) {
    // Examples: "TRUE" with bit 0 gives "FALSE", "T" gives "F", "True" gives "False", and "1"
    // gives "0". Any other word, such as "yes", becomes "true" or "false".
    const std::string lower = lower_ascii(users);
    std::string word = lower == "0" || lower == "1"   ? (bit ? "1" : "0")
                       : lower == "t" || lower == "f" ? (bit ? "t" : "f")
                                                      : (bit ? "true" : "false");
    // A digit is not a capital, so "1" never counts as all capitals; empty text does not either.
    bool all_capitals = !users.empty();
    for (char c : users) all_capitals = all_capitals && upper_ascii(c);
    if (all_capitals) {
        for (char& c : word) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
        }
    } else if (!users.empty() && upper_ascii(users.front()) && word.front() >= 'a' &&
               word.front() <= 'z') {
        word.front() = static_cast<char>(word.front() - 32);
    }
    return word;
}

bool true_word(std::string_view users) {
    // Anything else reads as 0, which sets the bit in user_row.
    const std::string lower = lower_ascii(users);
    return lower == "true" || lower == "1" || lower == "t";
}

// The user's text with each value word replaced by the row's bit; everything else as written.
std::string rewritten_text(std::string_view text, const std::vector<TruthAssignment>& assignments,
                           const std::vector<std::uint8_t>& bits) {
    // The assignments must come in text order without overlap, because copied advances to each
    // value_end. Example: "A = 1, B = 0" with bits {0, 1} gives "A = 0, B = 1".
    std::string out;
    std::size_t copied = 0;
    for (std::size_t k = 0; k < assignments.size(); ++k) {
        const TruthAssignment& a = assignments[k];
        out.append(text.substr(copied, a.value_begin - copied));
        out += value_word_for(text.substr(a.value_begin, a.value_end - a.value_begin), bits[k]);
        copied = a.value_end;
    }
    out.append(text.substr(copied));
    return out;
}

// The primary output when it is a boolean or a finite number, else the first such value.
const ComputedValue* table_output(const FigureContext& context) {
    const ComputedValue* primary = find_value(context.values, context.primary_output);
    // Checked first so the primary output is preferred; otherwise the first qualifying value is
    // used, in context order.
    if (primary && truth_cell(primary->value)) return primary;
    for (const ComputedValue& v : context.values) {
        if (truth_cell(v.value)) return &v;
    }
    return nullptr;
}

}  // namespace

std::optional<FigureBody> assignment_truth_table(SweepBudget& budget, const FigureContext& context,
                                                 const NamedText& input,
                                                 const std::vector<TruthAssignment>& assignments) {
    const ComputedValue* output = table_output(context);
    if (!output) return std::nullopt;
    const unsigned n = static_cast<unsigned>(assignments.size());
    // One row per assignment of bits: 3 variables give 8 rows.
    const std::uint64_t rows = std::uint64_t{1} << n;
    // The user's own row needs no run.
    if (saturating_add(runs_left(budget), 1) < rows) return std::nullopt;

    std::vector<std::string> variables;
    std::uint64_t user_row = 0;
    for (const TruthAssignment& a : assignments) {
        variables.push_back(a.name);
        const std::string_view word =
            std::string_view(input.text).substr(a.value_begin, a.value_end - a.value_begin);
        // The first assignment is the highest bit: A = 1, B = 0 give row 2 (binary 10).
        user_row = (user_row << 1) | (true_word(word) ? 1u : 0u);
    }

    // Cells start empty, and a row whose solve gives no answer keeps its cell empty.
    TruthColumn column{output->name, empty_column(rows)};
    for (std::uint64_t r = 0; r < rows; ++r) {
        if (r == user_row) {
            // The user's row reuses the existing answer, which is why the budget check above
            // allows one fewer run than there are rows.
            column.values[r] = truth_cell_value(context.values, output->name);
            continue;
        }
        const std::string text = rewritten_text(input.text, assignments, row_bits(n, r));
        if (const std::optional<Answer> answer =
                solve_with_budget(budget, inputs_with_text(context.inputs, input.name, text))) {
            column.values[r] =
                truth_cell_value(answer_values(*budget.model, budget.key, *answer), output->name);
        }
    }
    std::size_t valid = 0;
    std::size_t nonzero = 0;
    for (const std::optional<double>& v : column.values) {
        valid += v.has_value();
        nonzero += v.has_value() && *v != 0.0;
    }
    // A table with fewer than two filled cells shows nothing, so no figure is made.
    if (valid < 2) return std::nullopt;

    // Five or more variables are drawn as a Karnaugh map; fewer give a plain table.
    const bool karnaugh = n >= 5;
    std::string drawing;
    if (karnaugh) {
        karnaugh_grid(drawing, variables, column.values, user_row, context.answer_line);
    } else {
        truth_table_grid(drawing, variables, {column}, user_row, context.answer_line);
    }
    const std::string names = join(variables, ", ");
    const std::optional<double> own = truth_cell_value(context.values, output->name);
    const std::string count = std::to_string(rows);
    return FigureBody{
        "Truth table: " + output->name + " for every value of " + truncate_chars(names, 40),
        std::move(drawing),
        capitalize_first(strip_paren_suffix(output_label(context.values, output->name))) +
            " for each of the " + count + " assignments of 0 and 1 to " + names +
            (karnaugh ? " (cells ordered as a Karnaugh map)" : "") +
            ", each computed with that assignment as " + input.name +
            " and your other inputs as entered; " + std::to_string(nonzero) + " of " + count +
            " give a nonzero value. " + (karnaugh ? "Ringed cell" : "Ringed row") + ": your " +
            input.name + " (" + truncate_chars(input.text, 40) + ") gives " + output->name + " = " +
            (own ? format_number(*own, 4) : std::string()) + "."};
}

std::optional<FigureBody> truth_table_figure(SweepBudget& budget, const FigureContext& context) {
    if (context.values.empty()) return std::nullopt;
    const std::vector<NamedText> texts = text_inputs(context);
    for (const NamedText& t : texts) {
        // The first text input that reads as assignments decides the result. If its table fails,
        // formula mode is not tried.
        if (std::optional<std::vector<TruthAssignment>> assignments = read_assignments(t.text)) {
            return assignment_truth_table(budget, context, t, *assignments);
        }
    }
    return formula_truth_table(budget, context, texts);
}

}  // namespace ov::figures
