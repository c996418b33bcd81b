#pragma once
// One JSON value in the words of an explanation or an answer's value row:
//
//   null -> nothing        true -> "yes"         "-0" -> "0"        12345678901234567890 -> as is
//   1.23456789 -> "1.23457" (6 significant digits)      "text" -> text
//   [1, true, "a"] -> "[1, yes, a]"                     {"re": 1, "im": -2} -> "1 - 2i"
//   {"a": 1, "b": [2]} -> "{a: 1, b: [2]}"
// A list or object holding a value without words has none either.
#include <optional>
#include <string>

#include "json/json_value.h"

namespace ov::figures {

std::optional<std::string> value_to_text(const JsonValue& value);

}  // namespace ov::figures
