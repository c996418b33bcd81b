#pragma once
// Plain-English explanations of a target outcome that gives no trustworthy value.
#include <string>
#include <string_view>
#include <vector>

#include "engine/target_solver.h"
#include "lib/string_map.h"

namespace ov {

struct Model;
struct Quantity;

// How each known quantity was given: "{number} {unit}" or "default: {assumption}".
using GivenTexts = StringMap<std::string>;

// The quantity's meaning: its description, or its kind in words when it has none.
std::string quantity_meaning(const Quantity& quantity);
// " {unit}" of the quantity's kind, or nothing for a kind without a unit (or "1").
std::string unit_suffix(const Model& model, const Quantity& quantity);

// The explanation of the outcome, about the quantity it concerns (the target, or the input that
// violates its sign); the empty text when that quantity is unknown or there is nothing to say.
std::string explain_no_value(const std::vector<Quantity>& quantities, const Model& model,
                             const TargetOutcome& outcome, const GivenTexts& given);

}  // namespace ov
