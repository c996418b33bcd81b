// Accents over a base: their pieces, the lean over an italic letter and the half-width limits.
#include <cmath>
#include <numbers>

#include "harness/math_layout_fixture.h"

namespace ov::math {
namespace {

using namespace testing;

// The dot's centre x is half the base width, 5, plus 1.6 (0.08 of size 20) only when the base node
// is itself an italic letter; wrapping the same italic m in a group or setting it upright removes
// the lean.
TEST(Accent, DotLeansOverAnItalicLetterOnly) {
    // m at 20: 10 wide, ascent 10.8, so h = 12.8.
    struct Case {
        const char* name;
        const char* tree;
        float cx;
    };
    const Case cases[] = {
        {"italic letter", R"j(["a","dot",["i","m"]])j", 5.0f + 1.6f},
        {"group", R"j(["a","dot",["g",[["i","m"]]]])j", 5.0f},
        {"upright", R"j(["a","dot",["r","m"]])j", 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MathBox box = lay(c.tree, 20.0f);
        ASSERT_EQ(box.items.size(), 2u);
        const Dot& dot = std::get<Dot>(box.items[1]);  // after the base
        EXPECT_NEAR(dot.centre.x, c.cx, TOL);
        // The dot sits 1.2 above the base's top h with radius 1.1, so the box ascent grows to h +
        // 4.4 while the width and the base's 0.4 descent stay as they were.
        EXPECT_NEAR(dot.centre.y, -12.8f - 1.2f, TOL);
        EXPECT_NEAR(dot.radius, 1.1f, TOL);
        EXPECT_NEAR(box.ascent, 12.8f + 4.4f, TOL);
        EXPECT_NEAR(box.descent, 0.4f, TOL);
        EXPECT_NEAR(box.width, 10.0f, TOL);
        EXPECT_FALSE(box.italic_letter);
    }
}

TEST(Accent, EachNameDrawsItsPieces) {
    // Over the upright m at 20: cx 5, hw 4.5, h 12.8, stroke 1.
    const float cx = 5, hw = 4.5f, h = 12.8f;
    const MathBox hat = lay(R"j(["a","hat",["r","m"]])j", 20.0f);
    const Polyline& roof = std::get<Polyline>(hat.items[1]);
    ASSERT_EQ(roof.points.size(), 3u);
    EXPECT_NEAR(roof.points[0].x, cx - hw, TOL);
    EXPECT_NEAR(roof.points[1].y, -h - 3.2f, TOL);
    EXPECT_NEAR(roof.points[2].x, cx + hw, TOL);
    EXPECT_NEAR(roof.width, 1.0f, TOL);

    const MathBox barred = lay(R"j(["a","bar",["r","m"]])j", 20.0f);
    const Rule& bar = std::get<Rule>(barred.items[1]);
    EXPECT_NEAR(bar.min.x, cx - hw, TOL);
    EXPECT_NEAR(bar.min.y, -h - 1.0f, TOL);
    EXPECT_NEAR(bar.max.y, -h, TOL);

    const MathBox vec = lay(R"j(["a","vec",["r","m"]])j", 20.0f);
    ASSERT_EQ(vec.items.size(), 3u);
    const Polyline& head = std::get<Polyline>(vec.items[2]);
    EXPECT_NEAR(head.points[1].x, cx + hw, TOL);
    EXPECT_NEAR(head.points[1].y, -h - 1.6f, TOL);
    EXPECT_NEAR(head.points[0].x, cx + hw - 2.4f, TOL);

    const MathBox ddot = lay(R"j(["a","ddot",["r","m"]])j", 20.0f);
    const std::vector<const Dot*> dots = items_of<Dot>(ddot);
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_NEAR(dots[0]->centre.x, cx - 2.4f, TOL);
    EXPECT_NEAR(dots[1]->centre.x, cx + 2.4f, TOL);

    const MathBox ringed = lay(R"j(["a","ring",["r","m"]])j", 20.0f);
    const Ring& ring = std::get<Ring>(ringed.items[1]);
    EXPECT_NEAR(ring.centre.y, -h - 1.8f, TOL);
    EXPECT_NEAR(ring.radius, 1.6f, TOL);
    EXPECT_NEAR(ring.width, 0.8f, TOL);
}

// Names outside the known set, including the empty string, a differently cased "Hat" and the
// number 7, fall back to a 13-point wave spanning cx ± hw (0.5 to 9.5), centred 1.6 above h with
// amplitude 1.2, rising at point 3 and falling at point 9.
TEST(Accent, UnknownNamesDrawARisingWave) {
    for (const char* t : {R"j(["a","tilde",["r","m"]])j", R"j(["a","",["r","m"]])j",
                          R"j(["a","Hat",["r","m"]])j", R"j(["a",7,["r","m"]])j"}) {
        SCOPED_TRACE(t);
        const MathBox box = lay(t, 20.0f);
        ASSERT_EQ(box.items.size(), 2u);
        const Polyline& wave = std::get<Polyline>(box.items[1]);
        ASSERT_EQ(wave.points.size(), 13u);
        EXPECT_NEAR(wave.points[0].x, 0.5f, TOL);
        EXPECT_NEAR(wave.points[12].x, 9.5f, TOL);
        EXPECT_NEAR(wave.points[0].y, -12.8f - 1.6f, TOL);
        EXPECT_NEAR(wave.points[3].y, -12.8f - 1.6f - 1.2f, TOL);  // the crest comes first
        EXPECT_NEAR(wave.points[9].y, -12.8f - 1.6f + 1.2f, TOL);
    }
}

// The hat's half width is clamped: a 20-letter base 200 wide is capped at 40, two em at size 20,
// and a group holding only a small space is raised to 3.6.
TEST(Accent, HalfWidthStaysBetweenAFifthAndTwoEm) {
    struct Case {
        const char* name;
        const char* tree;
        float hw;
    };
    const Case cases[] = {
        {"wide base", R"j(["a","hat",["r","abcdefghijklmnopqrst"]])j", 40.0f},
        {"narrow base", R"j(["a","hat",["g",[["s",0.1]]]])j", 3.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MathBox box = lay(c.tree, 20.0f);
        const Polyline& roof = *items_of<Polyline>(box).back();
        EXPECT_NEAR(roof.points[2].x - roof.points[1].x, c.hw, TOL);
    }
}

}  // namespace
}  // namespace ov::math
