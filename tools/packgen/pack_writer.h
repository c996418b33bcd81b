#pragma once
// The pack's own text form: one line, members of every object in byte order of their keys,
// ", " between items and ": " after keys, numbers exactly as their text, ASCII only.
#include <string>

#include "json/json_value.h"

namespace packgen {

struct PackText {
    std::string text;
    std::string error;  // a string with a character outside printable ASCII
};

PackText write_pack_text(const ov::JsonValue& value);

}  // namespace packgen
