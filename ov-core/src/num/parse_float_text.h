#pragma once
// Python's float() of a text: the reading behind float("...") and the coercion of typed inputs.
//
//   parse_float_text(" 1_000.5 ") == 1000.5    parse_float_text("-Infinity") == -inf
//   parse_float_text("1e400") == inf           parse_float_text("1,000") == nullopt
//
// Unicode White_Space around the text is ignored; an optional "+" or "-"; then "inf",
// "infinity" or "nan" in any letter case (a NaN never carries a sign), or a decimal number in
// which a single "_" may stand between two digits. Correctly rounded; beyond the double range an
// infinity, below it a zero. Anything else gives nothing.
#include <optional>
#include <string_view>

namespace ov {

std::optional<double> parse_float_text(std::string_view text);

}  // namespace ov
