// Big operators: signs enlarged on the axis, words at text size, stacked or side limits.
#include "harness/math_layout_fixture.h"

namespace ov::math {
namespace {

using namespace testing;

// A sign is set at size 20 times a factor (integral 1.25 text, 1.75 display; sum 1.1 and 1.45) and
// lowered by half the gap between its nominal ascent and descent, less the axis height 6. For the
// display sum: size 29, an 22.33, dn 7.25, shift 7.54 − 6 = 1.54, ascent 20.79.
TEST(BigOperator, SignsAreEnlargedAndCentredOnTheAxis) {
    struct Case {
        const char* name;
        const char* tree;
        bool display;
        float factor;
        float nominal_ascent, nominal_descent;  // em of the enlarged size
    };
    const Case cases[] = {
        {"integral, text", R"j(["L","∫",null,null])j", false, 1.25f, 0.93f, 0.26f},
        {"integral, display", R"j(["L","∫",null,null])j", true, 1.75f, 0.93f, 0.26f},
        {"sum, text", R"j(["L","∑",null,null])j", false, 1.1f, 0.77f, 0.25f},
        {"sum, display", R"j(["L","∑",null,null])j", true, 1.45f, 0.77f, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MathBox box = lay(c.tree, 20.0f, c.display);
        const float size = 20.0f * c.factor;
        const TextRun& sign = std::get<TextRun>(box.items.at(0));
        EXPECT_FLOAT_EQ(sign.text->size, size);
        const float an = c.nominal_ascent * size, dn = c.nominal_descent * size;
        const float shift = (an - dn) / 2 - 6.0f;
        EXPECT_NEAR(baseline_of(sign).y, shift, TOL);
        // The nominal sign's middle lies on the axis.
        EXPECT_NEAR((box.ascent - box.descent) / 2, 6.0f, TOL);
        EXPECT_NEAR(box.ascent, an - shift, TOL);
        // Only the display sum adds 2.0 of side space; the other three cases add 2.4.
        EXPECT_NEAR(box.width, advance(1, size) + (c.display && c.factor == 1.45f ? 2.0f : 2.4f),
                    TOL);
    }
}

// In display style the sum's limits are stacked: the lower limit i = 1 is the widest, so it sets
// the width w and starts at x 0, while the sign and the upper n are centred over it.
TEST(BigOperator, DisplaySumStacksItsLimits) {
    const MathBox box = lay(R"j(["L","∑",["g",[["i","i"],["o","="],["n","1"]]],["i","n"]])j", 20.0f,
                            true);
    const float size = 29.0f, an = 0.77f * size, dn = 0.25f * size;
    const float shift = (an - dn) / 2 - 6.0f;
    const float na = an - shift, nd = dn + shift;
    // Lower limit i = 1: three runs at 14.2, the = spaced at 0.28 em of the script size (display
    // is off in the limits, so the spacing shrinks by 0.6).
    const float lower_width = 3 * advance(1, SCRIPT) + 2 * 0.28f * SCRIPT * 0.6f;
    const float w = lower_width;
    EXPECT_NEAR(box.width, w + 2.0f, TOL);
    ASSERT_EQ(run_texts(box), (std::vector<std::string>{"∑", "n", "i", "=", "1"}));
    EXPECT_NEAR(run(box, "∑").pos.x, (w - advance(1, size)) / 2, TOL);
    const Point upper = baseline_of(run(box, "n"));
    EXPECT_NEAR(upper.x, (w - advance(1, SCRIPT)) / 2, TOL);
    // Each limit keeps a 2.4 gap from the shifted sign: the upper baseline lies its own 0.02-em
    // descent above that gap, the lower one its 0.74-em ascent below it.
    EXPECT_NEAR(upper.y, -(na + 2.4f + 0.02f * SCRIPT), TOL);
    const Point lower = baseline_of(run(box, "i"));
    EXPECT_NEAR(lower.x, 0.0f, TOL);
    EXPECT_NEAR(lower.y, nd + 2.4f + 0.74f * SCRIPT, TOL);  // "1" makes the limit tall
}

// Side limits follow the sign at its enlarged size: the integral pulls its lower limit 3.6 back
// under its slant and leaves the upper at the advance, while the text sum pushes its upper limit
// 0.8 right.
TEST(BigOperator, SideLimits) {
    struct Case {
        const char* name;
        const char* tree;
        bool display;
        float size;
        float upper_kern, lower_kern;
    };
    const Case cases[] = {
        {"integral, text", R"j(["L","∫",["n","0"],["i","x"]])j", false, 25.0f, 0.0f, 3.6f},
        {"integral, display", R"j(["L","∫",["n","0"],["i","x"]])j", true, 35.0f, 0.0f, 3.6f},
        {"sum, text", R"j(["L","∑",["n","0"],["i","x"]])j", false, 22.0f, 0.8f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MathBox box = lay(c.tree, 20.0f, c.display);
        const std::vector<std::string> texts = run_texts(box);  // operator, upper, lower
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[1], "x");
        EXPECT_EQ(texts[2], "0");
        // Only the integral cases have a lower kern, so it selects the integral's nominal metrics.
        const bool integral = c.lower_kern > 0;
        const float an = (integral ? 0.93f : 0.77f) * c.size;
        const float dn = (integral ? 0.26f : 0.25f) * c.size;
        const float shift = (an - dn) / 2 - 6.0f;
        const float nw = advance(1, c.size), na = an - shift, nd = dn + shift;
        const Point upper = baseline_of(run(box, "x"));
        EXPECT_NEAR(upper.x, nw + c.upper_kern, TOL);
        // The upper script's bottom lies 7 below the sign's top; the lower baseline lies 2 above
        // the sign's bottom plus half the script's 0.74-em ascent.
        EXPECT_NEAR(upper.y, -(na - 7.0f + 0.02f * SCRIPT), TOL);
        const Point lower = baseline_of(run(box, "0"));
        EXPECT_NEAR(lower.x, nw - c.lower_kern, TOL);
        EXPECT_NEAR(lower.y, nd - 2.0f + 0.5f * 0.74f * SCRIPT, TOL);
        EXPECT_NEAR(box.width, nw + advance(1, SCRIPT) + 2.4f, TOL);
    }
}

// Word operators such as min keep size 20 in either style and add 2 of space; a limit under a word
// is stacked and centred even in text style, 2.4 below the word's 0.4 descent.
TEST(BigOperator, WordsStayAtTextSizeWithStackedLimits) {
    for (bool display : {false, true}) {
        SCOPED_TRACE(display);
        const MathBox bare = lay(R"j(["L","min",null,null])j", 20.0f, display);
        ASSERT_EQ(bare.items.size(), 1u);
        EXPECT_FLOAT_EQ(std::get<TextRun>(bare.items[0]).text->size, 20.0f);
        EXPECT_NEAR(bare.width, 30.0f + 2.0f, TOL);
        EXPECT_NEAR(bare.ascent, 10.8f, TOL);  // the letter classes of a text run
    }
    const MathBox limited = lay(R"j(["L","min",["i","x"],null])j", 20.0f);
    const Point lower = baseline_of(run(limited, "x"));
    EXPECT_NEAR(lower.x, (30.0f - advance(1, SCRIPT)) / 2, TOL);
    EXPECT_NEAR(lower.y, 0.4f + 2.4f + 0.54f * SCRIPT, TOL);
}

}  // namespace
}  // namespace ov::math
