#pragma once
// The fast path of read_json: one pass over well-formed JSON straight into a JsonValue. It gives
// nothing as soon as the text is anything but plain well-formed JSON (an error, a byte-order mark,
// nesting deeper than kMaxJsonDepth), and read_json then reads the text again with the full reader,
// which words every message. On the texts it accepts it builds exactly the tree the full reader
// builds: numbers keep their text ("-0" becomes "0", as the full reader's integer reading gives
// it), a repeated key keeps its first position and takes the last value.
#include <optional>
#include <string_view>

#include "json/json_value.h"

namespace ov {

std::optional<JsonValue> read_json_fast(std::string_view text);

}  // namespace ov
