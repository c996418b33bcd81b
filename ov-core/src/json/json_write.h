#pragma once
// Writing a JsonValue as compact JSON text: no white space, members in their order, numbers as
// their exact text, strings escaped as JSON requires (", \ and control characters; other
// characters, non-ASCII included, as they are). The text written is always valid UTF-8: a byte
// that does not start a well-formed UTF-8 sequence is written as U+FFFD.
//
//   write_json(JsonValue::object({{"a", 1}, {"b", "x\n"}})) == R"({"a":1,"b":"x\n"})"
#include <string>

#include "json/json_value.h"

namespace ov {

std::string write_json(const JsonValue& value);
void append_json(std::string& out, const JsonValue& value);
// A JSON string literal with its quotes.
void append_json_string(std::string& out, std::string_view text);

}  // namespace ov
