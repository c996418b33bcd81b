// A capability's formula and its conditions: typeset when the math tree passes the shape check
// (fitted into the box by formula_lines), else shown as their plain text.
#include <imgui_internal.h>

#include <algorithm>

#include "catalogue/catalogue_records.h"
#include "catalogue/math_tree.h"
#include "json/json_write.h"
#include "math/math_layout.h"
#include "math/paint_math.h"
#include "math_imgui/draw_list_painter.h"
#include "window/formula_lines.h"
#include "window/frame.h"

namespace ov::window {
namespace {

// Dear ImGui's packed colour keeps red in the lowest byte and alpha in the highest, so the bytes
// are split out from the bottom up.
math::Rgba rgba_of(ImU32 c) {
    return {static_cast<std::uint8_t>(c & 0xff), static_cast<std::uint8_t>((c >> 8) & 0xff),
            static_cast<std::uint8_t>((c >> 16) & 0xff),
            static_cast<std::uint8_t>((c >> 24) & 0xff)};
}

// Takes room for the box, at most `max_width` wide, and paints it clipped to that room.
void paint_box(const math::MathBox& box, float max_width, float pad, ImU32 colour) {
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    // The width is capped at max_width, and the height is the box's ascent plus descent with pad
    // above and below: ascent 14, descent 5 and pad 2 give 23.
    const ImRect rect(pos, ImVec2(pos.x + std::min(box.width, max_width),
                                  pos.y + box.ascent + box.descent + 2.0f * pad));
    ImGui::ItemSize(rect.GetSize());
    // ItemSize has already taken the room, so a box that ItemAdd rejects (clipped out of view)
    // still keeps the layout below it in place; it is just not painted.
    if (!ImGui::ItemAdd(rect, 0)) return;
    ImDrawList* list = ImGui::GetWindowDrawList();
    // The clip is widened by 2 pixels on every side so glyph edges that reach just past the
    // measured box are not cut off. The true argument intersects it with the current clip.
    list->PushClipRect(ImVec2(rect.Min.x - 2, rect.Min.y - 2),
                       ImVec2(rect.Max.x + 2, rect.Max.y + 2), true);
    math::DrawListPainter painter(*list);
    // The baseline sits pad plus ascent below the top of the room.
    math::paint_math(painter, {rect.Min.x, rect.Min.y + pad + box.ascent}, box.items,
                     rgba_of(colour));
    list->PopClipRect();
}

}  // namespace

// Typesets only when there is a math tree, a measurer to lay it out with, and a tree that passes
// the shape check. Otherwise it falls back to the plain equation runs.
void draw_math_tree(Frame& frame, const CapData& data) {
    const float available = ImGui::GetContentRegionAvail().x;
    const WindowFonts& fonts = frame.fonts();
    const math::Rgba ink = rgba_of(frame.palette.ink);
    if (data.math && fonts.measurer && check_math_tree(*data.math).ok()) {
        const math::MathContext ctx{*fonts.measurer, ink, ink};
        auto measure = [&](const JsonValue& tree, float size) {
            return math::layout_node(ctx, tree, {size, size, true}).width;
        };
        // This uses the same floor fit_formula applies to `available`, so a line shrunk to fit w
        // is not clipped tighter than it was fitted.
        const float w = std::max(available, kSmallestFitWidth);
        for (const FormulaLine& line : fit_formula(*data.math, available, measure))
            paint_box(math::layout_node(ctx, line.tree, {line.size, line.size, true}), w, 2.0f,
                      frame.palette.ink);
        return;
    }
    std::vector<ui::TextRun> runs;
    // Style 1 runs sit top-aligned at 13.2, style 2 runs bottom-aligned at 13.2, and every other
    // style is centred at 20, all wrapped together at the available width.
    for (const EqRun& eq : data.eq) {
        if (eq.style == 1)
            runs.push_back(frame.run(eq.text, {Family::Proportional, 13.2f}, frame.palette.ink,
                                     ui::Align::Top));
        else if (eq.style == 2)
            runs.push_back(frame.run(eq.text, {Family::Proportional, 13.2f}, frame.palette.ink,
                                     ui::Align::Bottom));
        else
            runs.push_back(frame.run(eq.text, {Family::Proportional, 20.0f}, frame.palette.ink,
                                     ui::Align::Centre));
    }
    ui::rich_text(runs, available);
}

// Draws a bullet and then, on the same line, the condition's tree typeset to fit the remaining
// width. Without a tree or measurer it shows the condition's string, or its JSON when it is not a
// string.
void typeset_condition(Frame& frame, const JsonValue& condition, const JsonValue* tree) {
    ui::rich_text({frame.run("\xe2\x80\xa2", kBody, frame.palette.accent)}, 0);
    ImGui::SameLine();
    const WindowFonts& fonts = frame.fonts();
    if (tree && fonts.measurer) {
        const math::Rgba ink = rgba_of(frame.palette.ink);
        const math::MathContext ctx{*fonts.measurer, ink, ink};
        const float w = std::max(ImGui::GetContentRegionAvail().x, kSmallestFitWidth);
        // The condition is first laid out at its normal size in non-display style, only to learn
        // its natural width. For example, natural 300 in w 200 gives 15.5 × 200 / 300 ≈ 10.3,
        // which is raised to the 11.625 floor.
        const float natural =
            math::layout_node(ctx, *tree, {kConditionSize, kConditionSize, false}).width;
        const float size = condition_size(natural, w);
        paint_box(math::layout_node(ctx, *tree, {size, size, false}), w, 1.0f, frame.palette.ink);
        return;
    }
    frame.text(condition.is_string() ? condition.as_string() : write_json(condition), kBody);
}

}  // namespace ov::window
