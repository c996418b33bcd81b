// Delimiters: font glyphs around a body of line height, drawn strokes around taller ones.
#include "harness/math_layout_fixture.h"

namespace ov::math {
namespace {

using namespace testing;

// Builds an itemless box with the given extents, so layout_delimited can be fed an exact body
// height.
MathBox body_box(float ascent, float descent, float width) {
    MathBox b;
    b.ascent = ascent;
    b.descent = descent;
    b.width = width;
    return b;
}

// The italic x at 20 is short enough for glyph parentheses: each is 10 wide with 0.8 of space, so
// x starts at 10.8, the closer at 21.6 and the total is 31.6.
TEST(Delimited, ALineHighBodyKeepsTheGlyphs) {
    const MathBox box = lay(R"j(["d","(",")",["i","x"]])j", 20.0f);
    ASSERT_EQ(run_texts(box), (std::vector<std::string>{"(", "x", ")"}));
    EXPECT_NEAR(run(box, "x").pos.x, 10.8f, TOL);
    EXPECT_NEAR(run(box, ")").pos.x, 21.6f, TOL);
    EXPECT_NEAR(box.width, 31.6f, TOL);
    EXPECT_TRUE(items_of<Polyline>(box).empty());
    EXPECT_FALSE(box.italic_letter);
}

TEST(Delimited, ParenthesesAroundAFractionAreDrawn) {
    // a over b in display style at 20: ascent 20.95, descent 12.95, width 14.8.
    const MathBox box = lay(R"j(["d","(",")",["f",["i","a"],["i","b"]]])j", 20.0f, true);
    const std::vector<const Polyline*> arcs = items_of<Polyline>(box);
    ASSERT_EQ(arcs.size(), 2u);
    const float w = 9.0f, top = 20.95f + 1.6f, bottom = 12.95f + 1.6f;
    for (const Polyline* arc : arcs) {
        EXPECT_NEAR(arc->width, 1.5f, TOL);
        ASSERT_EQ(arc->points.size(), 17u);
        EXPECT_NEAR(arc->points.front().y, -top, TOL);
        EXPECT_NEAR(arc->points.back().y, bottom, TOL);
    }
    EXPECT_NEAR(arcs[0]->points[0].x, 0.7f * w, TOL);
    EXPECT_NEAR(arcs[0]->points[8].x, 0.25f * w, TOL);  // the bulge, to the left
    // The closer starts after the opener, its gap, the 14.8 body and the second gap, 9 + 2 + 14.8
    // + 2, and its tip then lies 0.3 w in.
    EXPECT_NEAR(arcs[1]->points[0].x, 14.8f + 4 + w + 0.3f * w, TOL);
    EXPECT_NEAR(arcs[1]->points[8].x, 14.8f + 4 + w + 0.75f * w, TOL);
    EXPECT_NEAR(run(box, "a").pos.x, w + 2 + 2.4f, TOL);
    EXPECT_NEAR(box.width, w + 2 + 14.8f + 2 + w, TOL);
    EXPECT_NEAR(box.ascent, top, TOL);
    EXPECT_NEAR(box.descent, bottom, TOL);
    // Items: left, body, right.
    EXPECT_TRUE(std::holds_alternative<Polyline>(box.items.front()));
    EXPECT_TRUE(std::holds_alternative<Polyline>(box.items.back()));
}

// A body of 20 + 3 = 23, exactly 1.15 em at 20, keeps the glyphs (10 + 0.8 each side); a
// thousandth more switches to drawn strokes 9 wide with gaps of 2.
TEST(Delimited, StretchesOnlyAboveOneAndAFifteenthEm) {
    struct Case {
        const char* name;
        float ascent, descent;
        bool drawn;
    };
    const Case cases[] = {
        {"exactly 1.15 em", 20.0f, 3.0f, false},
        {"a hair more", 20.0f, 3.001f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MathBox box =
            layout_delimited(fixed_fonts(), INK, "[", "]", body_box(c.ascent, c.descent, 5), 20);
        EXPECT_EQ(items_of<Polyline>(box).size(), c.drawn ? 2u : 0u);
        EXPECT_NEAR(box.width, c.drawn ? 9 + 2 + 5 + 2 + 9 : 10 + 0.8f + 5 + 0.8f + 10, TOL);
    }
}

// An empty left side keeps the gap of 2 beside its blank, and the right parenthesis is still drawn
// around the 40-high body.
TEST(Delimited, EmptySidesAndUndrawnDelimiters) {
    const MathBox open_right =
        layout_delimited(fixed_fonts(), INK, "", ")", body_box(30, 10, 5), 20);
    const Polyline& right = *items_of<Polyline>(open_right).at(0);
    EXPECT_NEAR(right.points[0].x, 1 + 2 + 5 + 2 + 0.3f * 9, TOL);  // a 0.05 em blank on the left
    EXPECT_NEAR(open_right.width, 1 + 2 + 5 + 2 + 9, TOL);

    // Slashes are never stretched, even around a tall body.
    const MathBox slashes = layout_delimited(fixed_fonts(), INK, "/", "/", body_box(30, 10, 5), 20);
    // Slashes stay glyphs at size 20, yet around the tall body they take the drawn delimiters' gap
    // of 2 instead of 0.8.
    ASSERT_EQ(run_texts(slashes), (std::vector<std::string>{"/", "/"}));
    EXPECT_FLOAT_EQ(run(slashes, "/").text->size, 20.0f);
    EXPECT_NEAR(slashes.width, 10 + 2 + 5 + 2 + 10, TOL);
}

// stretchy_delimiter gets ascent 20, descent 10 and size 20 here: each shape is one polyline in a
// 9-wide box from y −20 to 10, its x given as fractions of w; the angle brackets point at the
// middle height −5.
TEST(StretchyDelimiter, ShapesOfTheDrawnDelimiters) {
    const float w = 9.0f;
    struct Case {
        const char* delimiter;
        std::vector<Point> points;
    };
    const Case cases[] = {
        {"[", {{0.8f * w, -20}, {0.35f * w, -20}, {0.35f * w, 10}, {0.8f * w, 10}}},
        {"]", {{0.2f * w, -20}, {0.65f * w, -20}, {0.65f * w, 10}, {0.2f * w, 10}}},
        {"⌈", {{0.8f * w, -20}, {0.35f * w, -20}, {0.35f * w, 10}}},
        {"⌉", {{0.2f * w, -20}, {0.65f * w, -20}, {0.65f * w, 10}}},
        {"⌊", {{0.35f * w, -20}, {0.35f * w, 10}, {0.8f * w, 10}}},
        {"⌋", {{0.65f * w, -20}, {0.65f * w, 10}, {0.2f * w, 10}}},
        {"|", {{0.5f * w, -20}, {0.5f * w, 10}}},
        {"⟨", {{0.8f * w, -20}, {0.25f * w, -5}, {0.8f * w, 10}}},
        {"⟩", {{0.2f * w, -20}, {0.75f * w, -5}, {0.2f * w, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delimiter);
        const MathBox box = stretchy_delimiter(fixed_fonts(), INK, c.delimiter, 20, 10, 20);
        EXPECT_NEAR(box.width, w, TOL);
        EXPECT_NEAR(box.ascent, 20.0f, TOL);
        EXPECT_NEAR(box.descent, 10.0f, TOL);
        ASSERT_EQ(box.items.size(), 1u);
        const Polyline& p = std::get<Polyline>(box.items[0]);
        EXPECT_NEAR(p.width, 1.5f, TOL);
        ASSERT_EQ(p.points.size(), c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_NEAR(p.points[i].x, c.points[i].x, TOL) << i;
            EXPECT_NEAR(p.points[i].y, c.points[i].y, TOL) << i;
        }
    }
    // The double bar is two strokes, the second at 0.65 w.
    const MathBox bars = stretchy_delimiter(fixed_fonts(), INK, "‖", 20, 10, 20);
    ASSERT_EQ(items_of<Polyline>(bars).size(), 2u);
    EXPECT_NEAR(items_of<Polyline>(bars)[1]->points[0].x, 0.65f * w, TOL);

    // Another text is set as a glyph; at size 10 the stroke is the floor 1.3.
    EXPECT_EQ(run_texts(stretchy_delimiter(fixed_fonts(), INK, ".", 20, 10, 20)),
              std::vector<std::string>{"."});
    const MathBox small = stretchy_delimiter(fixed_fonts(), INK, "(", 20, 10, 10);
    EXPECT_NEAR(std::get<Polyline>(small.items[0]).width, 1.3f, TOL);
}

// A brace over 24 + 24 gets 49 points, one per unit of height; the opening brace runs from tips at
// 0.82 w to the cusp at 0.08 w on the middle point, passing 0.45 w on the straight part, and the
// closing brace mirrors it as 1 minus those fractions.
TEST(StretchyDelimiter, BracesHaveTipsAndACusp) {
    const float w = 9.0f;
    const MathBox open = stretchy_delimiter(fixed_fonts(), INK, "{", 24, 24, 20);
    const Polyline& p = std::get<Polyline>(open.items.at(0));
    ASSERT_EQ(p.points.size(), 49u);
    for (int i = 0; i < 49; ++i) EXPECT_NEAR(p.points[i].y, -24.0f + static_cast<float>(i), TOL);
    EXPECT_NEAR(p.points.front().x, 0.82f * w, TOL);
    EXPECT_NEAR(p.points.back().x, 0.82f * w, TOL);
    EXPECT_NEAR(p.points[24].x, 0.08f * w, TOL);
    EXPECT_NEAR(p.points[12].x, 0.45f * w, TOL);  // the straight part

    const MathBox close = stretchy_delimiter(fixed_fonts(), INK, "}", 24, 24, 20);
    const Polyline& q = std::get<Polyline>(close.items.at(0));
    EXPECT_NEAR(q.points.front().x, 0.18f * w, TOL);
    EXPECT_NEAR(q.points[24].x, 0.92f * w, TOL);
}

// With top −10, bottom 30 and width 8, the opening arc starts at 0.7 × 8 = 5.6 and bulges to 2 at
// y 10, the midpoint; the closing one bulges to 6 and ends at 2.4.
TEST(ParenArc, SeventeenPointsBulgingOutwards) {
    const std::vector<Point> open = paren_arc_points(-10, 30, 8, false);
    const std::vector<Point> close = paren_arc_points(-10, 30, 8, true);
    ASSERT_EQ(open.size(), 17u);
    ASSERT_EQ(close.size(), 17u);
    EXPECT_NEAR(open[0].x, 5.6f, TOL);
    EXPECT_NEAR(open[8].x, 2.0f, TOL);
    EXPECT_NEAR(open[8].y, 10.0f, TOL);
    EXPECT_NEAR(open[16].y, 30.0f, TOL);
    EXPECT_NEAR(close[8].x, 6.0f, TOL);
    EXPECT_NEAR(close[16].x, 2.4f, TOL);
}

}  // namespace
}  // namespace ov::math
