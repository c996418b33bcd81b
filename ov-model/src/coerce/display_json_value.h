#pragma once
// A JSON value as the script runtime shows the equal Python value in messages:
// {"a": [1, 2.5, null, true, "x"]} → "{'a': [1, 2.5, None, True, 'x']}".
#include <string>

#include "json/json_value.h"

namespace ov {

std::string display_json_value(const JsonValue& value);
// A JSON number's value: its integer when the text is a 64-bit integer, else the correctly rounded
// double, NaN when that is not finite (a number too large for a double).
double json_number_as_finite_double(const JsonValue& number);

}  // namespace ov
