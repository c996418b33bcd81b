#pragma once
// Correctly rounded reading of a plain decimal number text: the reader every number text of a
// request, a question, a JSON document or a formula goes through.
//
//   read_decimal("2.50") == 2.5       read_decimal("+1e400") == +inf
//   read_decimal("-1e-400") == -0.0   read_decimal("5.") == 5.0
//   read_decimal(".5") == 0.5         read_decimal("1e") == nullopt
//
// Grammar: an optional "+" or "-", ASCII digits with an optional point (at least one digit before
// or after it), an optional exponent "e"/"E" with an optional sign and at least one digit. Nothing
// else, no white space. Beyond the double range the result is an infinity, below it a zero, each
// with the text's sign.
#include <optional>
#include <string_view>

namespace ov {

std::optional<double> read_decimal(std::string_view text);

}  // namespace ov
