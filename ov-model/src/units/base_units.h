#pragma once
// The fixed unit vocabulary: the base-unit table, the SI prefixes and the special words.
#include <optional>
#include <string_view>

#include "units/unit.h"

namespace ov {

// Exact, case-sensitive look-up of one symbol (compared by its UTF-8 bytes).
std::optional<BaseUnit> base_unit(std::string_view symbol);
// The factor of the SI prefix that `symbol` starts with, and the prefix's length in bytes.
struct Prefix {
    double factor;
    std::size_t length;
};
std::optional<Prefix> unit_prefix(std::string_view symbol);
// "°", "deg", "rev", "°C" and "degC": words outside the table that take no prefix.
std::optional<Unit> special_unit(std::string_view symbol);

}  // namespace ov
