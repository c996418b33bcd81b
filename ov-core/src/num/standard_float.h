#pragma once
// The standard float syntax of bare numbers and pack defaults: an optional sign, then a decimal
// number ("2", "2.5", "5.", ".5", "1e-3") or one of the words inf, infinity and nan in any case.
// No white space, no underscores; beyond the double range an infinity, below it a zero.
#include <optional>
#include <string_view>

namespace ov {

std::optional<double> read_standard_float(std::string_view text);

}  // namespace ov
