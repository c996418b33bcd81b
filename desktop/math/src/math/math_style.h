#pragma once
// What layout passes down a math tree (the style in force) and what it shares across one formula
// (the fonts and the colours).
#include "math/text_measurer.h"

namespace ov::math {

struct MathStyle {
    float size = 0;       // 1 em, in points
    float base_size = 0;  // the formula's top-level size: scripts never shrink below half of it
    bool display = false;  // fractions keep full size; big operators are larger with stacked limits
};

// The style of scripts, limits, the cells of small fractions and (applied twice) root indices.
inline MathStyle script_style(const MathStyle& s) {
    const float shrunk = 0.71f * s.size;
    const float floor = 0.5f * s.base_size;
    return {shrunk > floor || floor != floor ? shrunk : floor, s.base_size, false};
}

struct MathContext {
    const TextMeasurer& fonts;
    Rgba colour;       // every text run but prose
    Rgba text_colour;  // prose ("t" nodes)
};

// The math axis, on which fractions, big operators and matrices are centred, in em above the
// baseline.
inline constexpr float AXIS_HEIGHT = 0.3f;

}  // namespace ov::math
