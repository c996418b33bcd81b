#pragma once
// Painting a laid-out box: one painter shape per piece, translated to where the box's baseline
// starts. Strokes and fills take the colour given; text runs keep the colour baked in at layout.
#include <span>
#include <vector>

#include "math/math_box.h"

namespace ov::math {

// The toolkit's 2D painter, in its own coordinates (points, y down).
class MathPainter {
  public:
    virtual ~MathPainter() = default;
    // `fallback` colours a text that carries none of its own.
    virtual void text(const LaidText& text, Point top_left, Rgba fallback) = 0;
    virtual void filled_rect(Point min, Point max, Rgba colour) = 0;
    virtual void polyline(std::span<const Point> points, float width, Rgba colour) = 0;
    virtual void filled_circle(Point centre, float radius, Rgba colour) = 0;
    virtual void circle(Point centre, float radius, float width, Rgba colour) = 0;
};

// Paints the items in order (later ones over earlier ones) with the box's origin at `origin`.
// Empty texts and polylines without points paint nothing.
void paint_math(MathPainter& painter, Point origin, const std::vector<MathItem>& items,
                Rgba colour);

}  // namespace ov::math
