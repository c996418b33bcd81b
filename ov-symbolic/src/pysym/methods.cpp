/*
 * Runs the methods that scripts call on symbolic expressions and polynomials, chosen by method
 * name. Expression methods go to the symbolic routines, or, for diff and evalf, back through
 * sympy_call with the receiver as first argument. Polynomial methods work on the rational
 * coefficient list, and a polynomial carrying coefficient expressions allows only degree and
 * as_expr. Unknown names give an Unsupported error.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "py/convert.h"
#include "pyfrac/fraction.h"
#include "pysym/runtime_hooks.h"
#include "pysym/sym_convert.h"
#include "pysym/sym_value.h"
#include "pysym/sympy.h"
#include "sym/calculus.h"
#include "sym/evaluate.h"
#include "sym/printer.h"

namespace ov {

namespace {

PyResult substitute(const SymExpr& e, std::string_view name, std::span<const PyValue> args) {
    if (args.empty()) return type_error("." + std::string(name) + "() missing an argument");
    SubsPairs pairs;
    // A single argument must be a dict of replacements; otherwise the first two arguments are a
    // variable and its replacement, and any further ones are not read.
    if (args.size() == 1) {
        if (!args[0].is(PyKind::Dict)) return type_error("subs() arguments");
        // A snapshot of the entries: the conversions read nothing of the dict.
        PyPairs entries = *args[0].dict_cell().read();
        OV_TRY_ASSIGN(pairs, subs_pairs(entries));
    } else {
        OV_TRY(variable, expect_variable(args[0]));
        OV_TRY(replacement, py_to_sym(args[1]));
        pairs.emplace_back(std::move(variable), std::move(replacement));
    }
    return sym_to_py(sym_subs(e, pairs));
}

PyResult evaluate_at(const Poly& p, std::span<const PyValue> args) {
    if (args.empty()) return eval_needs_point_error();
    const PyValue& x = args[0];
    // Non-float points that convert to an exact rational number are evaluated exactly; floats and
    // everything else take the double path below.
    if (!x.is(PyKind::Float)) {
        auto exact = py_to_rational(x);
        if (exact && exact->is_number()) {
            return sym_to_py(
                SymExpr::number(poly_eval_exact(p.coefficients, exact->number_value())));
        }
    }
    OV_TRY(point, py_to_f64(x));
    double acc = 0.0;
    // Applies Horner's rule from the highest coefficient, since the list holds the constant term
    // first: [1, 2, 3] at 2 gives 3, then 8, then 17.
    for (auto it = p.coefficients.rbegin(); it != p.coefficients.rend(); ++it) {
        // A coefficient with no double value gives NaN, which carries through to the result.
        const double c = rational_to_f64(*it).value_or(std::numeric_limits<double>::quiet_NaN());
        acc = acc * point + c;
    }
    return new_float(acc);
}

}  // namespace

PyResult expr_method(const PyValue& expr, std::string_view name, std::span<const PyValue> args) {
    const SymExpr& e = expr_of(expr);
    if (name == "has") {
        for (const PyValue& arg : args) {
            // Arguments that are not expressions are skipped, and calling with no arguments gives
            // False.
            if (arg.is(PyKind::Expr) && sym_has(e, expr_of(arg))) return new_bool(true);
        }
        return new_bool(false);
    }
    if (name == "subs") return substitute(e, name, args);
    if (name == "diff") {
        PyValues call{expr};
        call.insert(call.end(), args.begin(), args.end());
        return sympy_call("diff", call);
    }
    if (name == "evalf") {
        const PyValue receiver[] = {expr};
        return sympy_call("N", receiver);
    }
    if (name == "expand") return sym_to_py(sym_expand(e));
    if (name == "as_expr") return sym_to_py(e);
    return PyError::Unsupported("expression method ." + std::string(name));
}

PyResult poly_method(const PyValue& poly, std::string_view name, std::span<const PyValue> args) {
    const Poly& p = poly_of(poly);
    if (p.coefficient_exprs) {
        if (name == "degree") {
            return new_int(static_cast<std::int64_t>(p.coefficient_exprs->items().size()) - 1);
        }
        if (name == "as_expr") return sym_to_py(poly_value_expr(p));
        return PyError::Unsupported("method ." + std::string(name) +
                                    " of a polynomial with irrational coefficients");
    }
    if (name == "degree") {
        // The zero polynomial has an empty list and a degree of -inf, returned as a float.
        if (p.coefficients.empty()) return new_float(-std::numeric_limits<double>::infinity());
        return new_int(static_cast<std::int64_t>(p.coefficients.size()) - 1);
    }
    if (name == "as_expr") return sym_to_py(poly_as_expr(p));
    if (name == "monic") return poly_to_py(poly_monic(p));
    if (name == "diff") return poly_to_py(poly_diff(p));
    if (name == "eval") return evaluate_at(p, args);
    return PyError::Unsupported("polynomial method ." + std::string(name));
}

}  // namespace ov
