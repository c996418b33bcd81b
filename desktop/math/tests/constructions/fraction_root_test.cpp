// Fractions centred on the axis with a rule between the cells; root signs over the radicand.
#include "harness/math_layout_fixture.h"

namespace ov::math {
namespace {

using namespace testing;

TEST(Fraction, TextStyleShrinksTheCellsAroundARuleOnTheAxis) {
    // a over b at 20: cells at 14.2 (a: 7.1 wide, ascent 7.668; b is tall: ascent 10.508).
    const MathBox box = lay(R"j(["f",["i","a"],["i","b"]])j", 20.0f);
    EXPECT_FLOAT_EQ(run(box, "a").text->size, 14.2f);
    const float w = 7.1f + 2 * 2.4f;
    EXPECT_NEAR(box.width, w, TOL);
    // Numerator bottom gap (2) above the rule (1.1 thick on y = -6); denominator top gap below.
    const Point a = baseline_of(run(box, "a"));
    const Point b = baseline_of(run(box, "b"));
    EXPECT_NEAR(a.x, 2.4f, TOL);
    EXPECT_NEAR(a.y + 0.02f * 14.2f, -6.0f - 0.55f - 2.0f, TOL);
    EXPECT_NEAR(b.y - 0.74f * 14.2f, -6.0f + 0.55f + 2.0f, TOL);
    const std::vector<const Rule*> rules = items_of<Rule>(box);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_NEAR(rules[0]->min.x, 1.2f, TOL);
    EXPECT_NEAR(rules[0]->max.x, w - 1.2f, TOL);
    EXPECT_NEAR(rules[0]->min.y, -6.55f, TOL);
    EXPECT_NEAR(rules[0]->max.y, -5.45f, TOL);
    // The rule comes after the cells; the extents are the cells'.
    EXPECT_TRUE(std::holds_alternative<Rule>(box.items.back()));
    EXPECT_NEAR(box.ascent, 7.668f + 6.0f + 0.55f + 2.0f + 0.284f, TOL);
    EXPECT_NEAR(box.descent, -6.0f + 0.55f + 2.0f + 10.508f + 0.284f, TOL);
    EXPECT_FALSE(box.italic_letter);
}

TEST(Fraction, DisplayStyleKeepsTheSizeAndWidensTheGap) {
    const MathBox box = lay(R"j(["f",["i","a"],["i","b"]])j", 20.0f, true);
    EXPECT_FLOAT_EQ(run(box, "a").text->size, 20.0f);
    EXPECT_NEAR(baseline_of(run(box, "a")).y + 0.4f, -6.0f - 0.55f - 3.2f, TOL);
    EXPECT_NEAR(baseline_of(run(box, "b")).y - 14.8f, -6.0f + 0.55f + 3.2f, TOL);
}

TEST(Fraction, RuleThicknessHasAOnePointFloorAndAZeroFlagDropsIt) {
    const MathBox at_ten = lay(R"j(["f",["i","a"],["i","b"]])j", 10.0f);
    const std::vector<const Rule*> small = items_of<Rule>(at_ten);
    ASSERT_EQ(small.size(), 1u);
    EXPECT_NEAR(small[0]->max.y - small[0]->min.y, 1.0f, TOL);

    struct Case {
        const char* tree;
        bool rule;
    };
    const Case cases[] = {
        {R"j(["f",["i","a"],["i","b"],0])j", false},   {R"j(["f",["i","a"],["i","b"],-0])j", false},
        {R"j(["f",["i","a"],["i","b"],0.0])j", true},  {R"j(["f",["i","a"],["i","b"],1])j", true},
        {R"j(["f",["i","a"],["i","b"],"no"])j", true}, {R"j(["f",["i","a"],["i","b"],null])j", true},
    };
    const MathBox with_rule = lay(R"j(["f",["i","a"],["i","b"]])j", 20.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tree);
        const MathBox box = lay(c.tree, 20.0f);
        EXPECT_EQ(items_of<Rule>(box).size(), c.rule ? 1u : 0u);
        // The cells stay where they are with or without the rule.
        EXPECT_FLOAT_EQ(run(box, "a").pos.y, run(with_rule, "a").pos.y);
        EXPECT_FLOAT_EQ(run(box, "b").pos.y, run(with_rule, "b").pos.y);
        EXPECT_FLOAT_EQ(box.ascent, with_rule.ascent);
    }
}

TEST(Root, SignBarAndRadicand) {
    // The radicand 2 at 20: 10 wide, ascent 14.8, descent 0.4.
    const MathBox box = lay(R"j(["q",["n","2"]])j", 20.0f);
    const std::vector<const Polyline*> signs = items_of<Polyline>(box);
    ASSERT_EQ(signs.size(), 1u);
    const Polyline& sign = *signs[0];
    EXPECT_NEAR(sign.width, 1.2f, TOL);
    const float h = 14.8f + 3.2f, v = 12.4f;
    const Point expected[] = {{0, -0.3f * h}, {0.18f * v, -0.4f * h}, {0.48f * v, 0.4f + 0.8f},
                              {v, -h}, {v + 10 + 2, -h}};
    ASSERT_EQ(sign.points.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(sign.points[i].x, expected[i].x, TOL) << i;
        EXPECT_NEAR(sign.points[i].y, expected[i].y, TOL) << i;
    }
    EXPECT_NEAR(run(box, "2").pos.x, v + 1.0f, TOL);
    EXPECT_NEAR(box.width, 12.4f + 10.0f + 3.2f, TOL);
    EXPECT_NEAR(box.ascent, h + 1.2f, TOL);
    EXPECT_NEAR(box.descent, 1.2f, TOL);
    // The sign is drawn before the radicand, which lies over it.
    EXPECT_TRUE(std::holds_alternative<Polyline>(box.items[0]));

    EXPECT_NEAR(items_of<Polyline>(lay(R"j(["q",["n","2"]])j", 16.0f))[0]->width, 1.0f, TOL);
}

TEST(Root, IndexInTheScriptOfTheScriptStyle) {
    // Index size max(0.71 * 14.2, 10) = 10.082; the sign moves right only for a wide index.
    const float is = 0.71f * 14.2f;
    const float v = 12.4f;
    struct Case {
        const char* name;
        const char* tree;
        float x0;
    };
    const Case cases[] = {
        {"two digits", R"j(["q",["i","x"],["n","10"]])j", 2 * 0.5f * is - 0.35f * v},
        {"one digit", R"j(["q",["i","x"],["n","3"]])j", 0.5f * is - 0.35f * v},
        {"narrow index", R"j(["q",["i","x"],["g",[["s",0.1]]]])j", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MathBox box = lay(c.tree, 20.0f);
        const Polyline& sign = *items_of<Polyline>(box)[0];
        EXPECT_NEAR(sign.points[0].x, c.x0, TOL);
        EXPECT_NEAR(run(box, "x").pos.x, c.x0 + v + 1.0f, TOL);
        EXPECT_NEAR(box.width, c.x0 + v + 10.0f + 3.2f, TOL);
    }
    // The index's bottom lies 0.15 H + 0.1 em above the baseline (H = 10.8 + 3.2 for x).
    const MathBox box = lay(R"j(["q",["i","x"],["n","3"]])j", 20.0f);
    const TextRun& index = run(box, "3");
    EXPECT_FLOAT_EQ(index.text->size, is);
    EXPECT_NEAR(baseline_of(index).y + 0.02f * is, -(0.15f * 14.0f + 2.0f), TOL);
    EXPECT_NEAR(index.pos.x, 0.0f, TOL);
    EXPECT_TRUE(std::holds_alternative<TextRun>(box.items[0]));  // index, sign, radicand
}

}  // namespace
}  // namespace ov::math
