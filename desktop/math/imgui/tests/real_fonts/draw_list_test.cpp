// Painting a laid-out formula into an ImGui draw list: every piece lands inside the box placed at
// its origin, rules keep their exact corners, and texts use the font they were measured with.
#include <gtest/gtest.h>

#include "json/json_read.h"
#include "math/math_layout.h"
#include "math_imgui/draw_list_painter.h"
#include "math_imgui/windowless_context.h"

namespace ov::math {
namespace {

// Built once on first use and never deleted. All tests in the binary share one context and its
// atlas, and the destructor never runs.
WindowlessContext& context() {
    static WindowlessContext* c = new WindowlessContext;
    return *c;
}

struct Painted {
    MathBox box;
    std::vector<ImDrawVert> vertices;
};

// Lays out the tree at size 21 in display style with the same measurer the painter draws from. It
// then paints the tree in a fresh frame and gathers the vertices of every draw list that frame
// produced. value() is taken unchecked because the trees here are literals.
Painted paint(const char* tree, Point origin) {
    const MathContext ctx{context().fonts(), {240, 240, 240, 255}, {240, 240, 240, 255}};
    Painted out{layout_node(ctx, read_json(tree).value(), {21.0f, 21.0f, true}), {}};
    ImDrawList& list = context().begin_frame();
    DrawListPainter painter(list);
    paint_math(painter, origin, out.box.items, {240, 240, 240, 255});
    const ImDrawData& data = context().end_frame();
    // Only this frame's lists are gathered, since end_frame returns the draw data of the frame it
    // just rendered.
    for (const ImDrawList* list : data.CmdLists) {
        const ImDrawList& cmds = *list;
        out.vertices.insert(out.vertices.end(), cmds.VtxBuffer.begin(), cmds.VtxBuffer.end());
    }
    return out;
}

TEST(DrawListPainter, PiecesLandInsideTheBoxAtItsOrigin) {
    ASSERT_TRUE(context().ok()) << context().error();
    const char* tree =
        R"j(["g",[["i","x"],["o","="],["f",["q",["i","a"],["n","3"]],["n","2"]],["a","dot",["i","m"]],["d","(",")",["f",["i","u"],["i","v"]]]]])j";
    const Point origin{100, 200};
    const Painted p = paint(tree, origin);
    ASSERT_FALSE(p.vertices.empty());
    // Anti-aliased strokes reach about a pixel past their line; glyph quads may overhang a little.
    const float slack = 2.0f;
    for (const ImDrawVert& v : p.vertices) {
        EXPECT_GE(v.pos.x, origin.x - slack);
        // Box extents are relative to the baseline at the origin: x runs over the width, and y
        // runs from ascent above to descent below, with y growing downward.
        EXPECT_LE(v.pos.x, origin.x + p.box.width + slack);
        EXPECT_GE(v.pos.y, origin.y - p.box.ascent - slack);
        EXPECT_LE(v.pos.y, origin.y + p.box.descent + slack);
    }
}

TEST(DrawListPainter, ARuleKeepsItsCornersAndColour) {
    ASSERT_TRUE(context().ok()) << context().error();
    const Painted p = paint(R"j(["f",["i","a"],["i","b"]])j", {50, 60});
    // Keeps the last Rule among the box's items; the tree must yield at least one.
    const Rule* rule = nullptr;
    for (const MathItem& item : p.box.items)
        if (const Rule* r = std::get_if<Rule>(&item)) rule = r;
    ASSERT_NE(rule, nullptr);
    const auto has_vertex = [&](float x, float y) {
        for (const ImDrawVert& v : p.vertices)
            if (v.pos.x == x && v.pos.y == y && v.col == IM_COL32(240, 240, 240, 255)) return true;
        return false;
    };
    // Rule corners are relative to the painting origin, here (50, 60).
    EXPECT_TRUE(has_vertex(50 + rule->min.x, 60 + rule->min.y));
    EXPECT_TRUE(has_vertex(50 + rule->max.x, 60 + rule->max.y));
}

TEST(DrawListPainter, TextsAndStrokesShiftWithTheOrigin) {
    ASSERT_TRUE(context().ok()) << context().error();
    const char* tree = R"j(["q",["g",[["i","x"],["o","+"],["n","1"]]]])j";
    const Painted a = paint(tree, {10, 40});
    const Painted b = paint(tree, {110, 90});
    // The same tree painted twice yields vertices in the same order, so they pair by index. Each
    // pair must differ by exactly the origin shift of (100, 50).
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    for (std::size_t i = 0; i < a.vertices.size(); ++i) {
        EXPECT_NEAR(b.vertices[i].pos.x - a.vertices[i].pos.x, 100.0f, 1e-3f);
        EXPECT_NEAR(b.vertices[i].pos.y - a.vertices[i].pos.y, 50.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace ov::math
