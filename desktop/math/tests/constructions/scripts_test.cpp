// Sub- and superscripts, primes, and scripts that become a big operator's limits.
#include "harness/math_box_compare.h"
#include "harness/math_layout_fixture.h"

namespace ov::math {
namespace {

using namespace testing;

TEST(Scripts, SuperscriptKernShiftAndWidth) {
    struct Case {
        const char* name;
        const char* tree;
        float base_width;
        float kern;
        float shift;
    };
    const Case cases[] = {
        // After an italic letter the script leans 0.06 em right; the shift is at least 0.42 em.
        {"x squared", R"j(["^",["i","x"],["n","2"]])j", 10, 1.2f, 8.4f},
        // After an upright base 0.02 em; a tall base raises it to its ascent less 0.3 em.
        {"ten squared", R"j(["^",["n","10"],["n","2"]])j", 20, 0.4f, 14.8f - 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MathBox box = lay(c.tree, 20.0f);
        ASSERT_EQ(box.items.size(), 2u);
        const TextRun& sup = std::get<TextRun>(box.items[1]);
        ASSERT_EQ(sup.text->text, "2");
        EXPECT_FLOAT_EQ(sup.text->size, SCRIPT);
        const Point at = baseline_of(sup);
        EXPECT_NEAR(at.x, c.base_width + c.kern, TOL);
        EXPECT_NEAR(at.y, -c.shift, TOL);
        EXPECT_NEAR(box.width, c.base_width + c.kern + advance(1, SCRIPT) + 0.8f, TOL);
        EXPECT_NEAR(box.ascent, c.shift + 0.74f * SCRIPT, TOL);
        EXPECT_FALSE(box.italic_letter);
    }
}

TEST(Scripts, SubscriptShiftAndWidth) {
    // x_i: shift max(0.18 em, 0.4 + 0.06 em, i's ascent - 0.55 em) = 3.6, 0.02 em after x.
    const MathBox box = lay(R"j(["_",["i","x"],["i","i"]])j", 20.0f);
    const Point at = baseline_of(run(box, "i"));
    EXPECT_NEAR(at.x, 10.4f, TOL);
    EXPECT_NEAR(at.y, 3.6f, TOL);
    EXPECT_NEAR(box.width, 10 + 0.4f + advance(1, SCRIPT) + 0.8f, TOL);
    EXPECT_NEAR(box.descent, 3.6f + 0.02f * SCRIPT, TOL);
}

TEST(Scripts, BothScriptsKeepAGapOfAtLeastATenthAndAHalf) {
    struct Case {
        const char* name;
        const char* tree;
        float sup_descent, sub_ascent;
        float sub_shift;
    };
    const Case cases[] = {
        // The subscript shift of 0.25 em leaves room enough.
        {"x_i^2", R"j(["^_",["i","x"],["i","i"],["n","2"]])j", 0.02f * SCRIPT, 0.54f * SCRIPT, 5.0f},
        // A descending superscript over a tall subscript pushes the subscript down.
        {"x_7^y", R"j(["^_",["i","x"],["n","7"],["i","y"]])j", 0.22f * SCRIPT, 0.74f * SCRIPT,
         5.0f + 2.4f - ((8.4f - 0.22f * SCRIPT) - (0.74f * SCRIPT - 5.0f))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MathBox box = lay(c.tree, 20.0f);
        ASSERT_EQ(box.items.size(), 3u);  // base, superscript, subscript
        const TextRun& sup = std::get<TextRun>(box.items[1]);
        const TextRun& sub = std::get<TextRun>(box.items[2]);
        EXPECT_NEAR(baseline_of(sup).y, -8.4f, TOL);
        EXPECT_NEAR(baseline_of(sub).y, c.sub_shift, TOL);
        const float gap = (baseline_of(sub).y - c.sub_ascent) - (baseline_of(sup).y + c.sup_descent);
        EXPECT_GE(gap, 2.4f - TOL);
        EXPECT_NEAR(box.width, 10 + std::max(1.2f + 7.1f, 0.4f + 7.1f) + 0.8f, TOL);
    }
}

TEST(Scripts, APrimeIsSetOnTheBaseAtNearlyFullSize) {
    // f′: the prime at 0.92 em, 0.17 em after the italic f, raised 0.06 em; no superscript box.
    const MathBox box = lay(R"j(["^",["i","f"],["r","′"]])j", 20.0f);
    ASSERT_EQ(run_texts(box), (std::vector<std::string>{"f", "′"}));
    const TextRun& prime = run(box, "′");
    EXPECT_FLOAT_EQ(prime.text->size, 18.4f);
    EXPECT_NEAR(baseline_of(prime).x, 10 + 3.4f, TOL);
    EXPECT_NEAR(baseline_of(prime).y, -1.2f, TOL);
    EXPECT_NEAR(box.width, 10 + 3.4f + advance(1, 18.4f), TOL);
    EXPECT_FALSE(box.italic_letter);

    // y″²: the double prime 0.17 em after y, then 2 as the superscript with the upright kern.
    const MathBox both = lay(R"j(["^",["i","y"],["g",[["r","″"],["n","2"]]]])j", 20.0f);
    ASSERT_EQ(run_texts(both), (std::vector<std::string>{"y", "″", "2"}));
    const float base_width = 10 + 3.4f + advance(1, 18.4f);
    EXPECT_NEAR(baseline_of(run(both, "2")).x, base_width + 0.4f, TOL);
    EXPECT_FLOAT_EQ(run(both, "2").text->size, SCRIPT);
    EXPECT_NEAR(both.width, base_width + 0.4f + advance(1, SCRIPT) + 0.8f, TOL);

    // Upright base: the prime follows 0.04 em after it; a subscript stays.
    const MathBox upright = lay(R"j(["^_",["r","P"],["i","i"],["r","‴"]])j", 20.0f);
    EXPECT_NEAR(baseline_of(run(upright, "‴")).x, 10 + 0.8f, TOL);
    EXPECT_NEAR(baseline_of(run(upright, "i")).x, 10 + 0.8f + 9.2f + 0.4f, TOL);
}

TEST(Scripts, ScriptsOnABigOperatorBecomeItsLimits) {
    expect_same_box(lay(R"j(["_",["L","∑",null,null],["g",[["i","i"]]]])j", 20.0f),
                    lay(R"j(["L","∑",["g",[["i","i"]]],null])j", 20.0f));
    // The operator's own limits are not used.
    expect_same_box(lay(R"j(["_",["L","∑",["i","x"],["i","y"]],["i","z"]])j", 20.0f, true),
                    lay(R"j(["L","∑",["i","z"],null])j", 20.0f, true));
    expect_same_box(lay(R"j(["^_",["L","∫",null,null],["n","0"],["n","1"]])j", 20.0f),
                    lay(R"j(["L","∫",["n","0"],["n","1"]])j", 20.0f));
}

}  // namespace
}  // namespace ov::math
