/*
 * Tests lambert_w(x, lower), which returns a checked result holding either a double or an error
 * message. lower selects the branch whose values lie at or below -1 instead of the principal
 * branch. Known values are compared bit for bit. A sweep over both branches checks that w * e^w
 * gives x back within a tolerance scaled by |x| and |w|. A table of bad inputs checks each error
 * text.
 */
#include "expr/lambert_w.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "harness/non_finite.h"

namespace ov {
namespace {

using harness::kInf;
// -1/e rounded to a double; e*x + 1 is then a tiny negative number.
constexpr double kBranchPoint = -0.36787944117144233;

// Each row must match exactly. At the rounded branch point both branches return -1, the value
// where they meet.
TEST(LambertW, KnownValues) {
    struct Case {
        const char* name;
        double x;
        bool lower;
        double expected;
    };
    const Case cases[] = {
        {"W0(1)", 1, false, 0.5671432904097838},
        {"W-1(-0.1)", -0.1, true, -3.577152063957297},
        {"W0 at the branch point", kBranchPoint, false, -1},
        {"W-1 at the branch point", kBranchPoint, true, -1},
        {"W0(0)", 0, false, 0},
        {"W0(+inf)", kInf, false, kInf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = lambert_w(c.x, c.lower);
        ASSERT_TRUE(w.ok()) << w.message();
        EXPECT_EQ(*w, c.expected);
    }
}

// Across both branches and every start-value region, w * e^w gives x back (to the rounding of
// e^w, which w amplifies) and w lies on its branch's side of -1.
double residual_tolerance(double x, double w) {
    // The bound grows with |w| because a rounding error in e^w is multiplied by w. For example, x
    // = -0.1 on the lower branch gives w ≈ -3.577, so the bound is 0.1 * 3.577 * 4e-16 ≈ 1.4e-16.
    // For x = 1, fmax keeps the factor at 1, giving 4e-16.
    return std::fabs(x) * std::fmax(1, std::fabs(w)) * 4e-16;
}

TEST(LambertW, SolvesItsEquationOnBothBranches) {
    // The points run from near -1/e, through both sides of 0 down to magnitude 1e-300, past the
    // neighbourhood of 3, and up to 1.7e308, close to the largest double.
    const double principal[] = {-0.3678, -0.36, -0.2, -1e-300, 1e-300, 1e-10,  0.5,
                                2.9,     3,     10,   1e6,     1e300,  1.7e308};
    for (double x : principal) {
        SCOPED_TRACE(x);
        auto w = lambert_w(x, false);
        ASSERT_TRUE(w.ok()) << w.message();
        EXPECT_GE(*w, -1);
        EXPECT_LE(std::fabs(*w * std::exp(*w) - x), residual_tolerance(x, *w));
    }
    // The lower branch is real only on [-1/e, 0), so this sweep approaches 0 from below. There w
    // falls without bound, which is why the tolerance scales with |w|.
    const double lower[] = {-0.3678, -0.36, -0.3, -0.2, -0.1, -1e-5, -1e-100, -1e-300};
    for (double x : lower) {
        SCOPED_TRACE(x);
        auto w = lambert_w(x, true);
        ASSERT_TRUE(w.ok()) << w.message();
        EXPECT_LE(*w, -1);
        EXPECT_LE(std::fabs(*w * std::exp(*w) - x), residual_tolerance(x, *w));
    }
}

TEST(LambertW, Errors) {
    struct Case {
        const char* name;
        double x;
        bool lower;
        const char* message;
    };
    const char* below = "LambertW below -1/e has no real value";
    const char* lower_only = "the lower branch of LambertW is real only for -1/e <= x < 0";
    // Both -0.5 and -inf give the below -1/e message even with lower set, so that message is
    // reported ahead of the lower-branch range message. 0 itself lies outside the lower branch's
    // range.
    const Case cases[] = {
        {"NaN", std::numeric_limits<double>::quiet_NaN(), false, "LambertW of NaN"},
        {"below -1/e", -0.5, false, below},
        {"below -1/e, lower branch", -0.5, true, below},
        {"-inf", -kInf, false, below},
        {"lower branch of a positive x", 1, true, lower_only},
        {"lower branch of 0", 0, true, lower_only},
        {"lower branch of +inf", kInf, true, lower_only},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = lambert_w(c.x, c.lower);
        ASSERT_FALSE(w.ok());
        EXPECT_EQ(w.message(), c.message);
    }
}

}  // namespace
}  // namespace ov
