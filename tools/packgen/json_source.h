#pragma once
// Parsing one source file, with a fault reported as "<file>: <description> at line L column C".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json_value.h"

namespace packgen {

std::optional<ov::JsonValue> parse_source_json(const std::string& file, std::string_view text,
                                               std::vector<std::string>& errors);

}  // namespace packgen
