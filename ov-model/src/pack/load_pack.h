#pragma once
// Reading a model data pack (one JSON document) into a Model with its native hook absent.
#include <optional>
#include <string>
#include <string_view>

#include "pack/model.h"

namespace ov {

struct PackLoad {
    std::optional<Model> model;  // absent on failure
    std::string error;           // the first error met
};

PackLoad load_pack(std::string_view text);

}  // namespace ov
