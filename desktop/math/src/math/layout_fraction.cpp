// Fractions centred on the math axis, and root signs drawn as one stroke over the radicand.
#include "math/math_layout.h"

namespace ov::math {

MathBox layout_fraction(const MathContext& ctx, const JsonValue& numerator,
                        const JsonValue& denominator, bool rule, const MathStyle& style) {
    const float s = style.size;
    // In display style the cells keep the size; in text style they shrink like scripts.
    const MathStyle cell = style.display ? MathStyle{s, style.base_size, false} : script_style(style);
    MathBox n = layout_node(ctx, numerator, cell);
    MathBox d = layout_node(ctx, denominator, cell);
    const float t = max_of(0.055f * s, 1.0f);
    const float gap = (style.display ? 0.16f : 0.1f) * s;
    const float pad = 0.12f * s;
    const float axis = AXIS_HEIGHT * s;
    const float w = max_of(n.width, d.width) + 2.0f * pad;

    MathBox box;
    box.width = w;
    const float nx = (w - n.width) / 2.0f;
    const float ny = -(axis + t / 2.0f + gap + n.descent);
    const float dx = (w - d.width) / 2.0f;
    const float dy = -axis + t / 2.0f + gap + d.ascent;
    place_box(box, std::move(n), nx, ny);
    place_box(box, std::move(d), dx, dy);
    // The rule does not widen the extents: the cells already lie beyond it.
    if (rule) box.items.push_back(Rule{{pad / 2.0f, -axis - t / 2.0f}, {w - pad / 2.0f, -axis + t / 2.0f}});
    return box;
}

MathBox layout_root(const MathContext& ctx, const JsonValue& radicand, const JsonValue* index,
                    const MathStyle& style) {
    const float s = style.size;
    MathBox r = layout_node(ctx, radicand, style);
    const float h = r.ascent + 0.16f * s;   // height of the sign's bar
    const float dp = r.descent + 0.04f * s;  // depth of its lowest point
    const float v = 0.62f * s;               // width of the sign

    MathBox box;
    float x0 = 0;
    if (index) {
        MathBox i = layout_node(ctx, *index, script_style(script_style(style)));
        x0 = max_of(i.width - 0.35f * v, 0.0f);
        const float iy = -(i.descent + 0.15f * h + 0.1f * s);
        place_box(box, std::move(i), 0.0f, iy);
    }
    const float w = max_of(0.06f * s, 1.0f);
    box.items.push_back(Polyline{{{x0, -0.3f * h},
                                  {x0 + 0.18f * v, -0.4f * h},
                                  {x0 + 0.48f * v, dp},
                                  {x0 + v, -h},
                                  {x0 + v + r.width + 0.1f * s, -h}},
                                 w});
    const float r_width = r.width;
    place_box(box, std::move(r), x0 + v + 0.05f * s, 0.0f);
    box.ascent = max_of(box.ascent, h + w);
    box.descent = max_of(box.descent, dp);
    box.width = x0 + v + r_width + 0.16f * s;
    return box;
}

}  // namespace ov::math
