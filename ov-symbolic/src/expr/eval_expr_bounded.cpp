/*
 * Computes each node's value together with an absolute bound on its rounding error, recursing
 * through eval_expr_bounded with BoundedEvaluator. Leaves start at one rounding of their modulus,
 * sums add bounds, and products add relative errors. Powers use the first-order change of u^s, and
 * calls scale the argument's bound by the function's slope. Call values come from eval_expr on the
 * same node, so they agree with the plain evaluator.
 */
#include <cmath>
#include <vector>

#include "expr/complex_kernels.h"
#include "expr/eval_expr.h"

namespace ov {

namespace {

using Result = Checked<BoundedValue>;

// One rounding of a magnitude.
constexpr double kRounding = 0x1p-52;
constexpr double kSmallestNormal = 0x1p-1022;
// Twice e, for the square-root cap on the Lambert W bound near its branch point.
constexpr double kTwoE = 5.43656365691809;

// Even exact inputs get one rounding: 3 gives a bound of 3 * 2^-52, about 6.7e-16, and 0 gives 0.
BoundedValue exact_leaf(ComplexValue value) {
    return {value, complex_modulus(value) * kRounding};
}

Result bounded_symbol(const ExprNode::Symbol& symbol, const Bindings& bindings) {
    const auto found = bindings.find(symbol.name);
    if (found == bindings.end()) return Failure{"no value for " + symbol.name};
    return exact_leaf({found->second, 0.0});
}

Result bounded_sum(const ExprNode::Sum& sum, const Bindings& bindings) {
    ComplexValue total{0.0, 0.0};
    double bounds = 0.0;
    double magnitudes = 0.0;
    for (const ExprNode& term : sum.terms) {
        Result r = eval_expr_bounded(term, bindings);
        if (!r) return r;
        total = {total.re + r->value.re, total.im + r->value.im};
        bounds += r->bound;
        magnitudes += complex_modulus(r->value);
    }
    // For terms 1 and -1, each with bound 2^-52, the total is 0 with bound 2^-51 + 2 * 2^-52 =
    // 2^-50, so cancellation leaves a nonzero bound on a zero value.
    return BoundedValue{total, bounds + kRounding * magnitudes};
}

Result bounded_product(const ExprNode::Product& product, const Bindings& bindings) {
    std::vector<BoundedValue> factors;
    factors.reserve(product.factors.size());
    ComplexValue total{1.0, 0.0};
    for (const ExprNode& factor : product.factors) {
        Result r = eval_expr_bounded(factor, bindings);
        if (!r) return r;
        const ComplexValue v = r->value;
        if (total.im == 0 && v.im == 0) {
            total = {total.re * v.re, 0.0};
        } else {
            total = complex_mul(total, v);
        }
        // Factors are kept because the error pass needs every modulus, and each zero factor needs
        // the product of all the others.
        factors.push_back(*r);
    }
    // Relative errors add up for non-zero factors; a zero factor's absolute error is scaled by
    // the size of the others instead.
    double relative = 0.0;
    double from_zero_factors = 0.0;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        const double magnitude = complex_modulus(factors[i].value);
        if (magnitude > 0) {
            relative += factors[i].bound / magnitude;
            continue;
        }
        double others = 1.0;
        for (std::size_t j = 0; j < factors.size(); ++j) {
            if (j != i) others *= complex_modulus(factors[j].value);
        }
        // For example, a zero factor with bound b among factors of modulus 5 and 2 adds 10b.
        from_zero_factors += factors[i].bound * others;
    }
    return BoundedValue{total, complex_modulus(total) * (relative + kRounding) + from_zero_factors};
}

Result bounded_pow(const ExprNode::Pow& pow, const Bindings& bindings) {
    Result base = eval_expr_bounded(*pow.base, bindings);
    if (!base) return base;
    Result exponent = eval_expr_bounded(*pow.exponent, bindings);
    if (!exponent) return exponent;
    const ComplexValue u = base->value;
    const ComplexValue s = exponent->value;
    const double beta = base->bound;
    const double sigma = exponent->bound;
    const ComplexValue value = cpow(u, s);
    const double base_size = complex_modulus(u);
    // A negative power of a base that may be zero has no useful bound.
    if (s.re < 0 && base_size <= beta) return BoundedValue{value, HUGE_VAL};
    const double size = complex_modulus(value);
    double bound = size * kRounding;
    // This is the first-order change of u^s: a relative error of sigma*|ln|u|| from the exponent
    // plus beta*|s|/|u| from the base. For u = 10 and s = 2 with bound 1e-10, the value 100 gains
    // about 2.3e-8.
    if (base_size > 0) {
        bound +=
            size * (sigma * std::fabs(std::log(base_size)) + beta * complex_modulus(s) / base_size);
    } else if (base_size == 0 && beta > 0) {
        // An exactly zero base with bound beta is at most beta in size, so its power is at most
        // beta^s.re; for example, 1e-10 squared adds 1e-20.
        bound += std::pow(beta, std::fmax(s.re, 0.0));
    }
    return BoundedValue{value, bound};
}

// The argument's bound carried through the function by the size of its slope.
double propagated_bound(ExprFunction function, ComplexValue z, double beta, ComplexValue value) {
    const double x = z.re;
    const double size = complex_modulus(value);
    switch (function) {
        case ExprFunction::Sin:
        case ExprFunction::Cos:
        case ExprFunction::Abs:
        case ExprFunction::Tanh:
            // These slopes have size at most 1 for real arguments, so the bound passes through
            // unchanged.
            return beta;
        case ExprFunction::Tan:
            return beta * (size * size + 1.0);
        case ExprFunction::Asin:
        case ExprFunction::Acos:
            // The slope 1/sqrt(1 - x^2) is infinite at ±1, so the bound is capped by sqrt(2*beta);
            // at x = 1 with beta = 1e-16 it is about 1.4e-8.
            return std::fmin(beta / std::fmax(std::sqrt(std::fabs(1.0 - x * x)), kSmallestNormal),
                             std::sqrt(2.0 * beta));
        case ExprFunction::Atan:
            return beta / (x * x + 1.0);
        case ExprFunction::Exp:
            return beta * size;
        case ExprFunction::Expm1:
            return beta * std::fmax(size + 1.0, std::exp(x));
        case ExprFunction::Log:
            return beta / complex_modulus(z);
        case ExprFunction::Log1p:
            return beta / std::fmax(std::fabs(x + 1.0), kSmallestNormal);
        case ExprFunction::Sinh:
        case ExprFunction::Cosh:
            return beta * std::cosh(x);
        case ExprFunction::LambertW:
        case ExprFunction::LambertWLower: {
            const double w = value.re;
            // W' = 1/((1 + W) e^W) is infinite at W = -1, where the cap sqrt(2e*beta) applies
            // instead.
            return std::fmin(beta / std::fmax(std::fabs((w + 1.0) * std::exp(w)), kSmallestNormal),
                             std::sqrt(kTwoE * beta));
        }
    }
    return HUGE_VAL;
}

Result bounded_call(const ExprNode& node, const ExprNode::Call& call, const Bindings& bindings) {
    if (call.args.empty()) return Failure{"bad list"};
    Result argument = eval_expr_bounded(call.args.front(), bindings);
    if (!argument) return argument;
    // The value is recomputed by eval_expr on the whole call node, which keeps special paths such
    // as the log of a power; the argument is therefore evaluated twice.
    Checked<ComplexValue> value = eval_expr(node, bindings);
    if (!value) return std::move(value).error();
    const double bound = propagated_bound(call.function, argument->value, argument->bound, *value);
    // Two roundings of the result, 2^-51 of its modulus, are added to the carried bound.
    return BoundedValue{*value, bound + complex_modulus(*value) * 0x1p-51};
}

struct BoundedEvaluator {
    // The whole node is held because bounded_call passes the call node itself to eval_expr.
    const ExprNode& node;
    const Bindings& bindings;

    Result operator()(const ExprNode::Num& num) const { return exact_leaf({num.value, 0.0}); }
    Result operator()(const ExprNode::Rational& r) const { return exact_leaf({r.p / r.q, 0.0}); }
    Result operator()(const ExprNode::Complex& c) const { return exact_leaf({c.re, c.im}); }
    Result operator()(const ExprNode::Symbol& symbol) const {
        return bounded_symbol(symbol, bindings);
    }
    Result operator()(const ExprNode::Sum& sum) const { return bounded_sum(sum, bindings); }
    Result operator()(const ExprNode::Product& product) const {
        return bounded_product(product, bindings);
    }
    Result operator()(const ExprNode::Pow& pow) const { return bounded_pow(pow, bindings); }
    Result operator()(const ExprNode::Call& call) const {
        return bounded_call(node, call, bindings);
    }
};

}  // namespace

Checked<BoundedValue> eval_expr_bounded(const ExprNode& node, const Bindings& bindings) {
    return std::visit(BoundedEvaluator{node, bindings}, node.node);
}

}  // namespace ov
