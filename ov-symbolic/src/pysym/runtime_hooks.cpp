// The Expr and Poly branches of the runtime's conversions, text forms and comparisons, and the
// table that hands them to the runtime.
#include "pysym/runtime_hooks.h"

#include "py/hooks.h"
#include "pysym/sym_convert.h"
#include "pysym/sym_value.h"
#include "pysym/sympy.h"
#include "sym/canonical_order.h"
#include "sym/evaluate.h"
#include "sym/printer.h"
#include "sym/sum_product.h"

namespace ov {

// Uses the strict float() walk with no symbols bound, so a symbol, a non-finite result or a domain
// failure all give the same Type error, whatever the EvalFailure was.
Result<double> expr_to_f64(const PyValue& expr) {
    const EvalOutcome r = sym_to_f64(expr_of(expr), NO_SYMBOLS);
    if (!r.ok()) return PyError::Type("Cannot convert expression to float");
    return r.value();
}

// Truthiness is structural: false only when the node is the number zero, with no evaluation.
bool expr_truthy(const PyValue& expr) {
    return !expr_of(expr).is_zero();
}

// A polynomial with irrational coefficients is never the zero polynomial.
bool poly_truthy(const PyValue& poly) {
    // With rational coefficients an empty list is the zero polynomial; any coefficient expressions
    // count as nonzero.
    const Poly& p = poly_of(poly);
    return !p.coefficients.empty() || p.coefficient_exprs.has_value();
}

PyValue expr_negate(const PyValue& expr) {
    return sym_to_py(sym_neg(expr_of(expr)));
}

PyValue poly_negate(const PyValue& poly) {
    const Poly& p = poly_of(poly);
    // A rational polynomial is negated by poly_neg; otherwise each coefficient expression is
    // negated in its own degree slot, the generator kept and the rational list left empty.
    if (!p.coefficient_exprs) return poly_to_py(poly_neg(p));
    SymExprs negated;
    for (const SymExpr& c : p.coefficient_exprs->items()) negated.push_back(sym_neg(c));
    return poly_to_py(Poly{{}, p.generator, SharedExprs(std::move(negated))});
}

std::string expr_repr(const PyValue& expr) {
    return sym_to_text(expr_of(expr));
}

std::string poly_expr_text(const PyValue& poly) {
    return sym_to_text(poly_value_expr(poly_of(poly)));
}

// The domain text is QQ for every polynomial, those with coefficient expressions included.
std::string poly_repr(const PyValue& poly) {
    return "Poly(" + poly_expr_text(poly) + ", " + std::string(poly_of(poly).generator.view()) +
           ", domain='QQ')";
}

bool poly_eq(const PyValue& a, const PyValue& b) {
    const Poly& p = poly_of(a);
    const Poly& q = poly_of(b);
    // Generator names and rational coefficient lists must match first; then both must have, or
    // both lack, coefficient expressions.
    if (p.generator.view() != q.generator.view() || p.coefficients != q.coefficients) return false;
    if (p.coefficient_exprs.has_value() != q.coefficient_exprs.has_value()) return false;
    // Without expressions the rational lists have already matched; two polynomials sharing one
    // expression block are equal without walking it.
    if (!p.coefficient_exprs || p.coefficient_exprs->shares_block_with(*q.coefficient_exprs)) {
        return true;
    }
    const SymExprs& x = p.coefficient_exprs->items();
    const SymExprs& y = q.coefficient_exprs->items();
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (!sym_eq(x[i], y[i])) return false;
    }
    return true;
}

// Both sides go through py_to_rational, so an Expr compares with an Int, LongInt, Fraction or
// finite Float by exact value, e.g. Expr 1/2 equals Float 0.5; any other kind, such as Str or
// Poly, is unequal.
bool expr_eq(const PyValue& a, const PyValue& b) {
    auto x = py_to_rational(a);
    if (!x) return false;
    auto y = py_to_rational(b);
    if (!y) return false;
    return sym_eq(*x, *y);
}

std::optional<mpq_class> expr_rational_value(const PyValue& expr) {
    const SymExpr& e = expr_of(expr);
    // Only a Number node gives a value; sqrt(2) or pi gives nothing.
    if (!e.is_number()) return std::nullopt;
    return e.number_value();
}

std::optional<double> expr_plain_value(const PyValue& expr) {
    const SymExpr& e = expr_of(expr);
    // A symbol-free expression is evaluated by the float() rules; a symbol or any evaluation
    // failure gives nothing.
    if (!has_no_symbols(e)) return std::nullopt;
    const EvalOutcome r = sym_to_f64(e, NO_SYMBOLS);
    if (!r.ok()) return std::nullopt;
    return r.value();
}

namespace {

// The designated initializers must follow the slot order of SymbolicHooks, or the table will not
// compile.
const SymbolicHooks kSymbolicHooks = {
    .binop = sym_binop,
    .expr_to_f64 = expr_to_f64,
    .expr_truthy = expr_truthy,
    .poly_truthy = poly_truthy,
    .expr_negate = expr_negate,
    .poly_negate = poly_negate,
    .expr_repr = expr_repr,
    .poly_repr = poly_repr,
    .poly_eq = poly_eq,
    .expr_eq = expr_eq,
    .expr_rational_value = expr_rational_value,
    .expr_plain_value = expr_plain_value,
    .poly_expr_text = poly_expr_text,
    .expr_method = expr_method,
    .poly_method = poly_method,
};

}  // namespace

void install_symbolic_runtime_hooks() {
    // A function-local static is initialised once, even under concurrent first calls, so
    // install_symbolic_hooks runs a single time and later calls only see the flag.
    static const bool installed = (install_symbolic_hooks(kSymbolicHooks), true);
    (void)installed;
}

}  // namespace ov
