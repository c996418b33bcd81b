#include "lib/checked.h"

#include <gtest/gtest.h>

#include <string>

#include "lib/tagged_text.h"

namespace ov {
namespace {

Checked<int> half(int n) {
    if (n % 2 != 0) return Failure{std::to_string(n) + " is odd"};
    return n / 2;
}

// Two halvings in a row: the first failure is passed up unchanged.
Checked<int> quarter(int n) {
    OV_TRY(h, half(n));
    OV_TRY(q, half(h));
    return q;
}

TEST(Checked, HoldsAValueOrAFailureWithItsMessage) {
    const Checked<int> ok = quarter(12);
    ASSERT_TRUE(ok);
    EXPECT_EQ(*ok, 3);
    const Checked<int> failed = quarter(6);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.message(), "3 is odd");
    EXPECT_EQ(quarter(5).message(), "5 is odd");
}

TEST(Checked, ReadingTheWrongSideIsAFatalStop) {
    EXPECT_THROW((void)quarter(6).value(), FatalStop);
    EXPECT_THROW((void)quarter(12).message(), FatalStop);
}

// A status alone: each step must be done, or the first failure is passed up.
Checked<void> even(int n) {
    if (n % 2 != 0) return Failure{std::to_string(n) + " is odd"};
    return {};
}

Checked<void> both_even(int a, int b) {
    OV_CHECK(even(a));
    OV_CHECK(even(b));
    return {};
}

TEST(CheckedVoid, IsDoneOrAFailureWithItsMessage) {
    EXPECT_TRUE(both_even(2, 4));
    const Checked<void> failed = both_even(2, 3);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.message(), "3 is odd");
    EXPECT_EQ(both_even(1, 3).message(), "1 is odd");
    EXPECT_THROW((void)both_even(2, 4).message(), FatalStop);
}

enum class Shape : std::uint8_t { Round, Square, Other };
Shape read_shape(std::string_view text) {
    return text == "round" ? Shape::Round : text == "square" ? Shape::Square : Shape::Other;
}
using ShapeText = TaggedText<Shape, read_shape>;

TEST(TaggedText, ReadsItsTagOnceWhenSet) {
    ShapeText s = "round";
    EXPECT_TRUE(s == Shape::Round);
    s = std::string("hexagon");
    EXPECT_TRUE(s == Shape::Other);
    EXPECT_EQ(s.text(), "hexagon");
    EXPECT_TRUE(ShapeText() == Shape::Other);
    EXPECT_TRUE(s == ShapeText("hexagon"));
}

}  // namespace
}  // namespace ov
