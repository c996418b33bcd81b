#include <cmath>

#include "expr/complex_kernels.h"
#include "expr/eval_expr.h"
#include "expr/expr_analysis.h"

namespace ov {

namespace {

constexpr double kLn10 = 2.302585092994046;

// A real, finite value with a finite bound, else nothing.
std::optional<BoundedValue> real_bounded(const ExprNode& node, const Bindings& bindings) {
    Checked<BoundedValue> r = eval_expr_bounded(node, bindings);
    if (!r || r->value.im != 0 || !std::isfinite(r->value.re) || !std::isfinite(r->bound)) {
        return std::nullopt;
    }
    return *r;
}

bool sum_well_conditioned(const ExprNode& node, const ExprNode::Sum& sum,
                          const Bindings& bindings) {
    if (bound_within_half(node, bindings)) return true;
    // Cancellation is caught only when the result is exactly 0 or not finite: a sum with a
    // magnitude of its own passes when every term does.
    if (!has_bounded_magnitude(node, bindings)) return false;
    for (const ExprNode& term : sum.terms) {
        if (!is_well_conditioned(term, bindings)) return false;
    }
    return true;
}

// The exponent's error times the base's size in decades may move the power by half a decade
// at most, or by 1e-9 of the power's own size in decades when that is larger.
bool pow_well_conditioned(const ExprNode::Pow& pow, const Bindings& bindings) {
    auto exponent = real_bounded(*pow.exponent, bindings);
    if (!exponent) return false;
    const double s = exponent->value.re;
    const double sigma = exponent->bound;
    const double m = has_bounded_magnitude(*pow.base, bindings).value_or(0.0);
    if (!is_well_conditioned(*pow.base, bindings)) return false;
    return std::fmax(std::fabs(s * m) * 1e-9, 0.5) >= sigma * std::fabs(m);
}

// The same half-decade rule for e^x, whose decimal exponent is x / ln 10.
bool exp_well_conditioned(const ExprNode::Call& call, const Bindings& bindings) {
    if (call.args.empty()) return false;
    auto argument = real_bounded(call.args.front(), bindings);
    if (!argument) return false;
    const double x = argument->value.re;
    return std::fmax(std::fabs(x / kLn10) * 1e-9, 0.5) >= argument->bound / kLn10;
}

}  // namespace

bool bound_within_half(const ExprNode& node, const Bindings& bindings) {
    Checked<BoundedValue> r = eval_expr_bounded(node, bindings);
    if (!r || !std::isfinite(r->value.re) || !std::isfinite(r->value.im) ||
        !std::isfinite(r->bound)) {
        return false;
    }
    const double modulus = complex_modulus(r->value);
    return r->bound <= 0.5 * modulus || (modulus == 0 && r->bound == 0);
}

bool is_well_conditioned(const ExprNode& node, const Bindings& bindings) {
    if (const auto* sum = node.as<ExprNode::Sum>()) {
        return sum_well_conditioned(node, *sum, bindings);
    }
    if (const auto* product = node.as<ExprNode::Product>()) {
        for (const ExprNode& factor : product->factors) {
            if (!is_well_conditioned(factor, bindings)) return false;
        }
        return true;
    }
    if (const auto* pow = node.as<ExprNode::Pow>()) return pow_well_conditioned(*pow, bindings);
    if (const auto* call = node.as<ExprNode::Call>(); call && call->function == ExprFunction::Exp) {
        return exp_well_conditioned(*call, bindings);
    }
    return bound_within_half(node, bindings);
}

}  // namespace ov
