#pragma once
// The typesetter's painter over an ImGui draw list: texts with the fonts they were measured with,
// filled rectangles, open polylines and circles.
#include <imgui.h>

#include "math/paint_math.h"

namespace ov::math {

class DrawListPainter final : public MathPainter {
  public:
    explicit DrawListPainter(ImDrawList& list) : list_(list) {}
    void text(const LaidText& text, Point top_left, Rgba fallback) override;
    void filled_rect(Point min, Point max, Rgba colour) override;
    void polyline(std::span<const Point> points, float width, Rgba colour) override;
    void filled_circle(Point centre, float radius, Rgba colour) override;
    void circle(Point centre, float radius, float width, Rgba colour) override;

  private:
    ImDrawList& list_;
    ImVector<ImVec2> scratch_;
};

}  // namespace ov::math
