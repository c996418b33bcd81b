#pragma once
// The pack's own text form: one line, members of every object in byte order of their keys,
// ", " between items and ": " after keys, numbers exactly as their text, ASCII only.
#include <string>

#include "json/json_value.h"
#include "lib/checked.h"

namespace packgen {

// The text, or the error of a string with a character outside printable ASCII.
ov::Checked<std::string> write_pack_text(const ov::JsonValue& value);

}  // namespace packgen
