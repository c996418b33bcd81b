/*
 * Wraps SymExpr and Poly values in runtime blocks, unwraps them again, and expands a Poly back
 * into an expression. Every creation installs the runtime hooks first, so the table is in place
 * before any Expr or Poly value reaches the runtime's operators. The blocks hold their contents as
 * const members, so a value is never changed after it is made.
 */
#include "pysym/sym_value.h"

#include "lib/fatal.h"
#include "pysym/runtime_hooks.h"
#include "sym/power.h"
#include "sym/printer.h"
#include "sym/sum_product.h"

namespace ov {

PyValue sym_to_py(SymExpr e) {
    install_symbolic_runtime_hooks();
    return PyValue::from_block(PyKind::Expr, new ExprBlock(std::move(e)));
}

PyValue poly_to_py(Poly p) {
    install_symbolic_runtime_hooks();
    return PyValue::from_block(PyKind::Poly, new PolyBlock(std::move(p)));
}

const SymExpr& expr_of(const PyValue& value) {
    // A mismatched kind ends the process rather than returning an error, so callers test the kind
    // first.
    if (!value.is(PyKind::Expr)) fatal_stop("an expression was expected");
    return value.payload<ExprBlock>().expr;
}

const Poly& poly_of(const PyValue& value) {
    if (!value.is(PyKind::Poly)) fatal_stop("a polynomial was expected");
    return value.payload<PolyBlock>().poly;
}

SymExpr poly_value_expr(const Poly& poly) {
    if (!poly.coefficient_exprs) return poly_as_expr(poly);
    const SymExpr generator = SymExpr::symbol(poly.generator);
    const SymExprs& coefficients = poly.coefficient_exprs->items();
    SymExprs terms;
    // Coefficient i belongs to G**i, e.g. [1, 0, sqrt(2)] passes the terms 1*G**0, 0*G**1 and
    // sqrt(2)*G**2, each built by sym_mul, to sym_add.
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
        terms.push_back(sym_mul(
            {coefficients[i],
             sym_pow(generator, SymExpr::number(mpq_class(static_cast<unsigned long>(i))))}));
    }
    return sym_add(std::move(terms));
}

}  // namespace ov
