// Groups: members on one baseline, spaced by operator class, punctuation and function words.
#include "harness/math_layout_fixture.h"

namespace ov::math {
namespace {

using namespace testing;

// The left edge of each text run in item order. Spaces produce no run, so they only show up as
// gaps between the xs.
std::vector<float> run_xs(const MathBox& box) {
    std::vector<float> xs;
    for (const TextRun* r : items_of<TextRun>(box)) xs.push_back(r->pos.x);
    return xs;
}

// Checks positions and the box width to 1e-4, since the spacings are float products like 0.22 *
// 20.
void expect_xs(const MathBox& box, const std::vector<float>& xs, float width) {
    const std::vector<float> got = run_xs(box);
    ASSERT_EQ(got.size(), xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(got[i], xs[i], 1e-4) << "run " << i;
    EXPECT_NEAR(box.width, width, 1e-4);
}

// At size 20 every character advances 10; a binary operator gets 4.4 on each side, a relation or
// named operator 5.6, punctuation 3.4 after it and a function word 4 beside an atom.
TEST(Group, OperatorAndWordSpacingAtTopLevel) {
    // One row per group: the member list as JSON, the expected run xs and the total width.
    struct Case {
        const char* name;
        const char* items;
        std::vector<float> xs;
        float width;
    };
    // Trace for "a − b": a spans 0..10, then 4.4 puts − at 14.4, − ends at 24.4, and another 4.4
    // puts b at 28.8, giving width 38.8. An empty operator text gets relation spacing: 10 + 5.6
    // puts it at 15.6, it adds 0 width, and 5.6 more puts b at 21.2. A word gets 4 beside atoms
    // but none before "(" and none after the last member.
    const Case cases[] = {
        {"a − b", R"j([["i","a"],["o","−"],["i","b"]])j", {0, 14.4f, 28.8f}, 38.8f},
        {"− b at the start is unary", R"j([["o","−"],["i","b"]])j", {0, 10}, 20},
        {"− after = is unary", R"j([["i","x"],["o","="],["o","−"],["i","b"]])j",
         {0, 15.6f, 31.2f, 41.2f}, 51.2f},
        {"+ after ( is unary", R"j([["r","("],["o","+"],["i","a"]])j", {0, 10, 20}, 30},
        {"+ after ) is binary", R"j([["r",")"],["o","+"],["i","a"]])j", {0, 14.4f, 28.8f}, 38.8f},
        {"− after punctuation is unary", R"j([["p",","],["o","−"],["i","b"]])j", {0, 13.4f, 23.4f},
         33.4f},
        {"− after a space is unary", R"j([["s",1],["o","−"],["i","b"]])j", {20, 30}, 40},
        {"= gets its space at the start too", R"j([["o","="],["i","a"]])j", {5.6f, 21.2f}, 31.2f},
        {"named operator", R"j([["i","a"],["o","mod"],["i","b"]])j", {0, 15.6f, 51.2f}, 61.2f},
        {"empty operator text", R"j([["i","a"],["o",""],["i","b"]])j", {0, 15.6f, 21.2f}, 31.2f},
        {"ln x", R"j([["r","ln"],["i","x"]])j", {0, 24}, 34},
        {"ln (", R"j([["r","ln"],["r","("]])j", {0, 20}, 30},
        {"2 ln x", R"j([["n","2"],["r","ln"],["i","x"]])j", {0, 14, 38}, 48},
        {"word before a group", R"j([["r","exp"],["g",[["i","x"]]]])j", {0, 34}, 44},
        {"word last", R"j([["i","x"],["r","km"]])j", {0, 14}, 34},
        {"(point) is no word", R"j([["r","(point)"],["i","x"]])j", {0, 70}, 80},
        {"punctuation twice", R"j([["i","a"],["p",","],["p",","],["i","b"]])j",
         {0, 10, 23.4f, 36.8f}, 46.8f},
        {"a non-node member adds nothing", R"j([["i","a"],3,["o","−"],["i","b"]])j",
         {0, 14.4f, 28.8f}, 38.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The {20, 20, false} argument lays out at size 20 with base size 20, not in display
        // style.
        expect_xs(layout_group(fixed_context(), tree(c.items).as_array(), {20, 20, false}), c.xs,
                  c.width);
    }
}

// At script size s = 14.2 each character advances 7.1. Binary spacing is 0.22 * 14.2 * 0.6 =
// 1.8744 and relation spacing 0.28 * 14.2 * 0.6 = 2.3856. In display style the 0.6 factor drops,
// giving 3.124 and 3.976.
TEST(Group, SpacingShrinksInsideScriptsUnlessDisplay) {
    const JsonValue items = tree(R"j([["i","a"],["o","−"],["i","b"],["o","="],["i","c"]])j");
    const float s = 0.71f * 20.0f;
    const float adv = advance(1, s);
    {
        SCOPED_TRACE("script size");
        const float bin = 0.22f * s * 0.6f, rel = 0.28f * s * 0.6f;
        expect_xs(layout_group(fixed_context(), items.as_array(), {s, 20, false}),
                  {0, adv + bin, 2 * adv + 2 * bin, 3 * adv + 2 * bin + rel,
                   4 * adv + 2 * bin + 2 * rel},
                  5 * adv + 2 * bin + 2 * rel);
    }
    {
        SCOPED_TRACE("display style keeps full spacing");
        const float bin = 0.22f * s, rel = 0.28f * s;
        expect_xs(layout_group(fixed_context(), items.as_array(), {s, 20, true}),
                  {0, adv + bin, 2 * adv + 2 * bin, 3 * adv + 2 * bin + rel,
                   4 * adv + 2 * bin + 2 * rel},
                  5 * adv + 2 * bin + 2 * rel);
    }
}

TEST(Group, ExtentsCoverTheMembersAndAreNeverNegative) {
    const MathBox box = lay(R"j(["g",[["i","x"],["r","("],["i","Q"]]])j", 20.0f);
    // The group's extents are the maxima of its members: 14.8 comes from "(" and Q (tall), and 4.4
    // from the descent of "(".
    EXPECT_FLOAT_EQ(box.ascent, 14.8f);
    EXPECT_FLOAT_EQ(box.descent, 4.4f);
    EXPECT_FALSE(box.italic_letter);
    // A single letter in a group is no longer an italic letter.
    EXPECT_FALSE(lay(R"j(["g",[["i","x"]]])j", 20.0f).italic_letter);

    // A space adds width but no ink, so a group holding only a space has width 20 and zero
    // extents.
    const MathBox space_only = lay(R"j(["g",[["s",1]]])j", 20.0f);
    EXPECT_FLOAT_EQ(space_only.width, 20.0f);
    EXPECT_FLOAT_EQ(space_only.ascent, 0.0f);
    EXPECT_FLOAT_EQ(space_only.descent, 0.0f);

    const MathBox empty = lay(R"j(["g",[]])j", 20.0f);
    EXPECT_TRUE(empty.items.empty());
    EXPECT_FLOAT_EQ(empty.width, 0.0f);
}

TEST(Group, NegativeSpacePullsTheNextMemberLeft) {
    // a ends at 10, the -0.5 em space is -10 at size 20, so b starts at 0 and the width is b's
    // end, 10.
    expect_xs(lay(R"j(["g",[["i","a"],["s",-0.5],["i","b"]]])j", 20.0f), {0, 0}, 10);
}

}  // namespace
}  // namespace ov::math
