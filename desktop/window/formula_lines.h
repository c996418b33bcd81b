#pragma once
// Fitting a typeset formula into the width of its box: a formula too wide is broken into lines at
// its wide spaces (the spaces of an em or more between the items of its top-level group), the
// pieces packed greedily; a line still too wide shrinks, down to 0.7 of the formula size.
//
//   std::vector<FormulaLine> lines = fit_formula(tree, 420.0f, measure_width);
#include <functional>
#include <vector>

#include "json/json_value.h"

namespace ov::window {

inline constexpr float kFormulaSize = 21.0f;
inline constexpr float kConditionSize = 15.5f;
inline constexpr float kSmallestConditionSize = 11.625f;
inline constexpr float kMinFormulaScale = 0.7f;
inline constexpr float kLineBreakSpace = 0.99f;
inline constexpr float kSmallestFitWidth = 80.0f;

struct FormulaLine {
    JsonValue tree;
    float size = kFormulaSize;
};

// The laid-out width of a tree at a size (in display style).
using MeasureWidth = std::function<float(const JsonValue& tree, float size)>;

// `box_width` is the width available; it is taken as at least 80.
std::vector<FormulaLine> fit_formula(const JsonValue& tree, float box_width,
                                     const MeasureWidth& measure);
// The size a condition is typeset at in this width.
float condition_size(float natural_width, float box_width);

// ["g", [copies of nodes]].
JsonValue group_node(JsonArray nodes);

}  // namespace ov::window
