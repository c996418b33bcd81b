#pragma once
// Reading a model data pack (one JSON document) into a Model with its native hook absent.
#include <string_view>

#include "lib/checked.h"
#include "pack/model.h"

namespace ov {

// The model, or the first error met.
Checked<Model> load_pack(std::string_view text);

}  // namespace ov
