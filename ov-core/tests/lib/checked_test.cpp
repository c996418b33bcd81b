/*
 * Tests Checked, which holds a value or a failure message, through half and quarter. OV_TRY takes
 * the value out or returns the failure unchanged, and OV_CHECK does the same for a status without
 * a value. Reading the side a Checked does not hold throws FatalStop. TaggedText comes last: a
 * text that compares by the tag read_shape gives it.
 */
#include "lib/checked.h"

#include <gtest/gtest.h>

#include <string>

#include "lib/tagged_text.h"

namespace ov {
namespace {

// Fails for odd n, so a chain of halvings shows by its number which step failed.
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
    // quarter(6): half(6) gives 3, and half(3) then fails with "3 is odd".
    const Checked<int> failed = quarter(6);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.message(), "3 is odd");
    // quarter(5) fails at the first halving, with the number 5.
    EXPECT_EQ(quarter(5).message(), "5 is odd");
}

TEST(Checked, ReadingTheWrongSideIsAFatalStop) {
    EXPECT_THROW((void)quarter(6).value(), FatalStop);
    EXPECT_THROW((void)quarter(12).message(), FatalStop);
}

// Keeps only whether half succeeded, and the halved value is dropped.
Checked<void> even(int n) {
    OV_CHECK(half(n));
    return {};
}

// A status passes a failure up with OV_CHECK, and a status's failure passes up as any other.
Checked<int> halved_if_even(int n) {
    OV_CHECK(even(n));
    return n / 2;
}

TEST(CheckedVoid, IsASuccessOrAFailureWithItsMessage) {
    const Checked<void> ok = even(4);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(ok.ok());
    const Checked<void> failed = even(3);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.message(), "3 is odd");
    EXPECT_EQ(halved_if_even(8).value(), 4);
    EXPECT_EQ(halved_if_even(7).message(), "7 is odd");
    EXPECT_THROW((void)even(4).message(), FatalStop);
    EXPECT_THROW((void)even(4).error(), FatalStop);
}

enum class Shape : std::uint8_t { Round, Square, Other };
Shape read_shape(std::string_view text) {
    // Any text other than the two known words reads as Other.
    return text == "round" ? Shape::Round : text == "square" ? Shape::Square : Shape::Other;
}
using ShapeText = TaggedText<Shape, read_shape>;

TEST(TaggedText, ReadsItsTagOnceWhenSet) {
    ShapeText s = "round";
    EXPECT_TRUE(s == Shape::Round);
    s = std::string("hexagon");
    EXPECT_TRUE(s == Shape::Other);
    EXPECT_EQ(s.text(), "hexagon");
    // A default ShapeText compares equal to Other.
    EXPECT_TRUE(ShapeText() == Shape::Other);
    // Two ShapeTexts with the same text compare equal.
    EXPECT_TRUE(s == ShapeText("hexagon"));
}

}  // namespace
}  // namespace ov
