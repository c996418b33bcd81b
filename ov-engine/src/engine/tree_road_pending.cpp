// FORMULA-TREE EVALUATION HOOK. This build cannot evaluate formula trees yet, so every tree
// answers as one whose evaluation fails: a condition does not hold, an output is an internal
// error, an equation's residual is infinite. Replace this file with the evaluating version once
// the formula-tree evaluator is part of the build.
#include "engine/tree_road.h"
#include "pack/model.h"

namespace ov {

std::optional<Answer> check_conditions(const Capability& capability, const SiList& numbers) {
    if (capability.conditions.empty()) return std::nullopt;
    return invalid_input_answer(capability, numbers,
                                "the condition " + capability.conditions.front().text +
                                    " does not hold for these inputs");
}

Answer solve_from_trees(const Model& model, const Capability& capability, SiList si) {
    if (!capability.outputs.empty() || !capability.equations.empty()) {
        return internal_error_answer();
    }
    return solved_answer(model, capability, {}, 0.0, std::move(si));
}

}  // namespace ov
