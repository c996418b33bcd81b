#pragma once
// The small pieces of a truth-table figure: which texts the capability reads as true and false,
// formula inputs set for one row, truth values substituted into formula texts, and row labels.
//
//   substitute_values("A and not B", uses, A true and B false, {"1", "0"}) == "1 and not 0"
//   assignment_labels({"A", "B"}, {1, 0}, 0, 2) == {"A = 1", "B = 0"}
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/request.h"
#include "figures/computed_values.h"
#include "figures/svg/truth_grids.h"
#include "figures/sweep_budget.h"
#include "figures/text_inputs.h"

namespace ov::figures {

// A pair of texts that the capability reads as true and as false: {"1", "0"} or
// {"true", "false"}.
struct TruthTexts {
    std::string true_text;
    std::string false_text;
};

// A value as a truth-table cell: a JSON number whose text reads as a finite double, or a boolean
// as 1 or 0; nothing for anything else.
std::optional<double> truth_cell(const JsonValue& value);
// The first output of that name as a cell; nothing when there is none.
std::optional<double> truth_cell_value(const ComputedValues& values, std::string_view name);

// Solves with every formula input's whole text set to the truth text and reads the named output
// as a cell; nothing when the budget refuses, the answer is not SOLVED or the output is no cell.
std::optional<double> probe_truth_value(const RequestInputs& inputs,
                                        const std::vector<FormulaInput>& formulas,
                                        std::string_view output, std::string_view truth_text,
                                        SweepBudget& budget);

// The inputs with every formula input's value replaced by the text; the others unchanged.
RequestInputs set_text_inputs(const std::vector<FormulaInput>& formulas,
                              const RequestInputs& inputs, std::string_view text);

// The text with each variable use replaced by the true or the false text, by the truth of its
// name; the text between uses copied unchanged.
std::string substitute_values(std::string_view text, const std::vector<VariableUse>& uses,
                              const std::function<bool(std::string_view)>& truth,
                              const TruthTexts& texts);

// The bit of the named variable in a row; a name that is not a variable counts as false.
bool row_value_of(const std::vector<std::string>& variables, const std::vector<std::uint8_t>& bits,
                  std::string_view name);

// "{name} = {bit}" for the variables at positions from..to (to exclusive).
std::vector<std::string> assignment_labels(const std::vector<std::string>& variables,
                                           const std::vector<std::uint8_t>& bits, std::size_t from,
                                           std::size_t to);

// n cells without value: a result column before its rows are solved.
std::vector<std::optional<double>> empty_column(std::size_t n);
// True when no column has values in two or more rows: such a table shows nothing worth drawing.
bool columns_all_single(const std::vector<TruthColumn>& columns);

std::vector<std::string> formula_input_names(const std::vector<FormulaInput>& formulas);
// The names of the texts without those equal to the name.
std::vector<std::string> other_names(const std::vector<NamedText>& texts, std::string_view name);

}  // namespace ov::figures
