// Big operators: a sign enlarged and centred on the math axis, or an operator word at text size,
// with limits stacked above and below (display style, words) or set at the side (text style,
// integrals).
#include <optional>

#include "math/letter_classes.h"
#include "math/math_layout.h"

namespace ov::math {

MathBox layout_big_operator(const MathContext& ctx, std::string_view op, const JsonValue* lower,
                            const JsonValue* upper, const MathStyle& style) {
    const float s = style.size;
    const MathStyle small = script_style(style);
    std::optional<MathBox> lo, up;
    if (lower && !lower->is_null()) lo = layout_node(ctx, *lower, small);
    if (upper && !upper->is_null()) up = layout_node(ctx, *upper, small);
    const bool integral = is_single_of(op, INTEGRAL_SIGNS);

    MathBox n;
    bool stacked = true;
    if (character_count(op) <= 1) {
        const float f = style.display ? (integral ? 1.75f : 1.45f) : (integral ? 1.25f : 1.1f);
        MathBox g = layout_text_run(ctx.fonts, op, FontFamily::Math, s * f, ctx.colour);
        // Nominal extents of the sign, not the font's: they centre it on the axis.
        const float an = (integral ? 0.93f : 0.77f) * s * f;
        const float dn = (integral ? 0.26f : 0.25f) * s * f;
        const float shift = (an - dn) / 2.0f - AXIS_HEIGHT * s;
        n.width = g.width;
        place_box(n, std::move(g), 0.0f, shift);
        n.ascent = an - shift;
        n.descent = dn + shift;
        stacked = style.display && !integral;
    } else {
        n = layout_text_run(ctx.fonts, op, FontFamily::Math, s, ctx.colour);
    }

    MathBox box;
    const float nw = n.width, na = n.ascent, nd = n.descent;
    if (stacked) {
        const float w = max_of(max_of(nw, up ? up->width : 0.0f), lo ? lo->width : 0.0f);
        box.width = w + 0.1f * s;
        place_box(box, std::move(n), (w - nw) / 2.0f, 0.0f);
        if (up) {
            const float uy = -(na + 0.12f * s + up->descent);
            place_box(box, std::move(*up), (w - up->width) / 2.0f, uy);
        }
        if (lo) {
            const float ly = nd + 0.12f * s + lo->ascent;
            place_box(box, std::move(*lo), (w - lo->width) / 2.0f, ly);
        }
    } else {
        // An integral's lower limit tucks under the slant; a sum's upper limit clears its corner.
        const float cu = integral ? 0.0f : 0.04f * s;
        const float cl = integral ? 0.18f * s : 0.0f;
        const float limits = max_of(up ? max_of(up->width, 0.0f) : 0.0f, lo ? lo->width : 0.0f);
        box.width = nw + limits + 0.12f * s;
        place_box(box, std::move(n), 0.0f, 0.0f);
        if (up) {
            const float uy = -(na - 0.35f * s + min_of(up->descent, 0.1f * s));
            place_box(box, std::move(*up), nw + cu, uy);
        }
        if (lo) {
            const float ly = nd - 0.1f * s + 0.5f * lo->ascent;
            place_box(box, std::move(*lo), nw - cl, ly);
        }
    }
    return box;
}

}  // namespace ov::math
