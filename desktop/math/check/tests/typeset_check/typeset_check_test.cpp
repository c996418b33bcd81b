// The self-test's probe of one formula: shape check first, then a non-empty finite box.
#include <gtest/gtest.h>

#include <limits>

#include "json/json_read.h"
#include "math/fixed_metrics.h"
#include "math/math_layout.h"
#include "math/typeset_check.h"

namespace ov::math {
namespace {

const FixedMetrics fixed_fonts;  // every character 0.5 em wide

// A parse failure is only an EXPECT, so it is reported and the test goes on with whatever value
// the reader returned.
JsonValue tree(const char* json) {
    JsonReadResult r = read_json(json);
    EXPECT_TRUE(r.ok()) << r.error;
    return std::move(r.value);
}

// Uses the same fixed metrics and white colours as the check, so these boxes are comparable with
// the check's extent.
MathBox lay(const char* json, float size, bool display) {
    const Rgba white{255, 255, 255, 255};
    return layout_node({fixed_fonts, white, white}, tree(json), {size, size, display});
}

TEST(TypesetCheck, ReportsTheShapeCheckOrAnEmptyOrInfiniteBox) {
    struct Case {
        const char* name;
        const char* tree;
        const char* error;
    };
    // At size 20, -1 em gives width -20 and 1e38 em overflows float to inf. 1e400 fails the shape
    // check itself, since its message is not the empty-box one. In "first fault wins" the group
    // holds two unknown nodes, and only the first, x, is named.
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
        const TypesetCheck check = selftest_typeset_check(fixed_fonts, tree(c.tree), 20.0f);
        EXPECT_FALSE(check.extent.has_value());
        EXPECT_EQ(check.error, c.error);
    }
}

TEST(TypesetCheck, GivesTheExtentOfTheDisplayStyleBox) {
    const TypesetCheck letter = selftest_typeset_check(fixed_fonts, tree(R"j(["i","x"])j"), 20.0f);
    ASSERT_TRUE(letter.extent.has_value()) << letter.error;
    // Width 10 is the fixed 0.5 em at size 20.
    EXPECT_FLOAT_EQ(letter.extent->width, 10.0f);
    EXPECT_FLOAT_EQ(letter.extent->ascent, 10.8f);
    EXPECT_FLOAT_EQ(letter.extent->descent, 0.4f);
    EXPECT_TRUE(letter.error.empty());

    // In display style a fraction keeps its cells at full size.
    const char* fraction = R"j(["f",["i","a"],["i","b"]])j";
    const TypesetCheck check = selftest_typeset_check(fixed_fonts, tree(fraction), 20.0f);
    ASSERT_TRUE(check.extent.has_value());
    EXPECT_FLOAT_EQ(check.extent->ascent, lay(fraction, 20.0f, true).ascent);
    // The inline layout of the same fraction gives a different ascent, so this shows that the
    // check laid it out in display style.
    EXPECT_NE(check.extent->ascent, lay(fraction, 20.0f, false).ascent);
}

TEST(FloatPlainText, ShortestPlainDecimal) {
    struct Case {
        float value;
        const char* text;
    };
    // Each case expects the shortest decimal that reads back to the float: 0.1f prints as 0.1,
    // 3e10f as 30000000000. Negative zero keeps its sign, and NaN of either sign prints as "NaN".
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
