#pragma once
// Tree walks that rebuild an expression through the canonical constructors: derivative,
// simultaneous substitution and expansion. None of them fails.
//
//   sym_diff(x**x, "x")                     -> x**x*(log(x) + 1)
//   sym_subs(x + 2*y, {x: y, y: x})         -> 2*x + y
//   sym_expand((x + 1)**2)                  -> x**2 + 2*x + 1
#include <string_view>
#include <utility>
#include <vector>

#include "sym/shared_text.h"
#include "sym/sym_expr.h"

namespace ov {

// The derivative of e with respect to the symbol named `variable`.
SymExpr sym_diff(const SymExpr& e, std::string_view variable);

// (name, replacement) in order; the first pair for a name wins.
using SubsPairs = std::vector<std::pair<SharedText, SymExpr>>;
// Every symbol replaced at once: replacements are not substituted again.
SymExpr sym_subs(const SymExpr& e, const SubsPairs& pairs);

// The sum of t*u over the terms t of a and u of b (a sum's terms, or the expression itself).
SymExpr expand_product(const SymExpr& a, const SymExpr& b);
// Products distributed and whole powers 1..64 of sums multiplied out, throughout.
SymExpr sym_expand(const SymExpr& e);

}  // namespace ov
