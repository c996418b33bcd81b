#pragma once
// The two evaluators of formula trees over complex doubles. Neither changes the tree or the
// bindings; the first error met is the result.
#include "expr/expr_node.h"
#include "lib/checked.h"

namespace ov {

Checked<ComplexValue> eval_expr(const ExprNode& node, const Bindings& bindings);

// The same value as eval_expr, with a bound on its absolute rounding error (2^-52 of a magnitude
// per operation, carried through the tree).
Checked<BoundedValue> eval_expr_bounded(const ExprNode& node, const Bindings& bindings);

}  // namespace ov
