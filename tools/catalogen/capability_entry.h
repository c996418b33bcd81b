#pragma once
// One capability's entry of the model catalogue document, joined from its pack record and its
// authored texts:
//
//   {"name", "kind": "procedure", "purpose", "eq": [[text, style], ...], "math": tree,
//    "conditions": [...], "cond_math": [tree or null, ...] (only when authored),
//    "outputs": [{"symbol", "meaning", "unit"}, ...], "question", "example": {symbol: [value, ""]}}
#include <string>
#include <vector>

#include "catalogue_sources.h"
#include "json/json_value.h"
#include "lib/checked.h"
#include "pack/model.h"

namespace catalogen {

// The entry, or null with one line per fault appended to `errors`.
ov::JsonValue capability_entry(const ov::Model& model, const ov::Capability& cap,
                               const AuthoredEntry& authored, std::vector<std::string>& errors);

// A formula of the sources as a checked math tree, or why not.
ov::Checked<ov::JsonValue> formula_tree(const std::string& notation);

}  // namespace catalogen
