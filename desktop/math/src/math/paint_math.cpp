/*
 * Paints a laid-out item list by visiting each variant alternative and calling the matching
 * MathPainter shape, with every point offset by the box origin. A single scratch vector serves
 * every polyline of one call, so the translated points reuse one buffer. The colour given fills
 * rules, dots, rings and strokes; for text it is passed only as the painter's fallback.
 */
#include "math/paint_math.h"

namespace ov::math {
namespace {

Point at(Point origin, Point p) {
    return {origin.x + p.x, origin.y + p.y};
}

struct PaintItem {
    MathPainter& painter;
    Point origin;
    Rgba colour;
    // Owned by paint_math and shared by reference across all polylines of one call.
    std::vector<Point>& scratch;

    void operator()(const TextRun& t) const {
        if (t.text && !t.text->text.empty()) painter.text(*t.text, at(origin, t.pos), colour);
    }
    void operator()(const Rule& r) const {
        painter.filled_rect(at(origin, r.min), at(origin, r.max), colour);
    }
    void operator()(const Polyline& p) const {
        if (p.points.empty()) return;
        // Cleared first because the previous polyline's translated points are still in it.
        scratch.clear();
        for (Point q : p.points) scratch.push_back(at(origin, q));
        painter.polyline(scratch, p.width, colour);
    }
    void operator()(const Dot& d) const {
        painter.filled_circle(at(origin, d.centre), d.radius, colour);
    }
    void operator()(const Ring& r) const {
        painter.circle(at(origin, r.centre), r.radius, r.width, colour);
    }
};

}  // namespace

void paint_math(MathPainter& painter, Point origin, const std::vector<MathItem>& items,
                Rgba colour) {
    std::vector<Point> scratch;
    const PaintItem paint{painter, origin, colour, scratch};
    for (const MathItem& item : items) std::visit(paint, item);
}

}  // namespace ov::math
