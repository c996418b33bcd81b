/*
 * Tests compute_target and relative_residual directly on small relations whose only quantities are
 * a target x and a known y with a positive sign rule. compute_target returns a variant in
 * outcome.result; the tests check which alternative comes back and its fields, covering sign
 * checks on known values, the evaluation of each solved form, merging of near-equal candidates,
 * range and rounding checks, and Newton polishing against the residual. relative_residual is
 * checked for how it scales the residual, for unbound symbols and for an empty relation.
 */
#include "engine/target_solver.h"

#include <gtest/gtest.h>

#include <cmath>

#include "formula_model.h"
#include "pack/model.h"

namespace ov {
namespace {

using test::tree;
using T = TargetOutcome;

// Natural log of 10, used to turn a natural exponent into a decimal one: exp(1000) is 10^(1000/ln
// 10), about 10^434.3.
constexpr double kLn10 = 2.302585092994046;

// A relation for the target x (with the given sign rule) and a known quantity y; one solved form
// per text, and the residual terms given (none: every candidate passes the residual test).
Relation relation_for_x(const std::string& sign, std::vector<std::string> forms,
                        std::vector<std::string> residual = {}) {
    Relation r;
    r.key = "test";
    Quantity x;
    x.symbol = "x";
    x.sign = sign;
    Quantity y;
    y.symbol = "y";
    y.sign = "positive";
    r.symbols = {x, y};
    // Each text becomes one candidate form for x; with an empty list the relation has no forms
    // entry for x at all.
    for (const std::string& text : forms) {
        SolvedForm f;
        f.form = tree(text);
        r.forms["x"].push_back(f);
    }
    for (const std::string& text : residual) r.residual_terms.push_back(tree(text));
    return r;
}

TEST(ComputeTarget, KnownValuesMustKeepTheirSigns) {
    const Relation r = relation_for_x("any", {R"({"n": 1})"});
    // y's rule is positive, so y = 0 is refused and the violation names y with its value.
    auto outcome = compute_target(r, "x", {{"y", 0.0}});
    const auto* violation = std::get_if<T::InputSignViolation>(&outcome.result);
    ASSERT_NE(violation, nullptr);
    EXPECT_EQ(violation->symbol, "y");
    EXPECT_EQ(violation->value, 0.0);

    Relation nonnegative = r;
    nonnegative.symbols[1].sign = "nonnegative";
    // Under nonnegative, −0.0 is accepted, but −1e-300 is refused however small it is.
    EXPECT_TRUE(
        std::holds_alternative<T::Value>(compute_target(nonnegative, "x", {{"y", -0.0}}).result));
    EXPECT_TRUE(std::holds_alternative<T::InputSignViolation>(
        compute_target(nonnegative, "x", {{"y", -1e-300}}).result));
    EXPECT_TRUE(std::holds_alternative<T::Value>(
        compute_target(r, "x", {{"y", std::nan("")}}).result));  // NaN passes
}

TEST(ComputeTarget, Classification) {
    // −exp(1000), which overflows to −infinity at a decimal exponent of 1000/ln 10.
    const std::string overflow_down = R"({"*": [{"n": -1}, {"f": "exp", "a": [{"n": 1000}]}]})";
    // y - (y - 2^-52) at y = 1: the value is below its own rounding bound.
    const std::string lost =
        R"({"+": [{"s": "y"}, {"*": [{"n": -1}, {"s": "y"}]}, {"n": 2.220446049250313e-16}]})";
    struct Case {
        const char* name;
        Relation relation;
        T::Variant expected;
    };
    // 2 and 2.000001 differ by 5e-7 relative, so they merge into 2 with u = 2·2⁻⁵²; 2.00001
    // differs by 5e-6 and stays separate; 1e-320 is subnormal; log1p of y − y has an argument that
    // cancels to zero and is marked Unreliable; the lost value becomes 0 with an unbounded u,
    // which a positive rule then rejects.
    const Case cases[] = {
        {"no solved form", relation_for_x("any", {}), T::NoValue{"x"}},
        {"complex candidate", relation_for_x("any", {R"({"f": "log", "a": [{"n": -1}]})"}),
         T::NoValue{"x"}},
        {"equal within 1e-6 merge", relation_for_x("any", {R"({"n": 2})", R"({"n": 2.000001})"}),
         T::Value{2, 2 * 0x1p-52}},
        {"distinct values", relation_for_x("any", {R"({"n": 2})", R"({"n": 2.00001})"}),
         T::Several{"x", {2, 2.00001}}},
        {"sign rejected", relation_for_x("nonnegative", {R"({"n": -2})"}),
         T::SignRejected{"x", {-2}}},
        {"subnormal", relation_for_x("any", {R"({"n": 1e-320})"}),
         T::OutOfRange{std::log10(1e-320), "x"}},
        {"overflow", relation_for_x("any", {overflow_down}), T::OutOfRange{1000 / kLn10, "x"}},
        {"overflow with the wrong sign", relation_for_x("positive", {overflow_down}),
         T::ImpossibleSign{-1, 1000 / kLn10, "x"}},
        {"zero through a cancelling log1p",
         relation_for_x(
             "any",
             {R"({"f": "log1p", "a": [{"+": [{"s": "y"}, {"*": [{"n": -1}, {"s": "y"}]}]}]})"}),
         T::Unreliable{"x"}},
        {"value lost in rounding is zero", relation_for_x("any", {lost}), T::Value{0, HUGE_VAL}},
        {"value lost in rounding, target positive", relation_for_x("positive", {lost}),
         T::SignRejected{"x", {0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TargetOutcome outcome = compute_target(c.relation, "x", {{"y", 1}});
        // The variant index is asserted first, so the std::get calls below always find the
        // expected alternative.
        ASSERT_EQ(outcome.result.index(), c.expected.index());
        if (const auto* v = std::get_if<T::Value>(&c.expected)) {
            const auto& got = std::get<T::Value>(outcome.result);
            EXPECT_EQ(got.x, v->x);
            // u is checked only when a finite one is expected; for the HUGE_VAL case only x is
            // compared.
            if (std::isfinite(v->u)) {
                EXPECT_EQ(got.u, v->u);
            }
        } else if (const auto* s = std::get_if<T::Several>(&c.expected)) {
            EXPECT_EQ(std::get<T::Several>(outcome.result).values, s->values);
        } else if (const auto* s = std::get_if<T::SignRejected>(&c.expected)) {
            EXPECT_EQ(std::get<T::SignRejected>(outcome.result).values, s->values);
        } else if (const auto* o = std::get_if<T::OutOfRange>(&c.expected)) {
            EXPECT_DOUBLE_EQ(std::get<T::OutOfRange>(outcome.result).exponent, o->exponent);
        } else if (const auto* o = std::get_if<T::ImpossibleSign>(&c.expected)) {
            const auto& got = std::get<T::ImpossibleSign>(outcome.result);
            EXPECT_EQ(got.sign, o->sign);
            EXPECT_DOUBLE_EQ(got.exponent, o->exponent);
        }
    }
}

// A rough candidate is polished by Newton steps on the residual x^2 - 2.
TEST(ComputeTarget, NewtonPolishesACandidate) {
    // With residual terms x² and −2, the residual is zero at x = sqrt 2.
    const std::string residual_square = R"({"^": [{"s": "x"}, {"n": 2}]})";
    const Relation r =
        relation_for_x("positive", {R"({"n": 1.4142})"}, {residual_square, R"({"n": -2})"});
    const TargetOutcome outcome = compute_target(r, "x", {{"y", 1}});
    const auto* value = std::get_if<T::Value>(&outcome.result);
    ASSERT_NE(value, nullptr);
    // 1.4142 is within 1e-4 of sqrt 2, and polishing brings it within 4e-16 with a rounding bound
    // under 1e-15.
    EXPECT_NEAR(value->x, std::sqrt(2.0), 4e-16);
    EXPECT_LT(value->u, 1e-15);

    // A candidate far from the root is not moved more than 1e-3 of itself per step, and then
    // fails the residual test.
    const Relation far =
        relation_for_x("positive", {R"({"n": 1.5})"}, {residual_square, R"({"n": -2})"});
    // 1.5 is about 0.086 from sqrt 2, so the capped steps leave it short, and the candidate is
    // dropped with NoValue.
    EXPECT_TRUE(std::holds_alternative<T::NoValue>(compute_target(far, "x", {{"y", 1}}).result));
}

TEST(RelativeResidual, ScaledByTheLargerTermSizes) {
    Relation r;
    r.residual_terms = {tree(R"({"s": "a"})"), tree(R"({"*": [{"n": -1}, {"s": "b"}]})")};
    // Terms 3 and −1 sum to 2; divided by the sum of their sizes, 4, this gives 0.5.
    auto rr = relative_residual(r, {{"a", 3}, {"b", 1}});
    ASSERT_TRUE(rr.has_value());
    EXPECT_EQ(rr->residual, 2.0 / 4.0);

    // A bounded term of 8 is larger than the sum of term sizes, 4, so the divisor becomes 8.
    r.residual_bounded = {tree(R"({"n": 8})")};
    rr = relative_residual(r, {{"a", 3}, {"b", 1}});
    ASSERT_TRUE(rr.has_value());
    EXPECT_EQ(rr->residual, 2.0 / 8.0);

    // Terms 1 and −1 cancel exactly, giving 0.
    rr = relative_residual(r, {{"a", 1}, {"b", 1}});
    EXPECT_EQ(rr->residual, 0);

    EXPECT_FALSE(relative_residual(r, {{"a", 1}}).has_value());  // b unbound

    Relation empty;
    // With no terms both residual and bound are 0, so no division by zero is reached.
    rr = relative_residual(empty, {});
    ASSERT_TRUE(rr.has_value());
    EXPECT_EQ(rr->residual, 0);
    EXPECT_EQ(rr->bound, 0);
}

}  // namespace
}  // namespace ov
