/*
 * Tests the analysis helpers over ExprNode trees: has_bounded_magnitude and log10_magnitude, which
 * report decimal exponents, plus expr_sign, is_well_conditioned, bound_within_half, contains_log1p
 * and eval_sum_at. Many cases use exp(1000), which overflows a double. They check that magnitudes
 * and signs are still found through sums, products and powers when the plain value is infinite,
 * and that cancellation or unbound symbols yield nothing.
 */
#include "expr/expr_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "tree_builders.h"

namespace ov {
namespace {

using namespace ov::test;
using F = ExprFunction;

// ln 10, so exp(1000) has decimal exponent 1000 / kLn10, about 434.29.
constexpr double kLn10 = 2.302585092994046;

// exp_of(1000) overflows to infinity when evaluated in double.
ExprNode exp_of(double x) {
    return fn(F::Exp, num(x));
}

TEST(ExprAnalysis, MagnitudeOfSumsThatOverflowOrCancel) {
    struct Case {
        const char* name;
        ExprNode node;
        Bindings bindings;
        std::optional<double> magnitude;
    };
    // Magnitudes are decimal exponents: 1000 gives 3, and exp(1000) * exp(1000) gives 2 * 434.29.
    // Zero, exp(1000) - exp(1000), a complex exponent, an unbound symbol and an argument-less exp
    // all give nothing.
    const Case cases[] = {
        {"plain value", num(1000), {}, 3},
        {"zero has no magnitude", num(0), {}, std::nullopt},
        {"overflowing exp", exp_of(1000), {}, 1000 / kLn10},
        {"a dominant term decides an overflowing sum", add(exp_of(1000), num(1)), {}, 1000 / kLn10},
        {"equal terms that cancel to NaN",
         add(exp_of(1000), mul(num(-1), exp_of(1000))),
         {},
         std::nullopt},
        {"product adds magnitudes", mul(exp_of(1000), exp_of(1000)), {}, 2 * (1000 / kLn10)},
        {"power scales the base's magnitude", pw(exp_of(1000), num(2)), {}, 2 * (1000 / kLn10)},
        {"complex exponent gives nothing", pw(exp_of(1000), cx(2, 1)), {}, std::nullopt},
        {"unbound symbol gives nothing", add(exp_of(1000), sym("y")), {}, std::nullopt},
        {"exp without arguments gives nothing", expr_call(F::Exp, {}), {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(has_bounded_magnitude(c.node, c.bindings), c.magnitude);
    }
    // The dominant term decides: exp(1000) + 1 has magnitude about 434.29.
    EXPECT_NEAR(*has_bounded_magnitude(add(exp_of(1000), num(1)), {}), 434.29, 0.01);
}

TEST(ExprAnalysis, Log10Magnitude) {
    // The modulus is used, so -100 gives 2 and 1e-5 i gives -5. Unlike has_bounded_magnitude, an
    // overflowing exp(1000) gives nothing here.
    EXPECT_EQ(log10_magnitude(num(-100), {}), 2);
    EXPECT_EQ(log10_magnitude(cx(0, 1e-5), {}), -5);
    EXPECT_EQ(log10_magnitude(exp_of(1000), {}), std::nullopt);
    EXPECT_EQ(log10_magnitude(sym("x"), {}), std::nullopt);
    // The smallest subnormal, 5e-324, still yields a finite exponent of about -323.3.
    EXPECT_NEAR(*log10_magnitude(num(5e-324), {}), -323.3, 0.01);
}

TEST(ExprAnalysis, Sign) {
    struct Case {
        const char* name;
        ExprNode node;
        std::optional<double> sign;
    };
    // A positive base and exp give a sign even with an unbound exponent or argument. Zero,
    // negative zero, complex values and cancelling sums have no sign.
    const Case cases[] = {
        {"odd power of a negative", pw(num(-2), num(3)), -1},
        {"even power of a negative", pw(num(-2), num(2)), 1},
        {"fractional power of a negative", pw(num(-2), num(0.5)), std::nullopt},
        {"power of a positive", pw(num(2), sym("unbound")), 1},
        {"exp", fn(F::Exp, sym("unbound")), 1},
        {"overflowing sum takes its dominant term's sign", add(exp_of(1000), num(1)), 1},
        {"negative dominant term", add(mul(num(-1), exp_of(1000)), num(1)), -1},
        {"product of signs", mul(num(-3), exp_of(1000), num(-2)), 1},
        {"empty product", mul(), 1},
        {"zero has no sign", num(0), std::nullopt},
        {"negative zero has no sign", num(-0.0), std::nullopt},
        {"a complex value has no sign", cx(1, 1), std::nullopt},
        {"cancelling sum has no sign", add(exp_of(1000), mul(num(-1), exp_of(1000))), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(expr_sign(c.node, {}), c.sign);
    }
}

TEST(ExprAnalysis, Conditioning) {
    struct Case {
        const char* name;
        ExprNode node;
        Bindings bindings;
        bool well_conditioned;
    };
    // Only exact cancellation is flagged: x - y with y = 1 - 2^-52 still passes. A complex
    // exponent, an argument-less exp and an unbound symbol are not well conditioned, while a zero
    // constant and exp of a cancelling argument are.
    const Case cases[] = {
        {"difference of equal values", sub(sym("x"), sym("y")), {{"x", 1}, {"y", 1}}, false},
        {"difference of distinct values", sub(sym("x"), sym("y")), {{"x", 1}, {"y", 0.5}}, true},
        {"nearly equal values still pass (only exact cancellation is caught)",
         sub(sym("x"), sym("y")),
         {{"x", 1}, {"y", 1 - 0x1p-52}},
         true},
        {"product with a cancelling factor",
         mul(num(2), sub(sym("x"), sym("x"))),
         {{"x", 1}},
         false},
        {"empty product", mul(), {}, true},
        {"power of a good base", pw(sym("x"), num(0.5)), {{"x", 10}}, true},
        {"power of a cancelling base", pw(sub(sym("x"), sym("x")), num(2)), {{"x", 1}}, false},
        {"power with a complex exponent", pw(num(2), cx(1, 1)), {}, false},
        {"overflowing exp keeps its decimal exponent", exp_of(1000), {}, true},
        {"exp of a cancelling argument is fine",
         fn(F::Exp, sub(sym("x"), sym("x"))),
         {{"x", 1}},
         true},
        {"exp without arguments", expr_call(F::Exp, {}), {}, false},
        {"unbound symbol", sym("x"), {}, false},
        {"zero constant", num(0), {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_well_conditioned(c.node, c.bindings), c.well_conditioned);
    }
}

TEST(ExprAnalysis, BoundWithinHalf) {
    // Plain constants pass. A cancelling difference, an overflowing exp and an unbound symbol do
    // not.
    EXPECT_TRUE(bound_within_half(num(0), {}));
    EXPECT_TRUE(bound_within_half(num(1), {}));
    EXPECT_FALSE(bound_within_half(sub(sym("x"), sym("x")), {{"x", 1}}));
    EXPECT_FALSE(bound_within_half(exp_of(1000), {}));
    EXPECT_FALSE(bound_within_half(sym("x"), {}));
}

TEST(ExprAnalysis, ContainsLog1p) {
    // log1p is found nested under exp and inside a power's exponent; log(1 + x) written out does
    // not count.
    EXPECT_TRUE(contains_log1p(fn(F::Exp, fn(F::Log1p, sym("x")))));
    EXPECT_TRUE(contains_log1p(pw(num(2), mul(num(3), fn(F::Log1p, sym("x"))))));
    EXPECT_FALSE(contains_log1p(fn(F::Log, add(num(1), sym("x")))));
    EXPECT_FALSE(contains_log1p(num(1)));
}

TEST(ExprAnalysis, EvalSumAt) {
    const Bindings bindings{{"a", 2}, {"t", 100}};
    const std::vector<ExprNode> terms = nodes(sym("t"), mul(num(-1), sym("a")));

    // The given t = 5 replaces the bound 100, so the sum is 5 + (-1 * 2) = 3, with a positive
    // error bound.
    auto r = eval_sum_at(terms, bindings, "t", 5);  // replaces the given t
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->sum, 3);
    EXPECT_GT(r->bound, 0);
    EXPECT_EQ(bindings.at("t"), 100);  // the caller's bindings are untouched

    // An empty term list sums to 0 with bound 0.
    auto empty = eval_sum_at(std::span<const ExprNode>{}, bindings, "t", 5);
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->sum, 0);
    EXPECT_EQ(empty->bound, 0);

    // Nothing comes back for an unbound symbol, a complex term or an overflowing term.
    EXPECT_FALSE(eval_sum_at(nodes(sym("t"), sym("b")), bindings, "t", 5));  // unbound b
    EXPECT_FALSE(eval_sum_at(nodes(cx(1, 1)), bindings, "t", 5));            // complex term
    EXPECT_FALSE(eval_sum_at(nodes(exp_of(1000)), bindings, "t", 5));        // overflow
}

}  // namespace
}  // namespace ov
