#pragma once
// Texts as the JSON values of the reader's reply.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/json_value.h"

namespace ov {

JsonValue json_text(std::string_view text);
JsonValue json_text_array(const std::vector<std::string>& texts);
// The entry `key` as a JSON string, or null when the text is absent.
void put_optional_text(JsonValue& object, std::string key, const std::optional<std::string>& text);

}  // namespace ov
