#pragma once
// The unit parser: a unit text such as "kg/(m^2*s)", "km/h" or "°C" into its dimension, factor to
// SI and offset, or one short error message.
#include <optional>
#include <string>
#include <string_view>

#include "lib/checked.h"
#include "units/unit.h"

namespace ov {

Checked<Unit> parse_unit(std::string_view text);

// The per-character normalisation applied before parsing: "²" → "^2", "³" → "^3", "·" and "⋅" →
// "*", the minus sign "−" → "-"; every other character as it is (UTF-8).
std::string normalise_unit_char(char32_t c);

}  // namespace ov
