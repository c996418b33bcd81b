#pragma once
// A small hand-built model with two relations for the tests of the formula path.
#include <string>

#include "pack/model.h"

namespace ov::test {

// A formula tree from its JSON node text.
ExprPtr tree(const std::string& json);

// Kinds: area (m^2), length (m), count (1), rate (1/s), time (s).
// Relations:
//   enveng_square "Square", A = s^2, lhs A: A area, positive, "plate area"; s length, any, "side".
//     Forms: A from s^2; s from +sqrt(A) and -sqrt(A). Requires "steady_state".
//   enveng_growth "Growth", N = N0 exp(r t), lhs N: N count, positive, "population"; N0 count,
//     positive, "initial population", default 1 ("one cell at the start"); r rate, any,
//     "growth rate"; t time, nonnegative, no description.
Model formula_model();

}  // namespace ov::test
