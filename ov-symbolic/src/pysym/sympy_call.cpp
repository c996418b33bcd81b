/*
 * Implements the sympy functions the runtime calls by name: sympy_call dispatches each name to a
 * helper that reads its arguments, converts them with the sym_convert helpers and wraps the result
 * as an Expr, Poly, float or complex. A missing first argument gives the same Type error in every
 * function. sym_has is a separate structural search over an expression tree.
 */
#include <cmath>
#include <limits>
#include <string>

#include "py/arith.h"
#include "py/convert.h"
#include "pysym/sym_convert.h"
#include "pysym/sym_value.h"
#include "pysym/sympy.h"
#include "sym/canonical_order.h"
#include "sym/evaluate.h"
#include "sym/functions.h"
#include "sym/power.h"
#include "symparse/reader.h"

namespace ov {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

PyResult numeric_value(std::span<const PyValue> args) {
    OV_TRY(first, first_sympy_arg(args, "N"));
    // Int and Float skip the symbolic path and convert directly; LongInt, Fraction, Expr and Poly
    // go through py_to_sym and the N() walk.
    if (first.is(PyKind::Int) || first.is(PyKind::Float)) {
        OV_TRY(v, py_to_f64(first));
        return new_float(v);
    }
    OV_TRY(e, py_to_sym(first));
    const EvalOutcome r = sym_evalf(e, NO_SYMBOLS);
    if (r.ok()) return new_float(r.value());
    // A value with no real result, such as log(-1), becomes complex(nan, nan); every other
    // failure, such as a free symbol, becomes float nan.
    if (r.failure() == EvalFailure::NotReal) return new_complex(kNaN, kNaN);
    return new_float(kNaN);
}

PyResult sympify(std::span<const PyValue> args) {
    OV_TRY(first, first_sympy_arg(args, "S"));
    // Text is parsed into an expression; a parse failure becomes a Value error carrying the
    // reader's message.
    if (first.is(PyKind::Str)) {
        Checked<SymExpr> read = sympify_text(first.as_str());
        if (!read) return PyError::Value(read.message());
        return sym_to_py(std::move(read).value());
    }
    // A Poly is returned as the same value, not turned into an expression.
    if (first.is(PyKind::Poly)) return first;
    OV_TRY(e, py_to_sym(first));
    return sym_to_py(std::move(e));
}

PyResult sign_of(std::span<const PyValue> args) {
    OV_TRY(first, first_sympy_arg(args, "sign"));
    auto e = py_to_rational(first);
    if (!e) return type_error("sign() of this value");
    long sign = 0;
    // An exact number uses its rational sign; anything else, e.g. sqrt(2) - 1, is evaluated
    // numerically, and only a failed evaluation is Unsupported.
    if (e->is_number()) {
        sign = sgn(e->number_value());
    } else {
        const EvalOutcome r = sym_evalf(*e, NO_SYMBOLS);
        if (!r.ok()) return sign_unsupported_error();
        sign = r.value() > 0 ? 1 : (r.value() < 0 ? -1 : 0);
    }
    return sym_to_py(SymExpr::integer(sign));
}

PyResult product(std::span<const PyValue> args) {
    OV_TRY(first, first_sympy_arg(args, "prod"));
    OV_TRY(items, py_to_vec(first));
    // The product starts at Expr 1, so prod([]) is 1; each item is multiplied in order through the
    // runtime's py_mul, and the first failing product ends it.
    PyValue acc = sym_to_py(SymExpr::integer(1));
    for (const PyValue& item : items) {
        OV_TRY_ASSIGN(acc, py_mul(acc, item));
    }
    return acc;
}

// A diff() count: truncated toward zero, negative and NaN as 0, saturating at 2**64 - 1.
std::uint64_t whole_count(double v) {
    // E.g. 2.9 gives 2, and -3 and NaN give 0; the literal is 2**64, the first double a uint64
    // cannot hold.
    if (std::isnan(v) || v <= 0) return 0;
    if (v >= 18446744073709551616.0) return UINT64_MAX;
    return static_cast<std::uint64_t>(v);
}

PyResult derivative(std::span<const PyValue> args) {
    OV_TRY(first, first_sympy_arg(args, "diff"));
    OV_TRY(e, py_to_sym(first));
    // The first argument is converted before the count is checked, so a bad expression is reported
    // first.
    if (args.size() < 2) return type_error("diff() needs a variable");
    std::size_t i = 1;
    // Arguments after the expression are read as variable and optional count: diff(e, "x", 2, "y")
    // differentiates twice in x, then once in y.
    while (i < args.size()) {
        OV_TRY(variable, expect_variable(args[i]));
        ++i;
        std::uint64_t count = 1;
        // Only an Int or Float is taken as a count; a Bool or any other value is read as the next
        // variable.
        if (i < args.size() && (args[i].is(PyKind::Int) || args[i].is(PyKind::Float))) {
            OV_TRY(v, py_to_f64(args[i]));
            count = whole_count(v);
            ++i;
        }
        // Each step is a whole derivative and nothing else bounds the count.
        if (count > kMaxDiffCount) {
            return PyError::Unsupported("diff() count above " + std::to_string(kMaxDiffCount));
        }
        // A count of 0 leaves e unchanged; the loop stops once e is zero, since every further
        // derivative stays zero.
        for (std::uint64_t k = 0; k < count && !e.is_zero(); ++k) e = sym_diff(e, variable.view());
    }
    return sym_to_py(std::move(e));
}

PyResult polynomial(std::span<const PyValue> args) {
    OV_TRY(first, first_sympy_arg(args, "Poly"));
    if (args.size() < 2) return poly_without_generator_error();
    OV_TRY(generator, expect_variable(args[1]));
    // A rational Poly is rebuilt with the new generator and the same coefficient list; one with
    // coefficient expressions is expanded back to an expression below.
    if (first.is(PyKind::Poly) && !poly_of(first).coefficient_exprs) {
        return poly_to_py(poly_new(generator, poly_of(first).coefficients));
    }
    OV_TRY(e, py_to_sym(first));
    ExprToPoly converted = expr_to_poly(e, generator);
    switch (converted.outcome) {
        case PolyOutcome::Rational:
            return poly_to_py(std::move(*converted.poly));
        case PolyOutcome::NotRational: {
            // This branch is reached only after expr_to_poly has classed e as a polynomial;
            // trailing zero coefficients are trimmed so the last entry is the leading one.
            SymExprs list = *poly_coeff_exprs(e, generator.view());
            while (!list.empty() && list.back().is_zero()) list.pop_back();
            return poly_to_py(Poly{{}, generator, SharedExprs(std::move(list))});
        }
        case PolyOutcome::NotPolynomial:
            break;
    }
    // A non-polynomial expression, e.g. sin(x) in x, is reported as PolynomialError.
    return PyError::Other("PolynomialError");
}

}  // namespace

