/*
 * Turns runtime values into SymExprs, variable names, substitution lists and polynomials for the
 * sympy emulation, and builds its error values. py_to_rational is the base: numeric kinds become
 * exact rationals and an Expr gives its own expression. py_to_sym adds Poly on top of it, and
 * value_to_poly adds the polynomial conversion. Failures come back as nothing or as a PyError for
 * the caller to pass on.
 */
#include "pysym/sym_convert.h"

#include <string>

#include "py/big_values.h"
#include "py/convert.h"
#include "py/exact_fraction.h"
#include "py/value.h"
#include "pyfrac/bigint.h"
#include "pysym/sym_value.h"

namespace ov {

std::optional<SymExpr> py_to_rational(const PyValue& value) {
    switch (value.kind()) {
        case PyKind::Bool:
        case PyKind::Int:
            // Bool takes this path as well, so True becomes 1 and False 0.
            return SymExpr::number(mpq_class(mpz_from_i64(value.small_int())));
        case PyKind::LongInt:
            return SymExpr::number(mpq_class(value.long_int()));
        case PyKind::Fraction:
            return SymExpr::number(value.fraction());
        case PyKind::Float: {
            // The header limits this to finite floats; any failure of fraction_from_f64 gives
            // nothing rather than an error.
            auto exact = fraction_from_f64(value.as_float());
            if (!exact) return std::nullopt;
            return SymExpr::number(std::move(exact).value());
        }
        case PyKind::Expr:
            return expr_of(value);
        default:
            return std::nullopt;
    }
}

Result<SymExpr> py_to_sym(const PyValue& value) {
    // Poly is tested first because py_to_rational has no Poly case and would give nothing for it.
    if (value.is(PyKind::Poly)) return poly_value_expr(poly_of(value));
    if (auto e = py_to_rational(value)) return std::move(*e);
    return PyError::Type(std::string("cannot use ") + type_name(value) + " as an expression");
}

Result<SharedText> expect_variable(const PyValue& value) {
    // The text of any Str is taken as the name unchecked; only an Expr must be a single symbol.
    if (value.is(PyKind::Str)) return SharedText(value.as_str());
    if (value.is(PyKind::Expr) && expr_of(value).is(SymKind::Symbol)) {
        return expr_of(value).symbol_name();
    }
    return PyError::Type("a variable is expected");
}

Result<SubsPairs> subs_pairs(std::span<const PyPair> pairs) {
    SubsPairs out;
    for (const PyPair& pair : pairs) {
        // OV_TRY returns the first failing pair's error, and the pairs built so far are dropped.
        OV_TRY(name, expect_variable(pair.first));
        OV_TRY(replacement, py_to_sym(pair.second));
        out.emplace_back(std::move(name), std::move(replacement));
    }
    return out;
}

std::optional<Poly> value_to_poly(const SharedText& generator, const PyValue& value) {
    // A Poly is returned unchanged even when its generator differs from `generator`.
    if (value.is(PyKind::Poly)) return poly_of(value);
    auto e = py_to_rational(value);
    if (!e) return std::nullopt;
    ExprToPoly converted = expr_to_poly(*e, generator);
    // Only a polynomial with rational coefficients counts; NotRational and NotPolynomial both give
    // nothing.
    if (converted.outcome != PolyOutcome::Rational) return std::nullopt;
    return std::move(converted.poly);
}

PyResult first_sympy_arg(std::span<const PyValue> args, std::string_view name) {
    if (args.empty()) return PyError::Type("sympy." + std::string(name) + "() missing an argument");
    return args[0];
}

PyError type_error(std::string_view message) {
    return PyError::Type(std::string(message));
}
PyError eval_needs_point_error() {
    return PyError::Type("eval() needs a point");
}
PyError sign_unsupported_error() {
    return PyError::Unsupported("sign");
}
PyError poly_without_generator_error() {
    return PyError::Unsupported("Poly without a generator");
}

}  // namespace ov
