// FORMULA ROAD HOOK. This build does not solve formula capabilities yet: a relation answers as a
// key the model does not know. Replace this file with the formula road when it is built.
#include "engine/formula_road.h"
#include "pack/model.h"

namespace ov {

Answer solve_formula(const Model&, const Relation& relation, const RequestInputs&,
                     const std::optional<std::string>&) {
    return error_answer(kInvalidInput, "unknown capability '" + relation.key + "'");
}

}  // namespace ov
