#pragma once
// A computed value read as a matrix: 1 to 40 rows of one length from 1 to 40, every entry a JSON
// number whose text reads as a finite double. Anything else gives nothing.
#include <optional>
#include <vector>

#include "json/json_value.h"

namespace ov::figures {

using Matrix = std::vector<std::vector<double>>;

std::optional<Matrix> read_matrix(const JsonValue& value);

}  // namespace ov::figures
