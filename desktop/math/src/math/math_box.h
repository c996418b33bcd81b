#pragma once
// A laid-out formula or part of one: drawable pieces positioned around a baseline.
//
// Coordinates are the GUI toolkit's points in single precision. A box's origin is the left end of
// its baseline; x grows to the right and y downwards, so a piece above the baseline has a negative
// y. Ascent is the extent above the baseline (positive upwards), descent the extent below.
//
// Boxes are plain values built bottom-up: a construction lays out its children, then merges each
// into its own box with place_box at an offset, adding its own rules and strokes.
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "math/text_measurer.h"

namespace ov::math {

struct Point {
    float x = 0;
    float y = 0;
};

// One line of text as the measurer laid it out; pos is the text's top-left corner.
struct TextRun {
    std::shared_ptr<const LaidText> text;
    Point pos;
};
// A filled axis-aligned rectangle between two corners.
struct Rule {
    Point min;
    Point max;
};
// An open stroked path.
struct Polyline {
    std::vector<Point> points;
    float width = 0;
};
// A filled circle.
struct Dot {
    Point centre;
    float radius = 0;
};
// A stroked circle outline.
struct Ring {
    Point centre;
    float radius = 0;
    float width = 0;
};

using MathItem = std::variant<TextRun, Rule, Polyline, Dot, Ring>;

struct MathBox {
    std::vector<MathItem> items;  // painted in order: later pieces lie over earlier ones
    float width = 0;
    float ascent = 0;
    float descent = 0;
    bool italic_letter = false;  // the box of a one-character identifier (scripts and accents lean)
};

// Merges child into parent with the child's origin at (dx, dy): the parent's ascent and descent
// grow to cover the child (a NaN extent leaves them as they are), and the child's pieces are
// moved and appended in their order. The parent's width and italic flag are the caller's to set.
void place_box(MathBox& parent, MathBox child, float dx, float dy);

// An empty box of the given advance width (a space).
MathBox space_box(float width);

// Maxima and minima that ignore a NaN operand, as every extent computation here does.
inline float max_of(float a, float b) {
    return a > b || b != b ? a : b;
}
inline float min_of(float a, float b) {
    return a < b || b != b ? a : b;
}

}  // namespace ov::math
