#pragma once
// The text of an expression in sympy's plain notation:
//
//   x**2 + 2*x + 1    -x + 1    x/(2*y)    -1/x    y*x**2    sqrt(2)/2    x**(3/2)    zoo
//
// The printer never changes the expression: it only orders the terms of a sum for reading
// (highest degree first, numbers last among equals) and splits products into a numerator and a
// denominator. Factors keep their canonical order.
#include <gmpxx.h>

#include <span>
#include <string>
#include <vector>

#include "sym/poly.h"
#include "sym/sym_expr.h"

namespace ov {

std::string sym_to_text(const SymExpr& e);

// The expression form of a polynomial: the sum of c_i * G**i over its rational coefficients.
SymExpr poly_as_expr(const Poly& poly);

// The degree that orders the terms of a printed sum: 1 for a symbol, the exponent of a power of
// a symbol, the sum over a product's factors, 0 for anything else.
mpq_class print_degree(const SymExpr& term);
// Stable sort into print order (insertion sort up to 20 terms, a merge sort above).
void sort_terms_for_print(std::vector<const SymExpr*>& terms);
// Appends the text of each factor, a sum in parentheses.
void format_factors(std::span<const SymExpr> factors, std::vector<std::string>& texts);

}  // namespace ov
