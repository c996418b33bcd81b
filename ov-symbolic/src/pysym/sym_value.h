#pragma once
// The runtime's Expr and Poly kinds: a PyValue holding a shared, immutable SymExpr or Poly.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "py/value.h"
#include "sym/calculus.h"
#include "sym/poly.h"
#include "sym/sym_expr.h"

namespace ov {

struct ExprBlock final : Block {
    explicit ExprBlock(SymExpr e) : expr(std::move(e)) {}
    const SymExpr expr;
};

struct PolyBlock final : Block {
    explicit PolyBlock(Poly p) : poly(std::move(p)) {}
    const Poly poly;
};

// A new Expr (or Poly) value holding the expression (or polynomial).
PyValue sym_to_py(SymExpr e);
PyValue poly_to_py(Poly p);

// The contents of an Expr or Poly value (another kind is a broken invariant).
const SymExpr& expr_of(const PyValue& value);
const Poly& poly_of(const PyValue& value);

// The expression a polynomial stands for: the sum of c_i * G**i over its coefficients, rational
// or, for a polynomial with irrational coefficients, its coefficient expressions.
SymExpr poly_value_expr(const Poly& poly);

}  // namespace ov
