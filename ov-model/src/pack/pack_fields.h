#pragma once
// The reading rules of the model data pack's fields: a text is a JSON string or else empty, a text
// list the string elements of an array, a boolean a JSON boolean or else its default.
#include <string>
#include <string_view>
#include <vector>

#include "json/json_value.h"
#include "lib/checked.h"
#include "pack/model.h"

namespace ov {

std::string text_field(const JsonValue& object, std::string_view key);
std::vector<std::string> text_list(const JsonValue& object, std::string_view key);
bool bool_field(const JsonValue& object, std::string_view key, bool fallback);

// One input object of a procedure: symbol, kind, meaning, required, type, choices, min, max,
// min_length and max_length by the rules above.
InputSpec read_input_spec(const JsonValue& object);

// One formula tree of the pack, or the reader's error text.
Checked<ExprPtr> read_pack_node(const JsonValue& value);

// The trees of a JSON array, in order, or the first error; "expected a list" for anything else.
Checked<std::vector<ExprPtr>> expr_list_field(const JsonValue* value);

}  // namespace ov
