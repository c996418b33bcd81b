#pragma once
// Reading JSON text into a JsonValue.
//
//   Checked<JsonValue> r = read_json(text);
//   if (!r) return reply("not a JSON request: " + r.message());  // "... at line 1 column 5"
//   const JsonValue& doc = *r;
//
// The whole text must be one JSON value (white space around it is fine; anything after it is an
// error). Numbers keep their exact text, also beyond the double range ("1e400"). A repeated
// object key keeps its first position and takes the last value. Nesting deeper than 512 arrays
// and objects is refused. The error is "{description} at line {L} column {C}", both 1-based, the
// column counted in characters.
#include <string>
#include <string_view>

#include "json/json_value.h"
#include "lib/checked.h"

namespace ov {

inline constexpr std::size_t kMaxJsonDepth = 512;

Checked<JsonValue> read_json(std::string_view text);

// The same reading by the general reader alone, which words every error. read_json takes a fast
// path first for the texts it reads plainly and comes here for the others.
Checked<JsonValue> read_json_full(std::string_view text);

}  // namespace ov
