#pragma once
// Canonical sums and products. None of these fails: undefined results are NaN and zoo.
//
//   sym_add([1, x, 2])         -> 3 + x          sym_add([x, -x])        -> 0
//   sym_mul([x, x])            -> x**2           sym_mul([E, exp(x)])    -> exp(x + 1)
//   sym_mul([2, x + 1])        -> 2*x + 2        sym_mul([x, x + 1])     -> x*(x + 1)
//   sym_div(1, 0)              -> zoo            sym_div(0, 0)           -> nan
#include <gmpxx.h>

#include "sym/sym_expr.h"

namespace ov {

// The canonical sum: [] gives 0, [a] gives a.
SymExpr sym_add(SymExprs items);
// The canonical product: [] gives 1, [a] gives a.
SymExpr sym_mul(SymExprs items);
SymExpr sym_mul_pair(SymExpr a, SymExpr b);
SymExpr sym_add_pair(SymExpr a, SymExpr b);
// a + (-b).
SymExpr sym_sub_pair(SymExpr a, SymExpr b);
// -1 * a.
SymExpr sym_neg(SymExpr a);
// a * b**-1.
SymExpr sym_div(SymExpr a, SymExpr b);

// The term c*t built from a coefficient and a non-numeric part (see split_coefficient).
SymExpr scale_term(const mpq_class& c, const SymExpr& t);
// c*u for every term u of a sum, in order.
SymExprs distribute_coefficient(const mpq_class& c, std::span<const SymExpr> terms);

}  // namespace ov
