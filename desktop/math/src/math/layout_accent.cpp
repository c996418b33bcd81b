// Accents drawn over their base: hat, bar, vector arrow, one or two dots, ring, and a wave for any
// other name. Over a single italic letter the accent leans right with the slant.
#include <cmath>
#include <numbers>

#include "math/math_layout.h"

namespace ov::math {

MathBox layout_accent(const MathContext& ctx, std::string_view name, const JsonValue& base,
                      const MathStyle& style) {
    const float s = style.size;
    MathBox b = layout_node(ctx, base, style);
    const float cx = b.width / 2.0f + (b.italic_letter ? 0.08f * s : 0.0f);
    const float hw = min_of(max_of(0.45f * b.width, 0.18f * s), 2.0f * s);
    const float h = b.ascent + 0.1f * s;
    const float w = max_of(0.05f * s, 1.0f);

    if (name == "hat") {
        b.items.push_back(Polyline{{{cx - hw, -h}, {cx, -h - 0.16f * s}, {cx + hw, -h}}, w});
    } else if (name == "bar") {
        b.items.push_back(Rule{{cx - hw, -h - w}, {cx + hw, -h}});
    } else if (name == "vec") {
        const float y = -h - 0.08f * s;
        const float head = cx + hw - 0.12f * s;
        b.items.push_back(Polyline{{{cx - hw, y}, {cx + hw, y}}, w});
        b.items.push_back(Polyline{{{head, y - 0.08f * s}, {cx + hw, y}, {head, y + 0.08f * s}}, w});
    } else if (name == "dot") {
        b.items.push_back(Dot{{cx, -h - 0.06f * s}, 0.055f * s});
    } else if (name == "ddot") {
        b.items.push_back(Dot{{cx - 0.12f * s, -h - 0.06f * s}, 0.055f * s});
        b.items.push_back(Dot{{cx + 0.12f * s, -h - 0.06f * s}, 0.055f * s});
    } else if (name == "ring") {
        b.items.push_back(Ring{{cx, -h - 0.09f * s}, 0.08f * s, 0.8f * w});
    } else {
        // One full sine period that rises first.
        Polyline wave{{}, w};
        for (int k = 0; k <= 12; ++k) {
            const float t = static_cast<float>(k) / 12.0f;
            const float phase = 2.0f * std::numbers::pi_v<float> * t;
            wave.points.push_back(
                {cx - hw + t * 2.0f * hw, -h - 0.08f * s - 0.06f * s * std::sin(phase)});
        }
        b.items.push_back(std::move(wave));
    }
    b.ascent = max_of(b.ascent, h + 0.22f * s);
    b.italic_letter = false;
    return b;
}

}  // namespace ov::math
