// The self-test's probe of one formula: shape check first, then a non-empty finite box.
#include <limits>

#include "harness/math_layout_fixture.h"
#include "math/typeset_check.h"

namespace ov::math {
namespace {

using namespace testing;

TEST(TypesetCheck, ReportsTheShapeCheckOrAnEmptyOrInfiniteBox) {
    struct Case {
        const char* name;
        const char* tree;
        const char* error;
    };
    // Layout failures read "empty or not finite: width x ascent+descent". A negative width counts
    // as empty, and 1e38 em * 20 overflows float to inf. The em 1e400 instead fails the shape
    // check as "s: em".
    const Case cases[] = {
        {"shape fault", R"j(["^",["i","x"]])j", "unknown node ^ with 1 arguments"},
        {"first fault wins", R"j(["g",[["x"],["i"]]])j", "unknown node x with 0 arguments"},
        {"empty group", R"j(["g",[]])j", "empty or not finite: 0 x 0+0"},
        {"negative space", R"j(["s",-1])j", "empty or not finite: -20 x 0+0"},
        {"overflowing space", R"j(["s",1e38])j", "empty or not finite: inf x 0+0"},
        {"unseen space", R"j(["s",1e400])j", "s: em"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the first failure is reported, so the group case names its first bad member x, not
        // the later one.
        const Checked<BoxExtent> check = selftest_typeset_check(fixed_fonts(), tree(c.tree), 20.0f);
        ASSERT_FALSE(check.ok());
        EXPECT_EQ(check.message(), c.error);
    }
}

TEST(TypesetCheck, GivesTheExtentOfTheDisplayStyleBox) {
    const Checked<BoxExtent> letter = selftest_typeset_check(fixed_fonts(), tree(R"j(["i","x"])j"), 20.0f);
    ASSERT_TRUE(letter.ok()) << letter.message();
    EXPECT_FLOAT_EQ(letter->width, 10.0f);
    EXPECT_FLOAT_EQ(letter->ascent, 10.8f);
    EXPECT_FLOAT_EQ(letter->descent, 0.4f);

    // In display style a fraction keeps its cells at full size.
    const char* fraction = R"j(["f",["i","a"],["i","b"]])j";
    const Checked<BoxExtent> check = selftest_typeset_check(fixed_fonts(), tree(fraction), 20.0f);
    ASSERT_TRUE(check.ok()) << check.message();
    // The check lays out in display style: its fraction ascent matches lay(..., true) and differs
    // from text style.
    EXPECT_FLOAT_EQ(check->ascent, lay(fraction, 20.0f, true).ascent);
    EXPECT_NE(check->ascent, lay(fraction, 20.0f, false).ascent);
}

TEST(FloatPlainText, ShortestPlainDecimal) {
    struct Case {
        float value;
        const char* text;
    };
    // Output is the shortest digits that read back as the same float, written without an exponent.
    // Negative zero keeps its sign, NaN drops its sign, and infinities print as "inf" and "-inf".
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {12.4f, "12.4"},
        {0.1f, "0.1"},
        {1e-7f, "0.0000001"},
        {3e10f, "30000000000"},  // the shortest digits, not the exact 30000001024
        {-0.00125f, "-0.00125"},
        {123456.7f, "123456.7"},
        {3.4028235e38f, "340282350000000000000000000000000000000"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(float_plain_text(c.value), c.text);
    }
}

}  // namespace
}  // namespace ov::math
