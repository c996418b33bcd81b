/*
 * Tests eval_expr, the double-precision evaluator of ExprNode trees under symbol bindings, along
 * with the helpers expr_hypot and cpow. ExactValues expects bit-exact results, ComplexValues
 * compares with std::complex within a relative tolerance, and Errors checks that eval_expr and
 * eval_expr_bounded fail with the same message for each bad input. Trees come from the
 * tree_builders helpers such as num, ratio, cx, sym, add, mul, pw and fn.
 */
#include "expr/eval_expr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <string>

#include "expr/complex_kernels.h"
#include "harness/non_finite.h"
#include "tree_builders.h"

namespace ov {
namespace {

using namespace ov::test;
using F = ExprFunction;

using harness::kInf;

// The expected parts are compared with EXPECT_EQ, so they must match to the bit, infinities
// included.
struct ValueCase {
    const char* name;
    ExprNode node;
    Bindings bindings;
    double re;
    double im;
};

// Exact results: each of these is specified to the last bit.
TEST(EvalExpr, ExactValues) {
    // Some cases pin edge rules. ratio(1, 0) evaluates to infinity instead of failing. log(x^1000)
    // at x = 10 gives 1000 * ln 10 even though 10^1000 overflows a double. A positive real to the
    // power 1/3 gives exactly 2 at x = 8. A call with an unbound second argument still succeeds,
    // because only its first argument is read.
    const ValueCase cases[] = {
        {"number", num(2.5), {}, 2.5, 0},
        {"rational divides at evaluation", ratio(1, 4), {}, 0.25, 0},
        {"rational with zero q is infinite", ratio(1, 0), {}, kInf, 0},
        {"complex constant", cx(1, -2), {}, 1, -2},
        {"bound symbol", sym("Q"), {{"Q", 3.5}}, 3.5, 0},
        {"empty sum", add(), {}, 0, 0},
        {"empty product", mul(), {}, 1, 0},
        {"sum", add(sym("a"), num(1), cx(0, 2)), {{"a", 2}}, 3, 2},
        {"real product keeps a zero imaginary part", mul(ratio(1, 0), num(2)), {}, kInf, 0},
        {"complex product", mul(cx(1, 2), cx(3, 4)), {}, -5, 10},
        {"power", pw(num(2), num(10)), {}, 1024, 0},
        {"cube root of a positive real", pw(sym("x"), ratio(1, 3)), {{"x", 8}}, 2, 0},
        {"reciprocal cube root", pw(sym("x"), ratio(-1, 3)), {{"x", 8}}, 0.5, 0},
        {"cube root of zero", pw(num(0), ratio(1, 3)), {}, 0, 0},
        {"negative base, whole exponent", pw(num(-2), num(3)), {}, -8, 0},
        {"zero to a negative fraction", pw(num(0), num(-0.5)), {}, kInf, 0},
        {"log of a power does not overflow",
         fn(F::Log, pw(sym("x"), num(1000))),
         {{"x", 10}},
         1000 * std::log(10.0),
         0},
        {"log of a positive real", fn(F::Log, num(std::exp(1.0))), {}, 1, 0},
        {"log of a negative real", fn(F::Log, num(-1)), {}, 0, M_PI},
        {"log1p of a small real", fn(F::Log1p, num(1e-20)), {}, 1e-20, 0},
        {"log1p below -1", fn(F::Log1p, num(-2)), {}, 0, M_PI},
        {"expm1 of a small real", fn(F::Expm1, num(1e-20)), {}, 1e-20, 0},
        {"exp of a real", fn(F::Exp, num(1)), {}, std::exp(1.0), 0},
        {"tan of a real is sin over cos",
         fn(F::Tan, num(0.7)),
         {},
         std::sin(0.7) / std::cos(0.7),
         0},
        {"atan of a real", fn(F::Atan, num(1)), {}, std::atan(1.0), 0},
        {"asin inside [-1, 1]", fn(F::Asin, num(0.5)), {}, std::asin(0.5), 0},
        {"acos inside [-1, 1]", fn(F::Acos, num(0.5)), {}, std::acos(0.5), 0},
        {"Abs is the modulus", fn(F::Abs, cx(3, -4)), {}, 5, 0},
        {"sinh of a real", fn(F::Sinh, num(0.5)), {}, std::sinh(0.5), 0},
        {"cosh of a real", fn(F::Cosh, num(0.5)), {}, std::cosh(0.5), 0},
        {"tanh of a real", fn(F::Tanh, num(0.5)), {}, std::tanh(0.5), 0},
        {"LambertW principal", fn(F::LambertW, num(1)), {}, 0.5671432904097838, 0},
        {"LambertW lower", fn(F::LambertWLower, num(-0.1)), {}, -3.577152063957297, 0},
        {"only the first argument counts",
         expr_call(F::Sin, nodes(num(0), sym("unbound"))),
         {},
         0,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = eval_expr(c.node, c.bindings);
        // ASSERT ends the case on an error and prints the evaluator's message; the next case still
        // runs under its own SCOPED_TRACE.
        ASSERT_TRUE(r.ok()) << r.message();
        EXPECT_EQ(r->re, c.re);
        EXPECT_EQ(r->im, c.im);
    }
}

// Complex results, compared with the standard library's complex functions.
TEST(EvalExpr, ComplexValues) {
    using C = std::complex<double>;
    // The shared complex input for the function cases below, in the first quadrant away from
    // branch cuts.
    const C z(0.5, 0.7);
    struct Case {
        const char* name;
        ExprNode node;
        C expected;
    };
    // The principal cube root of -8 is 1 + i*sqrt(3), not -2; the exact real cube root applies
    // only to positive bases, as in ExactValues.
    const Case cases[] = {
        {"principal cube root of a negative", pw(num(-8), ratio(1, 3)), C(1, 1.7320508075688772)},
        {"square root of a negative", pw(num(-4), num(0.5)), C(0, 2)},
        {"i squared", pw(cx(0, 1), num(2)), C(-1, 0)},
        {"sin", fn(F::Sin, cx(0.5, 0.7)), std::sin(z)},
        {"cos", fn(F::Cos, cx(0.5, 0.7)), std::cos(z)},
        {"tan", fn(F::Tan, cx(0.5, 0.7)), std::tan(z)},
        {"exp", fn(F::Exp, cx(0.5, 0.7)), std::exp(z)},
        {"expm1", fn(F::Expm1, cx(0.5, 0.7)), std::exp(z) - 1.0},
        {"log", fn(F::Log, cx(0.5, 0.7)), std::log(z)},
        {"log1p", fn(F::Log1p, cx(0.5, 0.7)), std::log(1.0 + z)},
        {"asin", fn(F::Asin, cx(0.5, 0.7)), std::asin(z)},
        {"acos", fn(F::Acos, cx(0.5, 0.7)), std::acos(z)},
        {"complex power", pw(cx(0.5, 0.7), cx(1.5, -0.3)), std::pow(z, C(1.5, -0.3))},
        // Hyperbolic functions of a complex argument use its imaginary part.
        {"sinh", fn(F::Sinh, cx(0.5, 0.7)), std::sinh(z)},
        {"cosh", fn(F::Cosh, cx(0.5, 0.7)), std::cosh(z)},
        {"tanh", fn(F::Tanh, cx(0.5, 0.7)), std::tanh(z)},
        {"sinh on the imaginary axis", fn(F::Sinh, cx(0, M_PI / 2)), C(0, 1)},
        {"cosh on the imaginary axis", fn(F::Cosh, cx(0, M_PI)), C(-1, 0)},
        {"tanh far out", fn(F::Tanh, cx(400, 0.3)), C(1, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = eval_expr(c.node, {});
        ASSERT_TRUE(r.ok()) << r.message();
        // Tolerance scales with the result. For an expected modulus of 2, each part may differ by
        // 1e-15 * 3 = 3e-15.
        EXPECT_NEAR(r->re, c.expected.real(), 1e-15 * (1 + std::abs(c.expected)));
        EXPECT_NEAR(r->im, c.expected.imag(), 1e-15 * (1 + std::abs(c.expected)));
    }
}

TEST(EvalExpr, Errors) {
    struct Case {
        const char* name;
        ExprNode node;
        const char* message;
    };
    // Complex atan is refused even for an imaginary part as small as 1e-300 or a NaN one. LambertW
    // is refused for complex input, below -1/e and for NaN. A call with no arguments fails with
    // "bad list".
    const Case cases[] = {
        {"unbound symbol", add(num(1), sym("Q_in")), "no value for Q_in"},
        {"unbound symbol in an exponent", pw(num(2), sym("n")), "no value for n"},
        {"complex atan", fn(F::Atan, cx(1, 1e-300)), "complex atan"},
        {"atan of a NaN imaginary part", fn(F::Atan, mul(cx(0, 1), ratio(0, 0))), "complex atan"},
        {"LambertW of a complex number", fn(F::LambertW, cx(1, 1e-6)),
         "LambertW of a complex number"},
        {"LambertW below -1/e", fn(F::LambertW, num(-0.5)),
         "LambertW below -1/e has no real value"},
        {"LambertW of NaN", fn(F::LambertW, ratio(0, 0)), "LambertW of NaN"},
        {"a call without arguments", expr_call(F::Sin, {}), "bad list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = eval_expr(c.node, {});
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.message(), c.message);
        // The bounded evaluator is expected to reject the same inputs with the identical message.
        auto b = eval_expr_bounded(c.node, {});
        ASSERT_FALSE(b.ok());
        EXPECT_EQ(b.message(), c.message);
    }
}

// An imaginary part of 1e-13 is treated as rounding noise, while 1e-6 in Errors is refused; the
// result is the real W(1) to the bit.
TEST(EvalExpr, LambertWToleratesRoundingNoiseInTheImaginaryPart) {
    auto r = eval_expr(fn(F::LambertW, cx(1, 1e-13)), {});
    ASSERT_TRUE(r.ok()) << r.message();
    EXPECT_EQ(r->re, 0.5671432904097838);
}

// Expected to match std::hypot within EXPECT_DOUBLE_EQ's few ulps, even where squaring would
// overflow (1e300) or underflow (1e-300, subnormals). An infinite part gives infinity, and a NaN
// part gives NaN.
TEST(ExprHypot, ModulusWithoutOverflowOrUnderflow) {
    struct Case {
        double a, b, expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {3, 4, 5},
        {-3, 4, 5},
        {0, -2, 2},
        {-2, 0, 2},
        {1e300, 1e300, std::hypot(1e300, 1e300)},
        {1e-300, 1e-300, std::hypot(1e-300, 1e-300)},
        {4e-320, 3e-320, std::hypot(4e-320, 3e-320)},
        {1, 1e-30, 1},
        {1.5, 2.25, std::hypot(1.5, 2.25)},
        {-kInf, 1, kInf},
        {1, -kInf, kInf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        EXPECT_DOUBLE_EQ(expr_hypot(c.a, c.b), c.expected);
    }
    EXPECT_TRUE(std::isnan(expr_hypot(nan, 1)));
}

// For a zero base, the exponent's real part decides: positive gives 0, a whole negative real power
// gives infinity, and a negative real part with an imaginary part gives NaN.
TEST(CPow, ZeroAndRealBases) {
    struct Case {
        const char* name;
        ComplexValue base, exponent;
        double re;  // the imaginary part is 0 in every case
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"positive base", {2, 0}, {0.5, 0}, std::sqrt(2.0)},
        {"zero to a whole negative power", {0, 0}, {-1, 0}, kInf},
        {"zero to a positive fraction", {0, 0}, {0.5, 0}, 0},
        {"zero to a complex power with positive real part", {0, 0}, {1, 1}, 0},
        {"zero to a complex power with negative real part", {0, 0}, {-1, 1}, nan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ComplexValue v = cpow(c.base, c.exponent);
        // NaN never compares equal, so the NaN case is checked with isnan.
        if (std::isnan(c.re)) {
            EXPECT_TRUE(std::isnan(v.re));
        } else {
            EXPECT_EQ(v.re, c.re);
        }
        EXPECT_EQ(v.im, 0);
    }
}

}  // namespace
}  // namespace ov
