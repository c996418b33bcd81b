// check_residual: the self-check's comparison of one output of the two runs.
#include "model/check_residual.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "harness/non_finite.h"
#include "harness/work_steps.h"
#include "py/big_values.h"
#include "py/text.h"
#include "py/value.h"
#include "py/work.h"

namespace {

using ov::new_float;
using ov::new_list;
using ov::new_str;
using ov::new_tuple;
using ov::PyValue;

using harness::kInf;
using harness::kNaN;

// Each case needs a Float residual between low and high inclusive; a NaN low asks for a NaN
// residual instead, because EXPECT_GE and EXPECT_LE are false for any comparison with NaN.
TEST(CheckResidual, Table) {
    struct Case {
        const char* name;
        PyValue a, b;
        double low, high;  // the residual lies in [low, high]; NaN when both are NaN
    };
    const Case cases[] = {
        {"equal floats", new_float(2.5), new_float(2.5), 0.0, 0.0},
        {"1e-10 apart", new_float(1.0), new_float(1.0000000001), 0.99e-10, 1.01e-10},
        {"2e-9 apart", new_float(1.0), new_float(1.000000002), 1.99e-9, 2.01e-9},
        {"both below the floor", new_float(0.0), new_float(1e-20), 0.0, 0.0},
        {"one below the floor", new_float(0.0), new_float(1e-10), 1.0, 1.0},
        {"tiny of both signs", new_float(1e-16), new_float(-1e-16), 0.0, 0.0},
        {"int and float", ov::new_int(3), new_float(3.0), 0.0, 0.0},
        {"lengths 2 and 3", new_list({new_float(1), new_float(2)}),
         new_list({new_float(1), new_float(2), new_float(3)}), kInf, kInf},
        {"list against float", new_list({new_float(1)}), new_float(1), kInf, kInf},
        {"list against equal tuple", new_list({new_float(1), new_float(2)}),
         new_tuple({new_float(1), new_float(2)}), 0.0, 0.0},
        {"nested lists: the largest element", new_list({new_float(1), new_list({new_float(2)})}),
         new_list({new_float(1), new_list({new_float(2.0000002)})}), 0.99e-7, 1.01e-7},
        {"two empty lists", new_list({}), new_tuple({}), 0.0, 0.0},
        {"equal texts", new_str("hard"), new_str("hard"), 0.0, 0.0},
        {"different texts", new_str("hard"), new_str("soft"), kInf, kInf},
        {"bool and int", ov::new_bool(true), ov::new_int(1), 0.0, 0.0},
        {"none and none", PyValue(), PyValue(), kInf, kInf},
        {"text against number", new_str("1"), new_float(1), kInf, kInf},
        {"same NaN", new_float(kNaN), new_float(kNaN), kNaN, kNaN},
        {"finite against inf", new_float(1.0), new_float(kInf), kNaN, kNaN},
        {"NaN first in a list stays", new_list({new_float(kNaN), new_float(1.0)}),
         new_list({new_float(kNaN), new_float(2.0)}), kNaN, kNaN},
    };
    // The table covers floats, ints, bools, texts, None and nested lists or tuples, so the same
    // loop checks the tolerance band near 1e-10 and the case where both values fall below a floor,
    // as well as mismatches that give inf.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ov::PyResult r = enveng::check_residual(c.a, c.b);
        ASSERT_TRUE(r.ok()) << r.error().message();
        ASSERT_TRUE(r.value().is(ov::PyKind::Float));
        const double residual = r.value().as_float();
        if (std::isnan(c.low)) {
            EXPECT_TRUE(std::isnan(residual)) << residual;
        } else {
            EXPECT_GE(residual, c.low);
            EXPECT_LE(residual, c.high);
        }
    }
}

TEST(CheckResidual, PassesUpErrorsOtherThanMissingFloats) {
    // An integer beyond the float range has no float: Overflow, not a residual.
    const PyValue huge = ov::int_result(mpz_class(1) << 2000);
    const ov::PyResult r = enveng::check_residual(huge, new_float(1.0));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind(), ov::PyErrorKind::Overflow);
}

// Two Floats are compared on the doubles; the work steps, the results and where a work limit stops
// them must be those of the general rule, which a Fraction operand takes.
TEST(CheckResidual, TwoFloatsCountTheStepsOfTheGeneralRule) {
    struct Case {
        const char* name;
        double a, b;
    };
    const Case cases[] = {
        {"equal", 2.5, 2.5},           {"apart", 1.0, 2.0},           {"both tiny", 1e-16, 1e-17},
        {"one tiny", 1e-16, 1.0},      {"zero and NaN", 0.0, kNaN},   {"infinity", kInf, 1.0},
        {"NaN first", kNaN, 1.0},      {"b larger", 1.0, -3.0},
    };
    // A finite double converts to mpq_class exactly, so the Fraction holds the same value and
    // sends check_residual down its general rule. NaN and infinity have no Fraction, so they stay
    // Floats.
    const auto fraction_of = [](double x) {
        return std::isfinite(x) ? ov::new_fraction(mpq_class(x)) : new_float(x);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PyValue a = new_float(c.a), b = new_float(c.b);
        const PyValue general_a = fraction_of(c.a), general_b = fraction_of(c.b);
        const auto general_rule = [&] { return enveng::check_residual(general_a, general_b); };
        // The Float path's step count is measured first. It must equal the general rule's count,
        // and it also sets how many budgets the loop below tries.
        const std::uint64_t steps = harness::work_of([&] { return enveng::check_residual(a, b); });
        EXPECT_EQ(steps, harness::work_of(general_rule));
        // On success, equal reprs show both paths produced the same Float text. On failure, only
        // the error kinds are compared.
        const ov::PyResult fast = enveng::check_residual(a, b);
        const ov::PyResult general = general_rule();
        ASSERT_EQ(fast.ok(), general.ok());
        if (fast.ok()) {
            EXPECT_EQ(ov::py_repr(fast.value()), ov::py_repr(general.value()));
        } else {
            EXPECT_EQ(fast.error().kind(), general.error().kind());
        }
        // Every budget short of the full count must stop both paths with the same message. For
        // example, 4 steps give budgets 0, 1, 2 and 3.
        for (std::uint64_t allowed = 0; allowed < steps; ++allowed) {
            // The limit counts from the current counter, and the first call advances that counter.
            // So the limit is set again before the general call to give it the same allowance.
            ov::set_work_limit(ov::work_counter() + allowed);
            const ov::PyResult stopped = enveng::check_residual(a, b);
            ov::set_work_limit(ov::work_counter() + allowed);
            const ov::PyResult stopped_general = general_rule();
            // Lifting the limit and clearing the hit flag lets the next budget, case and test run
            // without a stop left over from this one.
            ov::set_work_limit(ov::kNoWorkLimit);
            ov::set_work_limit_hit(false);
            ASSERT_FALSE(stopped.ok());
            ASSERT_FALSE(stopped_general.ok());
            EXPECT_EQ(stopped.error().message(), stopped_general.error().message());
        }
    }
}

}  // namespace
