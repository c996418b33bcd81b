/*
 * Implements the merge step of bottom-up box building. place_box moves each of a child's pieces by
 * an offset through a visitor over the item variant. It then appends them to the parent and grows
 * the parent's ascent and descent. space_box makes an empty box with only an advance width.
 */
#include "math/math_box.h"

#include <utility>

namespace ov::math {
namespace {

Point moved(Point p, float dx, float dy) {
    return {p.x + dx, p.y + dy};
}

struct MoveBy {
    float dx, dy;
    void operator()(TextRun& t) const { t.pos = moved(t.pos, dx, dy); }
    void operator()(Rule& r) const {
        r.min = moved(r.min, dx, dy);
        r.max = moved(r.max, dx, dy);
    }
    void operator()(Polyline& p) const {
        for (Point& q : p.points) q = moved(q, dx, dy);
    }
    void operator()(Dot& d) const { d.centre = moved(d.centre, dx, dy); }
    void operator()(Ring& r) const { r.centre = moved(r.centre, dx, dy); }
};

}  // namespace

void place_box(MathBox& parent, MathBox child, float dx, float dy) {
    // Ascent is measured upwards and dy downwards: a child with ascent 10 placed at dy = −5
    // reaches 15 above the parent's baseline.
    parent.ascent = max_of(parent.ascent, child.ascent - dy);
    parent.descent = max_of(parent.descent, child.descent + dy);
    const MoveBy move{dx, dy};
    parent.items.reserve(parent.items.size() + child.items.size());
    for (MathItem& item : child.items) {
        std::visit(move, item);
        parent.items.push_back(std::move(item));
    }
}

MathBox space_box(float width) {
    MathBox box;
    box.width = width;
    return box;
}

}  // namespace ov::math
