#pragma once
// Support for figure kinds that plot lists and plane quantities: lists that may be drawn beside
// one another, axis labels of numbers, and unit comparisons of answer values and inputs.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "figures/figure_context.h"

namespace ov::figures {

// A list value of the answer and its entries as numbers.
using NumericList = std::pair<ComputedValue, std::vector<double>>;

// The candidates, in order and at most `limit`, that may be drawn beside the series: as many
// entries, the same unit text, whole entries on both sides or on neither, and related names (3
// leading or 3 trailing characters shared, equal, or both shorter than 3 bytes).
std::vector<NumericList> companion_series(const std::vector<NumericList>& candidates,
                                          const NumericList& series, std::size_t limit);

// Each number to 4 significant digits.
std::vector<std::string> number_labels(const std::vector<double>& values);

// Whether the unit of an answer value (is_output) or of a declared input's kind equals the unit;
// a name that is not found compares as the empty text.
bool same_unit_as(const FigureContext& context, std::string_view name, bool is_output,
                  std::string_view unit);

}  // namespace ov::figures
