// The procedures' input checks: which values pass, the one message, order and work counting.
#include "kit/checks.h"

#include <gtest/gtest.h>

#include <limits>

#include "harness/non_finite.h"
#include "py/big_values.h"
#include "py/work.h"

namespace {

using ov::new_float;
using ov::new_int;
using ov::new_str;
using ov::new_tuple;
using ov::PyValue;

using harness::kInf;
using harness::kNaN;

// Gives "(passes)" for an ok status. Otherwise it returns the message and also expects the error
// kind to be Value. A refusal of any other kind still yields its text, but the test records a
// failure.
std::string message_of(const ov::PyStatus& status) {
    if (status.ok()) return "(passes)";
    EXPECT_EQ(status.error().kind(), ov::PyErrorKind::Value) << status.error().message();
    return status.error().message();
}

// 2 to the power 2000 is far beyond the largest double, so turning it into a float overflows. The
// tests use this both as a value that must never be reached and as a way to raise an Overflow
// error.
PyValue huge_integer() {
    return ov::int_result(mpz_class(1) << 2000);
}

TEST(RequirePositive, RefusesWhatIsNotAFiniteNumberAboveZero) {
    // Every entry gets the same refusal. That includes the fraction 1/2, which is above zero, and
    // True, which compares as 1. In the cases shown, only int and float values above zero pass.
    const PyValue refused[] = {new_float(0.0),     new_float(-0.0),
                               new_int(-1),        new_float(kInf),
                               new_float(kNaN),    PyValue(),
                               ov::new_bool(true), new_str("1"),
                               new_int(0),         ov::new_fraction(mpq_class(1, 2)),
                               new_float(-kInf)};
    for (const PyValue& v : refused) {
        // Several entries share a type name, such as the float cases, so the trace only narrows a
        // failure down to the kind of value.
        SCOPED_TRACE(ov::type_name(v));
        // The values are wrapped in a one-item tuple, and the label text leads the refusal message
        // word for word.
        EXPECT_EQ(message_of(enveng::require_positive(new_str("x"), new_tuple({v}))),
                  "x must be a positive number");
    }
    EXPECT_EQ(message_of(enveng::require_positive(new_str("x"), new_tuple({new_int(5)}))),
              "(passes)");
    EXPECT_EQ(message_of(enveng::require_positive(new_str("x"), new_tuple({new_float(1e-300)}))),
              "(passes)");
    // An empty tuple has nothing to refuse, so it passes.
    EXPECT_EQ(message_of(enveng::require_positive(new_str("x"), new_tuple({}))), "(passes)");
    // Any iterable of values is taken, a list as well as a tuple.
    EXPECT_EQ(message_of(enveng::require_positive(new_str("x"), ov::new_list({new_int(2)}))),
              "(passes)");
}

// The scan stops at -1.0 and returns the refusal at once. If it went on to the third value it
// would raise Overflow instead, so this case proves the stop.
TEST(RequirePositive, StopsAtTheFirstFailureAndNamesOnlyTheLabel) {
    // The third value would overflow in math.isfinite: it is never looked at.
    EXPECT_EQ(message_of(enveng::require_positive(
                  new_str("u1, z1 and z2"),
                  new_tuple({new_float(2.0), new_float(-1.0), huge_integer()}))),
              "u1, z1 and z2 must be a positive number");
    // This overload takes a C-string label and a braced list, and it gives the same message as the
    // PyValue form.
    EXPECT_EQ(
        message_of(enveng::require_positive("u1, z1 and z2", {new_float(2.0), new_float(kNaN)})),
        "u1, z1 and z2 must be a positive number");
    // A label that is not a text is shown by format(label, "").
    EXPECT_EQ(message_of(enveng::require_positive(new_int(7), new_tuple({new_float(0.0)}))),
              "7 must be a positive number");
}

// Errors other than a refusal come back unchanged, with their own kind and message, and are not
// turned into "must be a positive number".
TEST(RequirePositive, PassesRuntimeErrorsUp) {
    const ov::PyStatus overflow =
        enveng::require_positive(new_str("x"), new_tuple({huge_integer()}));
    ASSERT_FALSE(overflow.ok());
    EXPECT_EQ(overflow.error().kind(), ov::PyErrorKind::Overflow);

    // A float given where the values belong cannot be iterated, which gives a Type error.
    const ov::PyStatus not_iterable = enveng::require_positive(new_str("x"), new_float(1.0));
    ASSERT_FALSE(not_iterable.ok());
    EXPECT_EQ(not_iterable.error().kind(), ov::PyErrorKind::Type);
    EXPECT_EQ(not_iterable.error().message(), "object is not iterable");
}

// Three passing values cost three work steps, one per comparison against zero.
TEST(RequirePositive, CountsOneWorkStepPerComparison) {
    const std::uint64_t before = ov::work_counter();
    ASSERT_TRUE(
        enveng::require_positive("a, b and c", {new_float(1), new_float(2), new_int(3)}).ok());
    // Only the difference is checked, so work counted by earlier tests does not matter.
    EXPECT_EQ(ov::work_counter() - before, 3u);
}

// Integer zero and float zeros of either sign pass. A tiny negative value or an infinity is
// refused with the "zero or positive" message.
TEST(RequireNonnegative, AcceptsZeroesOfEverySign) {
    for (const PyValue& v : {new_int(0), new_float(0.0), new_float(-0.0), new_float(3.5)}) {
        EXPECT_TRUE(enveng::require_nonnegative("H and z", {v}).ok());
    }
    EXPECT_EQ(
        message_of(enveng::require_nonnegative("H and z", {new_float(1.0), new_float(-1e-300)})),
        "H and z must be zero or positive");
    EXPECT_EQ(message_of(enveng::require_nonnegative(new_str("H"), new_tuple({new_float(kInf)}))),
              "H must be zero or positive");
}

// True and None are refused here as in require_positive, while integer zero and negative floats
// pass.
TEST(RequireFinite, RefusesBoolsAndNone) {
    EXPECT_EQ(message_of(enveng::require_finite({ov::new_bool(true)})),
              "every input must be a finite number");
    EXPECT_EQ(message_of(enveng::require_finite(new_tuple({PyValue()}))),
              "every input must be a finite number");
    EXPECT_TRUE(enveng::require_finite({new_int(0), new_float(-5.0)}).ok());
}

// exclude_zero and exclude_one make the matching end of [0, 1] open. For example, 1.0 fails once
// exclude_one is set, and 0.0 fails once exclude_zero is set. Values just above 1 or below 0
// always fail.
TEST(RequireFraction, BoundsByFlags) {
    struct Case {
        double value;
        bool exclude_zero, exclude_one;
        bool passes;
    };
    const Case cases[] = {
        {1.0, true, false, true},
        {1.0, false, true, false},
        {1.0, true, true, false},
        {1.0, false, false, true},
        {0.0, false, true, true},
        {0.0, true, false, false},
        {0.0, false, false, true},
        {0.5, true, true, true},
        {1.0000000001, false, false, false},
        {1.0000000001, true, false, false},
        {-0.1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " " << c.exclude_zero << c.exclude_one);
        const std::string both = message_of(
            enveng::require_fraction(new_str("the sulfur fraction S"), new_float(c.value),
                                     ov::new_bool(c.exclude_zero), ov::new_bool(c.exclude_one)));
        EXPECT_EQ(both, c.passes ? "(passes)"
                                 : "the sulfur fraction S must be a fraction between 0 and 1");
        // The C++ overload with plain bools must give exactly the same text as the PyValue form.
        EXPECT_EQ(message_of(enveng::require_fraction("the sulfur fraction S", new_float(c.value),
                                                      c.exclude_zero, c.exclude_one)),
                  both);
    }
    // NaN is refused by the finiteness check, with that check's message, before any range test.
    EXPECT_EQ(message_of(enveng::require_fraction("S", new_float(kNaN), false, false)),
              "every input must be a finite number");
    EXPECT_EQ(message_of(enveng::require_fraction("S", new_int(1), false, false)), "(passes)");
}

// A condition fails when it is falsy: zero, empty text, empty tuple or None. A list holding a 0 is
// still truthy. The bool overload behaves the same way.
TEST(Require, TruthOfTheCondition) {
    for (const PyValue& falsy : {new_float(0.0), new_str(""), new_tuple({}), PyValue()}) {
        EXPECT_EQ(message_of(enveng::require(falsy, new_str("no root in the interval"))),
                  "no root in the interval");
    }
    EXPECT_TRUE(enveng::require(ov::new_list({new_int(0)}), new_str("m")).ok());
    EXPECT_EQ(message_of(enveng::require(false, "the data must vary")), "the data must vary");
    EXPECT_TRUE(enveng::require(true, "never").ok());
}

}  // namespace
