#pragma once
// The parts of the procedure path that evaluate formula trees: a capability's conditions, and the
// outputs and equation residual of a capability that is not native.
#include <optional>

#include "engine/answer.h"

namespace ov {

struct Capability;
struct Model;

// The answer for the first condition that does not hold for the SI inputs, or nothing.
std::optional<Answer> check_conditions(const Capability& capability, const SiList& numbers);
// The answer of a capability whose outputs are formula trees.
Answer solve_from_trees(const Model& model, const Capability& capability, SiList si);

}  // namespace ov
