// Brackets around tall material are drawn as strokes of any height rather than taken from the
// font; a body no taller than a line keeps the font's glyphs.
#include <cmath>
#include <numbers>

#include "math/math_layout.h"

namespace ov::math {
namespace {

// Eases from 0 to 1 with zero slope at both ends, for u in [0, 1].
float smoothstep(float u) {
    return u * u * (3.0f - 2.0f * u);
}

// A brace's distance from its centre line, in widths, at t (0 at the middle, 1 at the tips): a
// cusp pointing out at the middle, straight parts, and tips bending back at the ends.
float brace_offset(float t) {
    // Past t = 0.82 the tips bend from 0.45 out to 0.82 of the width. Below t = 0.18 the middle
    // cusp reaches 0.08 at t = 0 (0.45 − 0.37 × smoothstep(1)).
    if (t > 0.82f) return 0.45f + 0.37f * smoothstep((t - 0.82f) / 0.18f);
    if (t < 0.18f) return 0.45f - 0.37f * smoothstep((0.18f - t) / 0.18f);
    return 0.45f;
}

std::vector<Point> brace_points(float top, float bottom, float w, bool closing) {
    // With y pointing down, the brace spans from −top to bottom. For top 20 and bottom 10, h is 30
    // and the middle ym is −5.
    const float h = top + bottom;
    const float ym = (bottom - top) / 2.0f;
    std::vector<Point> points;
    points.reserve(49);
    for (int i = 0; i <= 48; ++i) {
        // Samples 49 points evenly from −top down to bottom.
        const float y = static_cast<float>(i) / 48.0f * h - top;
        // The distance from the middle is scaled so that each tip is at 1, and clamped in case
        // rounding overshoots.
        const float t = min_of(std::fabs(y - ym) / (h / 2.0f), 1.0f);
        const float f = brace_offset(t);
        // A closing brace mirrors the offset across the width.
        points.push_back({(closing ? 1.0f - f : f) * w, y});
    }
    return points;
}

}  // namespace

std::vector<Point> paren_arc_points(float y0, float y1, float w, bool closing) {
    std::vector<Point> points;
    points.reserve(17);
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        // The sine bulge is 0 at both ends and 0.45 w at the middle. An opening arc runs from 0.7
        // w at its ends to 0.25 w at its middle.
        const float bulge = 0.45f * w * std::sin(std::numbers::pi_v<float> * t);
        points.push_back({closing ? 0.3f * w + bulge : 0.7f * w - bulge, y0 + t * (y1 - y0)});
    }
    return points;
}

MathBox stretchy_delimiter(const TextMeasurer& fonts, Rgba colour, std::string_view delimiter,
                           float top, float bottom, float size) {
    const float w = 0.45f * size;
    // The stroke never gets thinner than 1.3 points, however small the size.
    const float stroke = max_of(0.075f * size, 1.3f);
    // y0 is negative because y grows downwards and top is measured above the baseline.
    const float y0 = -top, y1 = bottom, ym = (bottom - top) / 2.0f;
    std::vector<Point> points;
    std::vector<Point> second;  // the other stroke of a double bar
    if (delimiter == "(") points = paren_arc_points(y0, y1, w, false);
    else if (delimiter == ")") points = paren_arc_points(y0, y1, w, true);
    else if (delimiter == "[") points = {{0.8f * w, y0}, {0.35f * w, y0}, {0.35f * w, y1}, {0.8f * w, y1}};
    else if (delimiter == "⌈") points = {{0.8f * w, y0}, {0.35f * w, y0}, {0.35f * w, y1}};
    else if (delimiter == "⌊") points = {{0.35f * w, y0}, {0.35f * w, y1}, {0.8f * w, y1}};
    else if (delimiter == "]") points = {{0.2f * w, y0}, {0.65f * w, y0}, {0.65f * w, y1}, {0.2f * w, y1}};
    else if (delimiter == "⌉") points = {{0.2f * w, y0}, {0.65f * w, y0}, {0.65f * w, y1}};
    else if (delimiter == "⌋") points = {{0.65f * w, y0}, {0.65f * w, y1}, {0.2f * w, y1}};
    else if (delimiter == "{") points = brace_points(top, bottom, w, false);
    else if (delimiter == "}") points = brace_points(top, bottom, w, true);
    else if (delimiter == "|") points = {{0.5f * w, y0}, {0.5f * w, y1}};
    else if (delimiter == "‖") {
        points = {{0.35f * w, y0}, {0.35f * w, y1}};
        second = {{0.65f * w, y0}, {0.65f * w, y1}};
    } else if (delimiter == "⟨") points = {{0.8f * w, y0}, {0.25f * w, ym}, {0.8f * w, y1}};
    else if (delimiter == "⟩") points = {{0.2f * w, y0}, {0.75f * w, ym}, {0.2f * w, y1}};
    else return layout_text_run(fonts, delimiter, FontFamily::Math, size, colour);

    MathBox box;
    // The box is exactly w wide and spans top and bottom, whatever x and y range the stroke points
    // themselves cover.
    box.width = w;
    box.ascent = top;
    box.descent = bottom;
    box.items.push_back(Polyline{std::move(points), stroke});
    if (!second.empty()) box.items.push_back(Polyline{std::move(second), stroke});
    return box;
}

MathBox layout_delimited(const TextMeasurer& fonts, Rgba colour, std::string_view left,
                         std::string_view right, MathBox body, float size) {
    // At size 20 the delimiters are drawn only when the body's ascent plus descent exceeds 23
    // points.
    const bool stretched = body.ascent + body.descent > 1.15f * size;
    // Drawn delimiters cover at least a tall letter's extent.
    const float a = max_of(body.ascent, 0.74f * size);
    const float d = max_of(body.descent, 0.22f * size);
    const auto side = [&](std::string_view text) {
        // A missing delimiter becomes a thin 0.05 em space.
        if (text.empty()) return space_box(0.05f * size);
        if (stretched)
            return stretchy_delimiter(fonts, colour, text, a + 0.08f * size, d + 0.08f * size, size);
        return layout_text_run(fonts, text, FontFamily::Math, size, colour);
    };
    const float gap = (stretched ? 0.1f : 0.04f) * size;

    MathBox row;
    MathBox l = side(left);
    MathBox r = side(right);
    // The widths are read before the boxes are moved into the row.
    const float lw = l.width, bw = body.width, rw = r.width;
    place_box(row, std::move(l), 0.0f, 0.0f);
    place_box(row, std::move(body), lw + gap, 0.0f);
    place_box(row, std::move(r), lw + gap + bw + gap, 0.0f);
    row.width = lw + gap + bw + gap + rw;
    return row;
}

}  // namespace ov::math
