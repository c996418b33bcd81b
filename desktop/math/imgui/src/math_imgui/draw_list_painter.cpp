/*
 * Implements MathPainter by forwarding each shape to the wrapped ImGui draw list, converting Rgba
 * to ImGui's packed colour and Point to ImVec2. Text is drawn with the ImFont stored in the laid
 * text, at its draw size and in its own colour. It is skipped below MIN_DRAW_SIZE. Polyline points
 * are copied through a reused member buffer.
 */
#include "math_imgui/draw_list_painter.h"

#include "math_imgui/math_fonts.h"

namespace ov::math {
namespace {

ImU32 packed(Rgba c) {
    return IM_COL32(c.r, c.g, c.b, c.a);
}

ImVec2 vec(Point p) {
    return {p.x, p.y};
}

}  // namespace

void DrawListPainter::text(const LaidText& text, Point top_left, Rgba /*fallback*/) {
    // Every run of the typesetter carries the colour chosen at layout.
    if (!(text.draw_size >= MIN_DRAW_SIZE)) return;
    const char* begin = text.text.data();
    // LaidText keeps the font as a const void*; the ImGui measurer stores an ImFont* there, which
    // is cast back here.
    list_.AddText(static_cast<ImFont*>(const_cast<void*>(text.font)), text.draw_size, vec(top_left),
                  packed(text.colour), begin, begin + text.text.size());
}

void DrawListPainter::filled_rect(Point min, Point max, Rgba colour) {
    list_.AddRectFilled(vec(min), vec(max), packed(colour), 0.0f);
}

void DrawListPainter::polyline(std::span<const Point> points, float width, Rgba colour) {
    // ImVector keeps its capacity when resized down, so scratch_ only allocates when a polyline is
    // longer than any before it.
    scratch_.resize(static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) scratch_[static_cast<int>(i)] = vec(points[i]);
    list_.AddPolyline(scratch_.Data, scratch_.Size, packed(colour), width, ImDrawFlags_None);
}

void DrawListPainter::filled_circle(Point centre, float radius, Rgba colour) {
    list_.AddCircleFilled(vec(centre), radius, packed(colour));
}

void DrawListPainter::circle(Point centre, float radius, float width, Rgba colour) {
    // A segment count of 0 lets ImGui pick the count from the radius.
    list_.AddCircle(vec(centre), radius, packed(colour), 0, width);
}

}  // namespace ov::math
