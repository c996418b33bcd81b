#include <string_view>

#include "py/error.h"
#include "pysym/sym_convert.h"
#include "pysym/sym_value.h"
#include "pysym/sympy.h"
#include "sym/power.h"
#include "sym/sum_product.h"

namespace ov {

namespace {

PyValue combine(SymExpr a, SymExpr b, std::string_view op) {
    if (op == "+") return sym_to_py(sym_add({std::move(a), std::move(b)}));
    if (op == "-") return sym_to_py(sym_add({std::move(a), sym_neg(std::move(b))}));
    if (op == "*") return sym_to_py(sym_mul({std::move(a), std::move(b)}));
    if (op == "/") {
        // A zero divisor is zoo whatever the dividend, 0/0 included (sympy's S(0)/0).
        if (b.is_zero()) return sym_to_py(SymExpr::complex_infinity());
        return sym_to_py(sym_div(std::move(a), std::move(b)));
    }
    return sym_to_py(sym_pow(std::move(a), std::move(b)));
}

PyResult general_path(const PyValue& a, const PyValue& b, std::string_view op) {
    OV_TRY(left, py_to_sym(a));
    OV_TRY(right, py_to_sym(b));
    return combine(std::move(left), std::move(right), op);
}

bool has_coefficient_exprs(const std::optional<Poly>& p) {
    return p && p->coefficient_exprs.has_value();
}

// The polynomial path: a Poly result when both operands are polynomials with rational
// coefficients in one generator; nothing sends the operation down the general path. Two
// different generators, or a polynomial with irrational coefficients, never give a Poly here:
// the rational lists alone would give a wrong result.
std::optional<PyValue> polynomial_path(const PyValue& a, const PyValue& b, std::string_view op) {
    const SharedText& generator = a.is(PyKind::Poly) ? poly_of(a).generator : poly_of(b).generator;
    if (op == "+" || op == "-" || op == "*") {
        std::optional<Poly> p = value_to_poly(generator, a);
        std::optional<Poly> q = value_to_poly(generator, b);
        if (!p || !q || has_coefficient_exprs(p) || has_coefficient_exprs(q)) return std::nullopt;
        if (p->generator.view() != q->generator.view()) return std::nullopt;
        if (op == "+") return poly_to_py(poly_add(*p, q->coefficients));
        if (op == "-") return poly_to_py(poly_add(*p, poly_neg(*q).coefficients));
        return poly_to_py(poly_mul(*p, q->coefficients));
    }
    if (op == "**" && a.is(PyKind::Poly)) {
        const Poly& p = poly_of(a);
        if (p.coefficient_exprs) return std::nullopt;
        auto n = py_to_rational(b);
        if (!n || !n->is_integer() || sgn(n->number_value()) < 0 ||
            cmp(n->number_value(), 512) > 0) {
            return std::nullopt;
        }
        return poly_to_py(
            poly_pow(p, static_cast<std::uint32_t>(n->number_value().get_num().get_ui())));
    }
    return std::nullopt;
}

}  // namespace

std::optional<PyResult> sym_binop(const PyValue& a, const PyValue& b, const char* op) {
    const bool poly = a.is(PyKind::Poly) || b.is(PyKind::Poly);
    const bool expr = a.is(PyKind::Expr) || b.is(PyKind::Expr);
    if (!poly && !expr) return std::nullopt;
    if (!poly) {
        auto left = py_to_rational(a);
        auto right = py_to_rational(b);
        if (!left || !right) return PyResult(unsupported_operand(op));
        return PyResult(combine(std::move(*left), std::move(*right), op));
    }
    if (auto result = polynomial_path(a, b, op)) return PyResult(std::move(*result));
    return general_path(a, b, op);
}

}  // namespace ov
