/*
 * Differentiates expressions by recursion over the node kinds, rebuilding every result through the
 * canonical constructors. Sums go term by term, products by the product rule, powers by the power
 * rule or the general exponential form, and functions by the chain rule, with outer_derivative
 * giving f'(u). Constants give 0, and zoo or nan give nan.
 */
#include "sym/calculus.h"
#include "sym/functions.h"
#include "sym/power.h"
#include "sym/sum_product.h"

namespace ov {

namespace {

using F = SymFunction;

SymExpr fn(F kind, const SymExpr& u) {
    return sym_function(kind, u);
}
SymExpr num(long v) {
    return SymExpr::integer(v);
}
SymExpr square(SymExpr a) {
    return sym_pow(std::move(a), num(2));
}

// d f(u) / du, with u the argument.
SymExpr outer_derivative(F kind, const SymExpr& u) {
    // The table gives only f'(u); sym_diff multiplies by u' for the chain rule. E.g. tan gives 1 +
    // tan(u)**2 and atan gives (1 + u**2)**-1.
    switch (kind) {
        case F::Sin:
            return fn(F::Cos, u);
        case F::Cos:
            return sym_neg(fn(F::Sin, u));
        case F::Tan:
            return sym_add_pair(num(1), square(fn(F::Tan, u)));
        case F::Sec:
            return sym_mul_pair(fn(F::Sec, u), fn(F::Tan, u));
        case F::Csc:
            return sym_neg(sym_mul_pair(fn(F::Cot, u), fn(F::Csc, u)));
        case F::Cot:
            return sym_neg(sym_add_pair(num(1), square(fn(F::Cot, u))));
        case F::Asin:
            return sym_pow(sym_sub_pair(num(1), square(u)), SymExpr::rational(-1, 2));
        case F::Acos:
            return sym_neg(sym_pow(sym_sub_pair(num(1), square(u)), SymExpr::rational(-1, 2)));
        case F::Atan:
            return sym_pow(sym_add_pair(num(1), square(u)), num(-1));
        case F::Sinh:
            return fn(F::Cosh, u);
        case F::Cosh:
            return fn(F::Sinh, u);
        case F::Tanh:
            return sym_sub_pair(num(1), square(fn(F::Tanh, u)));
        case F::Exp:
            return fn(F::Exp, u);
        case F::Log:
            return sym_pow(u, num(-1));
        case F::Abs:
            // The derivative of Abs is written u/|u| as u * Abs(u)**-1.
            return sym_mul_pair(u, sym_pow(fn(F::Abs, u), num(-1)));
    }
    // Reached only for a kind value outside the listed cases.
    return num(0);
}

}  // namespace

SymExpr sym_diff(const SymExpr& e, std::string_view variable) {
    switch (e.kind()) {
        case SymKind::Number:
        case SymKind::Pi:
        case SymKind::E:
            return num(0);
        case SymKind::Symbol:
            // Only the symbol with the given name is the variable; every other symbol is a
            // constant.
            return num(e.name() == variable ? 1 : 0);
        case SymKind::ComplexInfinity:
        case SymKind::NaN:
            // Infinite and undefined nodes give nan rather than 0.
            return SymExpr::nan();
        case SymKind::Add: {
            SymExprs terms;
            for (const SymExpr& t : e.items()) terms.push_back(sym_diff(t, variable));
            return sym_add(std::move(terms));
        }
        case SymKind::Mul: {
            // Product rule: for each factor, the other factors in order, then its derivative.
            const auto factors = e.items();
            SymExprs terms;
            for (std::size_t j = 0; j < factors.size(); ++j) {
                SymExpr d = sym_diff(factors[j], variable);
                // Factors independent of the variable give no term; e.g. 3*x*y in x gives the
                // single term 3*y*1.
                if (d.is_zero()) continue;
                SymExprs product;
                for (std::size_t i = 0; i < factors.size(); ++i) {
                    if (i != j) product.push_back(factors[i]);
                }
                product.push_back(std::move(d));
                terms.push_back(sym_mul(std::move(product)));
            }
            return sym_add(std::move(terms));
        }
        case SymKind::Pow: {
            const SymExpr& b = e.base();
            const SymExpr& n = e.exponent();
            // Both derivatives are taken before the rule is chosen: a constant exponent, e.g.
            // x**3, takes the power rule and gives 3*x**2.
            SymExpr db = sym_diff(b, variable);
            SymExpr dn = sym_diff(n, variable);
            // An exponent depending on the variable needs the general form, e.g. x**x gives
            // x**x*(log(x) + 1).
            if (!dn.is_zero()) {
                // b**n * (n' log b + n b' / b)
                return sym_mul({sym_pow(b, n), sym_add({sym_mul({std::move(dn), fn(F::Log, b)}),
                                                        sym_div(sym_mul({n, std::move(db)}), b)})});
            }
            // n b**(n - 1) b'
            return sym_mul({n, sym_pow(b, sym_add({n, num(-1)})), std::move(db)});
        }
        case SymKind::Function: {
            const SymExpr& u = e.argument();
            SymExpr du = sym_diff(u, variable);
            // An argument independent of the variable makes the whole function constant, so
            // outer_derivative is skipped.
            if (du.is_zero()) return num(0);
            return sym_mul({outer_derivative(e.function_kind(), u), std::move(du)});
        }
    }
    // Reached only for a kind value outside the switch.
    return num(0);
}

}  // namespace ov
