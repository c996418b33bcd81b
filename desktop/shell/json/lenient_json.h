#pragma once
// The desktop reads the engine's JSON leniently: text that does not read counts as null, and a
// missing key or a value of another kind reads as empty, so nothing the engine writes can stop a
// page.
#include <string_view>

#include "json/json_value.h"

namespace ov::shell {

JsonValue read_json_or_null(std::string_view text);

}  // namespace ov::shell
