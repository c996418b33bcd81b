#pragma once
// An input as the explanation templates see it: the text of a form field typed as JSON.
//
//   typed_input_value("TRUE", "boolean") -> true      typed_input_value("007", "number") -> 7
//   typed_input_value(".5", "number")    -> 0.5       typed_input_value("-00", "number") -> -0
//   typed_input_value("1e400", "number") -> "1e400"   typed_input_value("1-2", "number") -> "1-2"
#include <string_view>

#include "json/json_value.h"

namespace ov::shell {

JsonValue typed_input_value(std::string_view text, std::string_view input_type);

}  // namespace ov::shell
