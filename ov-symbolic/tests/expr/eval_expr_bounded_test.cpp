#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "expr/eval_expr.h"
#include "harness/non_finite.h"
#include "tree_builders.h"

namespace ov {
namespace {

using namespace ov::test;
using F = ExprFunction;

using harness::kInf;
constexpr double kU = 0x1p-52;

TEST(EvalExprBounded, ValuesAndBounds) {
    struct Case {
        const char* name;
        ExprNode node;
        Bindings bindings;
        double re, im, bound;
    };
    const Case cases[] = {
        {"number", num(-3), {}, -3, 0, 3 * kU},
        {"rational", ratio(1, 4), {}, 0.25, 0, 0.25 * kU},
        {"complex", cx(3, 4), {}, 3, 4, 5 * kU},
        {"symbol", sym("x"), {{"x", 2}}, 2, 0, 2 * kU},
        {"empty sum", add(), {}, 0, 0, 0},
        {"empty product", mul(), {}, 1, 0, kU},
        // Each term's bound, plus one rounding of the term sizes.
        {"sum", add(num(1), num(2)), {}, 3, 0, (kU + 2 * kU) + kU * 3},
        // |P| times the relative bounds, plus one rounding.
        {"product", mul(num(2), num(4)), {}, 8, 0, 8 * ((kU + kU) + kU)},
        // A zero factor contributes its bound times the size of the others.
        {"product with a zero factor",
         mul(sub(sym("x"), sym("x")), num(4)),
         {{"x", 1}},
         0,
         0,
         4 * (6 * kU)},
        {"exp",
         fn(F::Exp, num(1)),
         {},
         std::exp(1.0),
         0,
         kU * std::exp(1.0) + std::exp(1.0) * 0x1p-51},
        {"log", fn(F::Log, num(2)), {}, std::log(2.0), 0, 2 * kU / 2 + std::log(2.0) * 0x1p-51},
        {"sinh and cosh scale by cosh x",
         fn(F::Sinh, num(1)),
         {},
         std::sinh(1.0),
         0,
         kU * std::cosh(1.0) + std::sinh(1.0) * 0x1p-51},
        // A negative power of a base whose bound reaches its size has no finite bound.
        {"negative power of a possibly zero base",
         pw(sub(sym("x"), sym("x")), num(-1)),
         {{"x", 1}},
         kInf,
         0,
         kInf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = eval_expr_bounded(c.node, c.bindings);
        ASSERT_TRUE(r.ok()) << r.message();
        EXPECT_EQ(r->value.re, c.re);
        EXPECT_EQ(r->value.im, c.im);
        EXPECT_EQ(r->bound, c.bound);
    }
}

TEST(EvalExprBounded, PowerBounds) {
    // A positive base: the exponent's bound scales by |ln u|, the base's by |s| / |u|.
    auto r = eval_expr_bounded(pw(num(8), num(2)), {});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->value.re, 64);
    EXPECT_EQ(r->bound, 64 * kU + 64 * (2 * kU * std::log(8.0) + 8 * kU * 2 / 8));

    // A base that is exactly zero with a non-zero bound: pow(beta, Re s) is added.
    r = eval_expr_bounded(pw(sub(sym("x"), sym("x")), num(2)), {{"x", 1}});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->value.re, 0);
    EXPECT_EQ(r->bound, std::pow(6 * kU, 2.0));  // the base's bound is 6 roundings
}

TEST(EvalExprBounded, AlwaysUsesTheComplexPower) {
    // The cube-root rule of the plain evaluator does not apply: x^(1/3) at x = -8 is the
    // principal complex root in both, and at 8 the bounded value is pow(8, 1/3).
    auto r = eval_expr_bounded(pw(sym("x"), ratio(1, 3)), {{"x", 8}});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->value.re, std::pow(8.0, 1.0 / 3.0));
    r = eval_expr_bounded(pw(sym("x"), ratio(1, 3)), {{"x", -8}});
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r->value.im, 1.7320508075688772, 1e-15);
}

TEST(EvalExprBounded, BoundsStayFiniteNearSingularSlopes) {
    // asin at 1 and LambertW at the branch point have infinite slopes; the sqrt(2 beta) term
    // caps the bound instead.
    auto r = eval_expr_bounded(fn(F::Asin, num(1)), {});
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r->bound, std::sqrt(2 * kU) + std::asin(1.0) * 0x1p-51);
    r = eval_expr_bounded(fn(F::LambertW, num(-0.36787944117144233)), {});
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(std::isfinite(r->bound));
    EXPECT_GT(r->bound, 0);
}

}  // namespace
}  // namespace ov
