#pragma once
// The total order of expressions that sums and products are sorted and collected by, and the
// small structural helpers the constructors build on.
//
//   variant first:  1000 < pi < E < a < (any sum) < (any product) < (any power) < (any function)
//                   < zoo < nan
//   then contents:  -1 < 0 < 1/3;  X < a < ab < b;  2*x < 3*x;  x*y < x*y*z;  sin(z) < cos(a)
#include <gmpxx.h>

#include <compare>
#include <vector>

#include "sym/sym_expr.h"

namespace ov {

// Equal exactly when the two expressions are structurally identical.
std::strong_ordering canonical_cmp(const SymExpr& a, const SymExpr& b);

// Structural equality (the same as canonical_cmp == equal; a shared node is equal at once).
bool sym_eq(const SymExpr& a, const SymExpr& b);

struct CanonicalLess {
    bool operator()(const SymExpr& a, const SymExpr& b) const { return canonical_cmp(a, b) < 0; }
};

// Ascending by canonical_cmp, stable: insertion sort up to 20 elements, a merge sort above.
void sort_canonical(SymExprs& items);

struct CoefficientSplit {
    mpq_class coefficient;
    SymExpr rest;
};
// e = coefficient * rest: a Number gives (its value, 1); a product with a leading Number gives
// (that number, the other factors); anything else (1, e).
CoefficientSplit split_coefficient(const SymExpr& e);

// Appends every symbol name of e not in `names` yet, depth first, in order of first appearance.
void collect_symbols(const SymExpr& e, std::vector<SharedText>& names);
bool has_no_symbols(const SymExpr& e);

}  // namespace ov
