#pragma once
// The path of formula capabilities (relations): solving for a target from the given inputs.
#include <optional>
#include <string>

#include "engine/answer.h"
#include "engine/request.h"

namespace ov {

struct Model;
struct Relation;

Answer solve_formula(const Model& model, const Relation& relation, const RequestInputs& inputs,
                     const std::optional<std::string>& target);

}  // namespace ov
