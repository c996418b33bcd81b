#pragma once
// What every noise procedure shares: the check of its sound-level inputs, and the two steps between
// a level in dB and its energy ratio.
#include <string_view>

#include "py/value.h"

namespace enveng {

// None when every item of `values` (a List, or any iterable taken item by item) is a finite
// number with -50.0 <= v <= 250.0; otherwise the Value error "{label} must be a sound level in dB
// between -50 and 250" at the first item that is not. The lower bound is compared first and the
// upper one only when it holds; a NaN or an infinity is refused without a comparison. The message
// names the label, never the item. An empty list passes.
ov::PyStatus require_sound_levels(const ov::PyValue& values, std::string_view label);

// 10.0 ** (L / 10.0): the level's energy relative to the reference; one work step.
ov::PyResult level_energy(const ov::PyValue& L);

// 10.0 * log10(energy): the level of an energy ratio; one work step. A ratio of 0 or below is the
// Value error "math domain error".
ov::PyResult energy_level(const ov::PyValue& energy);

}  // namespace enveng