PyResult sympy_call(std::string_view name, std::span<const PyValue> args) {
    // sqrt is tested before the function table, so it is built by its own sym_sqrt.
    if (name == "sqrt") {
        OV_TRY(first, first_sympy_arg(args, name));
        OV_TRY(e, py_to_sym(first));
        return sym_to_py(sym_sqrt(std::move(e)));
    }
    if (auto kind = sym_function_by_name(name)) {
        OV_TRY(first, first_sympy_arg(args, name));
        OV_TRY(e, py_to_sym(first));
        return sym_to_py(sym_function(*kind, std::move(e)));
    }
    if (name == "N") return numeric_value(args);
    if (name == "S") return sympify(args);
    if (name == "sign") return sign_of(args);
    if (name == "prod") return product(args);
    if (name == "diff") return derivative(args);
    if (name == "Poly") return polynomial(args);
    // Any other name is Unsupported, reported with the "sympy." prefix.
    return PyError::Unsupported("sympy." + std::string(name));
}

bool sym_has(const SymExpr& e, const SymExpr& x) {
    // Each node is compared as a whole; a sum or product is searched child by child, a power in
    // base and exponent, a function in its argument, and other leaves match only themselves.
    if (sym_eq(e, x)) return true;
    switch (e.kind()) {
        case SymKind::Add:
        case SymKind::Mul:
            for (const SymExpr& child : e.items()) {
                if (sym_has(child, x)) return true;
            }
            return false;
        case SymKind::Pow:
            return sym_has(e.base(), x) || sym_has(e.exponent(), x);
        case SymKind::Function:
            return sym_has(e.argument(), x);
        default:
            return false;
    }
}

}  // namespace ov
