// Text nodes: the family and colour each kind uses, and extents from letter classes.
#include "harness/math_layout_fixture.h"

namespace ov::math {
namespace {

using namespace testing;

// Each text kind picks a font family. Only prose changes size (0.94 times the base) and colour
// (PROSE rather than INK).
TEST(TextRun, KindsChooseFamilySizeAndColour) {
    struct Case {
        const char* name;
        const char* tree;
        FontFamily family;
        float size;
        Rgba colour;
    };
    const Case cases[] = {
        {"identifier", R"j(["i","x"])j", FontFamily::MathItalic, 20.0f, INK},
        {"bold", R"j(["k","v"])j", FontFamily::MathBold, 20.0f, INK},
        {"number", R"j(["n","2"])j", FontFamily::Math, 20.0f, INK},
        {"operator", R"j(["o","="])j", FontFamily::Math, 20.0f, INK},
        {"punctuation", R"j(["p",","])j", FontFamily::Math, 20.0f, INK},
        {"upright", R"j(["r","ln"])j", FontFamily::Math, 20.0f, INK},
        {"prose", R"j(["t","if "])j", FontFamily::Prose, 0.94f * 20.0f, PROSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MathBox box = lay(c.tree, 20.0f);
        ASSERT_EQ(box.items.size(), 1u);
        const TextRun& r = std::get<TextRun>(box.items[0]);
        EXPECT_EQ(r.text->family, c.family);
        EXPECT_FLOAT_EQ(r.text->size, c.size);
        EXPECT_EQ(r.text->colour, c.colour);
        // The glyphs' baseline lies on y = 0.
        EXPECT_FLOAT_EQ(r.pos.x, 0.0f);
        // The run's top-left sits BASELINE em above y = 0. With the fixed metrics' 0.8 em at size
        // 20 that is y = -16.
        EXPECT_FLOAT_EQ(r.pos.y, -FixedMetrics::BASELINE * c.size);
        EXPECT_FLOAT_EQ(box.width, r.text->width);
    }
}

TEST(TextRun, ExtentsFollowLetterClasses) {
    struct Case {
        const char* name;
        const char* tree;
        float ascent, descent;
        bool italic_letter;
    };
    // At size 20, x-height letters and relations have ascent 10.8 (0.54 em), tall letters, digits,
    // capitals and brackets 14.8 (0.74 em). Descenders and brackets reach 4.4 below (0.22 em), all
    // others 0.4 (0.02 em). italic_letter holds only for a single character of the "i" kind: "xy",
    // "f" as "r" and "7" as "n" are false.
    const Case cases[] = {
        {"short letter", R"j(["i","x"])j", 10.8f, 0.4f, true},
        {"two letters", R"j(["i","xy"])j", 10.8f, 4.4f, false},
        {"descender", R"j(["i","y"])j", 10.8f, 4.4f, true},
        {"tall letter", R"j(["r","f"])j", 14.8f, 0.4f, false},
        {"digit", R"j(["n","7"])j", 14.8f, 0.4f, false},
        {"capital", R"j(["i","Q"])j", 14.8f, 0.4f, true},
        {"Greek capital", R"j(["i","Δ"])j", 14.8f, 0.4f, true},
        {"Greek descender", R"j(["i","ρ"])j", 10.8f, 4.4f, true},
        {"relation", R"j(["o","="])j", 10.8f, 0.4f, false},
        {"bracket", R"j(["r","("])j", 14.8f, 4.4f, false},
        {"minus is one character", R"j(["i","−"])j", 10.8f, 0.4f, true},
        {"integral sign", R"j(["r","∫"])j", 14.8f, 4.4f, false},
        {"extra arguments ignored", R"j(["i","x","y"])j", 10.8f, 0.4f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MathBox box = lay(c.tree, 20.0f);
        EXPECT_FLOAT_EQ(box.ascent, c.ascent);
        EXPECT_FLOAT_EQ(box.descent, c.descent);
        EXPECT_EQ(box.italic_letter, c.italic_letter);
    }
}

TEST(TextRun, ProseExtentsFollowItsSmallerSize) {
    const MathBox box = lay(R"j(["t","if "])j", 20.0f);
    // Prose size is 0.94 * 20 = 18.8, so ascent is 0.74 * 18.8 = 13.912, descent 0.376, and three
    // characters advance 28.2.
    EXPECT_FLOAT_EQ(box.ascent, 0.74f * (0.94f * 20.0f));
    EXPECT_FLOAT_EQ(box.descent, 0.02f * (0.94f * 20.0f));
    EXPECT_FLOAT_EQ(box.width, advance(3, 0.94f * 20.0f));
}

TEST(TextRun, EmptyTextSitsAtTheNominalBaseline) {
    // A text kind whose text is missing or not a string is the empty text.
    for (const char* t : {R"j(["i",""])j", R"j(["n",5])j"}) {
        SCOPED_TRACE(t);
        const MathBox box = lay(t, 20.0f);
        EXPECT_FLOAT_EQ(box.width, 0.0f);
        // The empty text takes x-height extents (10.8 and 0.4) yet still yields one run, placed at
        // y = -0.93 * 20 = -18.6.
        EXPECT_FLOAT_EQ(box.ascent, 0.54f * 20.0f);
        EXPECT_FLOAT_EQ(box.descent, 0.02f * 20.0f);
        ASSERT_EQ(box.items.size(), 1u);
        EXPECT_FLOAT_EQ(std::get<TextRun>(box.items[0]).pos.y, -0.93f * 20.0f);
    }
}

TEST(Space, WidthIsEmTimesSize) {
    struct Case {
        const char* tree;
        float width;
    };
    // Width is em times size, so -0.5 gives -10. An em that is not a number gives width 0. No case
    // yields any item.
    const Case cases[] = {
        {R"j(["s",0.17])j", 0.17f * 20.0f},
        {R"j(["s",-0.5])j", -10.0f},
        {R"j(["s",0])j", 0.0f},
        {R"j(["s","wide"])j", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tree);
        const MathBox box = lay(c.tree, 20.0f);
        EXPECT_TRUE(box.items.empty());
        EXPECT_FLOAT_EQ(box.width, c.width);
        EXPECT_FLOAT_EQ(box.ascent, 0.0f);
        EXPECT_FLOAT_EQ(box.descent, 0.0f);
    }
}

TEST(LayoutNode, NonNodesAndUnknownKindsAreEmptyBoxes) {
    // These are a bare number, a string, an empty array, an array whose head is not a string,
    // unknown kinds, a group whose argument is not an array, and null.
    for (const char* t : {R"j(3)j", R"j("x")j", R"j([])j", R"j([5,"x"])j", R"j(["x","y"])j", R"j(["^^",1])j",
                          R"j(["g","x"])j", R"j(null)j"}) {
        SCOPED_TRACE(t);
        const MathBox box = lay(t, 20.0f);
        EXPECT_TRUE(box.items.empty());
        EXPECT_EQ(box.width, 0.0f);
        EXPECT_EQ(box.ascent, 0.0f);
        EXPECT_EQ(box.descent, 0.0f);
    }
}

TEST(PlaceBox, MovesPiecesAndCoversTheChild) {
    MathBox parent;
    parent.width = 7.0f;
    parent.ascent = 3.0f;
    MathBox child;
    child.ascent = 5.0f;
    child.descent = 1.0f;
    child.items.push_back(Rule{{0, -1}, {2, 0}});
    child.items.push_back(Polyline{{{0, 0}, {1, 1}}, 1.5f});
    child.items.push_back(Dot{{1, -1}, 0.5f});
    child.items.push_back(Ring{{2, -2}, 0.7f, 0.3f});
    // Every point moves by (10,-4), e.g. the rule's min (0,-1) becomes (10,-5). The parent's
    // ascent becomes max(3, 5 + 4) = 9. The child's descent 1 - 4 = -3 stays below the parent's 0,
    // so descent stays 0. Radii and line widths stay unchanged.
    place_box(parent, child, 10.0f, -4.0f);
    EXPECT_FLOAT_EQ(parent.ascent, 9.0f);
    EXPECT_FLOAT_EQ(parent.descent, 0.0f);
    EXPECT_FLOAT_EQ(parent.width, 7.0f);  // each layout sets its own width
    const Rule& r = std::get<Rule>(parent.items[0]);
    EXPECT_FLOAT_EQ(r.min.x, 10.0f);
    EXPECT_FLOAT_EQ(r.min.y, -5.0f);
    EXPECT_FLOAT_EQ(r.max.x, 12.0f);
    const Polyline& p = std::get<Polyline>(parent.items[1]);
    EXPECT_FLOAT_EQ(p.points[1].x, 11.0f);
    EXPECT_FLOAT_EQ(p.points[1].y, -3.0f);
    EXPECT_FLOAT_EQ(p.width, 1.5f);
    EXPECT_FLOAT_EQ(std::get<Dot>(parent.items[2]).centre.y, -5.0f);
    EXPECT_FLOAT_EQ(std::get<Dot>(parent.items[2]).radius, 0.5f);
    EXPECT_FLOAT_EQ(std::get<Ring>(parent.items[3]).centre.x, 12.0f);
    EXPECT_FLOAT_EQ(std::get<Ring>(parent.items[3]).width, 0.3f);
}

TEST(PlaceBox, NanExtentLeavesTheParentAsItWas) {
    MathBox parent;
    parent.ascent = 3.0f;
    parent.descent = 2.0f;
    MathBox child;
    child.ascent = std::numeric_limits<float>::quiet_NaN();
    child.descent = std::numeric_limits<float>::quiet_NaN();
    // With NaN child extents, the parent's ascent 3 and descent 2 are expected to stay as they
    // were.
    place_box(parent, child, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(parent.ascent, 3.0f);
    EXPECT_FLOAT_EQ(parent.descent, 2.0f);
}

}  // namespace
}  // namespace ov::math
