#pragma once
// The name and kind of a capability, as the reader's reply names it.
//
//   capability_entry(model, "enveng_box_model")  ->  {"Box model of an air basin ...", "procedure"}
//   capability_entry(model, "no_such_key")       ->  {"", ""}
#include <string>
#include <string_view>

#include "pack/model.h"

namespace ov {

struct CapabilityEntry {
    std::string name;  // the display name; empty when the model has no such key
    std::string kind;  // "formula", "procedure" or empty
};

// Looks among the formulas first, then the procedures, by exact key.
CapabilityEntry capability_entry(const Model& model, std::string_view key);

}  // namespace ov
