/*
 * Evaluates a formula tree over complex doubles by visiting the node's variant with Evaluator. Its
 * overloads hand each node kind to a helper that recurses through eval_expr and then applies the
 * complex kernels. Symbols are read from the bindings as reals, and the first Failure from any
 * subtree becomes the whole result. Real operands are kept on real paths so that real inputs pick
 * up no stray imaginary parts.
 */
#include "expr/eval_expr.h"

#include <cmath>
#include <string>

#include "expr/complex_kernels.h"
#include "expr/lambert_w.h"

namespace ov {

namespace {

using Result = Checked<ComplexValue>;

Result eval_symbol(const ExprNode::Symbol& symbol, const Bindings& bindings) {
    const auto found = bindings.find(symbol.name);
    if (found == bindings.end()) return Failure{"no value for " + symbol.name};
    return ComplexValue{found->second, 0.0};
}

Result eval_sum(const ExprNode::Sum& sum, const Bindings& bindings) {
    ComplexValue total{0.0, 0.0};
    for (const ExprNode& term : sum.terms) {
        Result value = eval_expr(term, bindings);
        if (!value) return value;
        total = {total.re + value->re, total.im + value->im};
    }
    return total;
}

Result eval_product(const ExprNode::Product& product, const Bindings& bindings) {
    ComplexValue total{1.0, 0.0};
    for (const ExprNode& factor : product.factors) {
        Result value = eval_expr(factor, bindings);
        if (!value) return value;
        // Real factors multiply as reals, so an infinity does not bring a NaN imaginary part.
        if (total.im == 0 && value->im == 0) {
            // For example, (inf, 0) times (2, 0) through complex_mul would form inf * 0 in the
            // imaginary part.
            total = {total.re * value->re, 0.0};
        } else {
            total = complex_mul(total, *value);
        }
    }
    return total;
}

Result eval_pow(const ExprNode::Pow& pow, const Bindings& bindings) {
    const auto* rational = pow.exponent->as<ExprNode::Rational>();
    if (rational && rational->q == 3 && (rational->p == 1 || rational->p == -1)) {
        // Cube roots of non-negative reals stay real and exact where cbrt is.
        Result base = eval_expr(*pow.base, bindings);
        if (!base) return base;
        // A base of 8 gives 2 for p = 1 and 0.5 for p = -1; a base of 0 with p = -1 gives 1/0,
        // which is +inf.
        if (base->im == 0 && base->re >= 0) {
            const double root = std::cbrt(base->re);
            return ComplexValue{rational->p == 1 ? root : 1.0 / root, 0.0};
        }
        return cpow(*base, {rational->p / rational->q, 0.0});
    }
    Result base = eval_expr(*pow.base, bindings);
    if (!base) return base;
    Result exponent = eval_expr(*pow.exponent, bindings);
    if (!exponent) return exponent;
    return cpow(*base, *exponent);
}

// log(b^e) as e*ln(b) when that is real, so that a large power does not overflow first.
Result eval_log_of_pow(const ExprNode::Pow& pow, const Bindings& bindings) {
    Result base = eval_expr(*pow.base, bindings);
    if (!base) return base;
    Result exponent = eval_expr(*pow.exponent, bindings);
    if (!exponent) return exponent;
    if (base->im == 0 && base->re > 0 && exponent->im == 0) {
        // With base 10 and exponent 400, the power overflows to inf, while this line gives 400 *
        // ln 10, about 921.03.
        return ComplexValue{exponent->re * std::log(base->re), 0.0};
    }
    // Other cases take the log of the principal power, so clog's branch applies to b^e rather than
    // to e*log b.
    return clog(cpow(*base, *exponent));
}

Result eval_lambert_w(ComplexValue z, bool lower_branch) {
    // Imaginary parts within 1e-12 of max(|re|, 1) count as rounding noise and are dropped, so 0.5
    // + 1e-14i evaluates W(0.5).
    if (std::fabs(z.im) > std::fmax(std::fabs(z.re), 1.0) * 1e-12) {
        return Failure{"LambertW of a complex number"};
    }
    Checked<double> w = lambert_w(z.re, lower_branch);
    // An error from lambert_w becomes this result's failure unchanged.
    if (!w) return std::move(w).error();
    return ComplexValue{*w, 0.0};
}

Result eval_call(const ExprNode::Call& call, const Bindings& bindings) {
    // Valid data never has a call without arguments; refuse it rather than read past the end.
    if (call.args.empty()) return Failure{"bad list"};
    const ExprNode& argument = call.args.front();
    // The logarithm of a power is routed before its argument is evaluated, so the power itself is
    // never formed on that path.
    if (call.function == ExprFunction::Log) {
        if (const auto* pow = argument.as<ExprNode::Pow>()) return eval_log_of_pow(*pow, bindings);
    }
    Result value = eval_expr(argument, bindings);
    if (!value) return value;
    const ComplexValue z = *value;
    const double x = z.re, y = z.im;
    switch (call.function) {
        case ExprFunction::Sin:
            return csin(z);
        case ExprFunction::Cos:
            return ccos(z);
        case ExprFunction::Tan:
            // For real z, both csin and ccos return zero imaginary parts, so complex_div reduces
            // to sin x / cos x.
            return complex_div(csin(z), ccos(z));
        case ExprFunction::Asin:
            return casin(z);
        case ExprFunction::Acos:
            return cacos(z);
        case ExprFunction::Atan:
            // The negated test also rejects a NaN imaginary part, which compares unequal to 0.
            if (!(y == 0)) return Failure{"complex atan"};
            return ComplexValue{std::atan(x), 0.0};
        case ExprFunction::Exp:
            return cexp(z);
        case ExprFunction::Expm1:
            if (y != 0) {
                const ComplexValue e = cexp(z);
                return ComplexValue{e.re - 1.0, e.im};
            }
            // Real arguments use expm1 to keep the digits near 0 that exp(x) - 1 would cancel
            // away.
            return ComplexValue{std::expm1(x), 0.0};
        case ExprFunction::Log:
            return clog(z);
        case ExprFunction::Log1p:
            if (y == 0 && x > -1) return ComplexValue{std::log1p(x), 0.0};
            // Real x at or below -1, and any complex argument, go through clog: x = -2 gives
            // log(-1) = (0, pi).
            return clog({1.0 + x, y});
        case ExprFunction::Abs:
            return ComplexValue{expr_hypot(x, y), 0.0};
        case ExprFunction::Sinh:
            return csinh(z);
        case ExprFunction::Cosh:
            return ccosh(z);
        case ExprFunction::Tanh:
            return ctanh(z);
        case ExprFunction::LambertW:
            return eval_lambert_w(z, false);
        case ExprFunction::LambertWLower:
            return eval_lambert_w(z, true);
    }
    // Reached only for a function value that no case above names; the message prints its enum
    // number.
    return Failure{"unsupported function " + std::to_string(static_cast<int>(call.function))};
}

// Holds the bindings by reference for one std::visit. A new alternative in the node variant needs
// an overload here, or the visit does not compile.
struct Evaluator {
    const Bindings& bindings;

    Result operator()(const ExprNode::Num& num) const { return ComplexValue{num.value, 0.0}; }
    Result operator()(const ExprNode::Rational& r) const { return ComplexValue{r.p / r.q, 0.0}; }
    Result operator()(const ExprNode::Complex& c) const { return ComplexValue{c.re, c.im}; }
    Result operator()(const ExprNode::Symbol& symbol) const {
        return eval_symbol(symbol, bindings);
    }
    Result operator()(const ExprNode::Sum& sum) const { return eval_sum(sum, bindings); }
    Result operator()(const ExprNode::Product& product) const {
        return eval_product(product, bindings);
    }
    Result operator()(const ExprNode::Pow& pow) const { return eval_pow(pow, bindings); }
    Result operator()(const ExprNode::Call& call) const { return eval_call(call, bindings); }
};

}  // namespace

Checked<ComplexValue> eval_expr(const ExprNode& node, const Bindings& bindings) {
    return std::visit(Evaluator{bindings}, node.node);
}

}  // namespace ov
