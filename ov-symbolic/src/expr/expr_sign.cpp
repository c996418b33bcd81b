/*
 * Decides whether a tree's value at the given bindings is positive or negative, giving 1.0, -1.0
 * or nothing. Products multiply the signs of their factors, powers follow the base's sign and the
 * exponent's parity, exp calls count as positive, and other nodes are evaluated. A sum whose own
 * evaluation gives no sign asks the magnitude analysis which term dominates, and takes that term's
 * sign.
 */
#include <cmath>

#include "expr/eval_expr.h"
#include "expr/expr_analysis.h"

namespace ov {

namespace {

// The sign of a real, finite, non-zero value (by its sign bit).
std::optional<double> sign_of_value(const ExprNode& node, const Bindings& bindings) {
    Checked<ComplexValue> value = eval_expr(node, bindings);
    // Failed, complex, infinite, NaN and zero values all leave the sign undecided.
    if (!value || value->im != 0 || !std::isfinite(value->re) || value->re == 0) {
        return std::nullopt;
    }
    return std::copysign(1.0, value->re);
}

// A sum that cancels or overflows takes the sign of the term that decides its magnitude.
std::optional<double> sum_sign(const ExprNode& node, const ExprNode::Sum& sum,
                               const Bindings& bindings) {
    if (auto sign = sign_of_value(node, bindings)) return sign;
    auto magnitude = has_bounded_magnitude(node, bindings);
    if (!magnitude) return std::nullopt;
    for (const ExprNode& term : sum.terms) {
        auto term_magnitude = has_bounded_magnitude(term, bindings);
        // The sum's magnitude equals that of its single dominating term, so the matching term
        // decides. For exp(800) - 1, which overflows, the magnitudes are about 347.4 and 0, and
        // the sign comes from exp(800), giving +1.
        if (term_magnitude && *term_magnitude == *magnitude) return expr_sign(term, bindings);
    }
    return std::nullopt;
}

std::optional<double> pow_sign(const ExprNode::Pow& pow, const Bindings& bindings) {
    auto base = expr_sign(*pow.base, bindings);
    if (!base) return std::nullopt;
    if (*base > 0) return 1.0;
    Checked<ComplexValue> exponent = eval_expr(*pow.exponent, bindings);
    if (!exponent || exponent->im != 0) return std::nullopt;
    const double s = exponent->re;
    if (!std::isfinite(s) || s != std::trunc(s)) return std::nullopt;
    // This handles an integer exponent of a negative base: fmod gives 0 for an even s and 1 or -1
    // for an odd s. For example, s = -3 gives -1.
    return std::fmod(s, 2.0) == 0 ? 1.0 : -1.0;
}

}  // namespace

std::optional<double> expr_sign(const ExprNode& node, const Bindings& bindings) {
    if (const auto* sum = node.as<ExprNode::Sum>()) return sum_sign(node, *sum, bindings);
    if (const auto* product = node.as<ExprNode::Product>()) {
        // An empty product counts as +1.
        double sign = 1.0;
        for (const ExprNode& factor : product->factors) {
            auto factor_sign = expr_sign(factor, bindings);
            if (!factor_sign) return std::nullopt;
            sign *= *factor_sign;
        }
        return sign;
    }
    if (const auto* pow = node.as<ExprNode::Pow>()) return pow_sign(*pow, bindings);
    if (const auto* call = node.as<ExprNode::Call>(); call && call->function == ExprFunction::Exp) {
        return 1.0;
    }
    return sign_of_value(node, bindings);
}

}  // namespace ov
