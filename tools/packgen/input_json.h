#pragma once
// One declared input as the pack writes it: choices, kind, meaning, required, symbol and type,
// then min and max (their JSON number texts) and min_length and max_length when declared.
#include "declarations.h"
#include "json/json_value.h"

namespace packgen {

ov::JsonValue input_json(const InputDecl& in);

}  // namespace packgen
