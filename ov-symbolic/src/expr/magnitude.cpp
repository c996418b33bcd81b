/*
 * Estimates log10 of a tree's absolute value at the given bindings where direct evaluation would
 * overflow, underflow or cancel, by working in decades instead of values. Factors add their
 * magnitudes, a power multiplies its base's magnitude by the real exponent, exp(x) gives x / ln
 * 10, and a sum keeps only the magnitude of a single dominating term. Other nodes fall back to
 * log10_magnitude, which evaluates directly, and any undecided part makes the whole result
 * nothing.
 */
#include <cmath>
#include <vector>

#include "expr/complex_kernels.h"
#include "expr/eval_expr.h"
#include "expr/expr_analysis.h"

namespace ov {

namespace {

constexpr double kLn10 = 2.302585092994046;

// The real part of a value that is real and finite, else nothing.
std::optional<double> real_finite_value(const ExprNode& node, const Bindings& bindings) {
    Checked<ComplexValue> value = eval_expr(node, bindings);
    if (!value || value->im != 0 || !std::isfinite(value->re)) return std::nullopt;
    return value->re;
}

// A sum that cancels or overflows keeps the magnitude of a term that dominates every other term
// by more than 17 decades.
std::optional<double> sum_magnitude(const ExprNode& node, const ExprNode::Sum& sum,
                                    const Bindings& bindings) {
    // Only a sum whose own value is zero, non-finite or failed goes on to compare its terms.
    if (auto own = log10_magnitude(node, bindings)) return own;
    std::vector<double> magnitudes;
    magnitudes.reserve(sum.terms.size());
    for (const ExprNode& term : sum.terms) {
        auto magnitude = has_bounded_magnitude(term, bindings);
        if (!magnitude) return std::nullopt;
        magnitudes.push_back(*magnitude);
    }
    double largest = -HUGE_VAL;
    for (double m : magnitudes) {
        if (m > largest) largest = m;
    }
    double next = -HUGE_VAL;
    int at_largest = 0;
    for (double m : magnitudes) {
        if (m == largest) {
            ++at_largest;
        } else if (m < largest && m > next) {
            next = m;
        }
    }
    // Ties at the top could cancel, so exactly one term must lead; for example, magnitudes {347.4,
    // 0} give 347.4. A one-term sum leaves next at -inf and keeps its term's magnitude, while an
    // empty sum gives NaN and therefore nothing.
    if (largest - next > 17 && at_largest == 1) return largest;
    return std::nullopt;
}

std::optional<double> product_magnitude(const ExprNode::Product& product,
                                        const Bindings& bindings) {
    // An empty product gives 0 decades, the magnitude of 1.
    double total = -0.0;
    for (const ExprNode& factor : product.factors) {
        auto magnitude = has_bounded_magnitude(factor, bindings);
        if (!magnitude) return std::nullopt;
        total += *magnitude;
    }
    return total;
}

std::optional<double> pow_magnitude(const ExprNode::Pow& pow, const Bindings& bindings) {
    auto exponent = real_finite_value(*pow.exponent, bindings);
    if (!exponent) return std::nullopt;
    auto base = has_bounded_magnitude(*pow.base, bindings);
    if (!base) return std::nullopt;
    // For example, (1e200)^2 gives 2 * 200 = 400 decades even though the value itself overflows.
    return *exponent * *base;
}

}  // namespace

std::optional<double> log10_magnitude(const ExprNode& node, const Bindings& bindings) {
    Checked<ComplexValue> value = eval_expr(node, bindings);
    if (!value || !std::isfinite(value->re) || !std::isfinite(value->im)) return std::nullopt;
    const double modulus = complex_modulus(*value);
    if (modulus == 0) return std::nullopt;
    return std::log10(modulus);
}

std::optional<double> has_bounded_magnitude(const ExprNode& node, const Bindings& bindings) {
    if (const auto* sum = node.as<ExprNode::Sum>()) return sum_magnitude(node, *sum, bindings);
    if (const auto* product = node.as<ExprNode::Product>()) {
        return product_magnitude(*product, bindings);
    }
    if (const auto* pow = node.as<ExprNode::Pow>()) return pow_magnitude(*pow, bindings);
    if (const auto* call = node.as<ExprNode::Call>(); call && call->function == ExprFunction::Exp) {
        if (call->args.empty()) return std::nullopt;
        auto x = real_finite_value(call->args.front(), bindings);
        if (!x) return std::nullopt;
        // Since log10(e^x) = x / ln 10, exp(1000) gives about 434.3 decades without evaluating
        // e^1000.
        return *x / kLn10;
    }
    return log10_magnitude(node, bindings);
}

}  // namespace ov
