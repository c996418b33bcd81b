#pragma once
// Laying out a math tree into a MathBox. Trees are JSON arrays headed by a kind text (the
// catalogue's formula format); layout reads arguments by position and relies on the shape that
// check_math_tree guarantees. It never fails: a value that is not a node, or a kind it does not
// know, lays out as an empty box; a missing text as the empty text.
//
//   MathContext ctx{fonts, ink, ink};
//   MathBox box = layout_node(ctx, tree, {21.0f, 21.0f, true});
//   paint_math(painter, origin, box.items, ink);
#include <string_view>

#include "json/json_value.h"
#include "math/math_box.h"
#include "math/math_style.h"

namespace ov::math {

// The dispatcher: one node in the style in force.
MathBox layout_node(const MathContext& ctx, const JsonValue& node, const MathStyle& style);

// One glyph run. Its vertical extent comes from letter classes, not from the font, so that every
// run of one size lines up alike: ascent 0.74 em with a tall character (capital, digit, tall
// glyph), else 0.54 em; descent 0.22 em with a descender glyph, else 0.02 em.
MathBox layout_text_run(const TextMeasurer& fonts, std::string_view text, FontFamily family,
                        float size, Rgba colour);

// A horizontal list with operator spacing ("g" nodes).
MathBox layout_group(const MathContext& ctx, const JsonArray& items, const MathStyle& style);

MathBox layout_fraction(const MathContext& ctx, const JsonValue& numerator,
                        const JsonValue& denominator, bool rule, const MathStyle& style);
// A root sign over the radicand, with an optional index (null when absent).
MathBox layout_root(const MathContext& ctx, const JsonValue& radicand, const JsonValue* index,
                    const MathStyle& style);
// Sub- and superscripts (null when absent), with leading primes attached to the base.
MathBox layout_scripts(const MathContext& ctx, const JsonValue& base, const JsonValue* subscript,
                       const JsonValue* superscript, const MathStyle& style);
MathBox layout_accent(const MathContext& ctx, std::string_view name, const JsonValue& base,
                      const MathStyle& style);
// A sign such as "∑" or a word such as "min", with limits (null values mean absent).
MathBox layout_big_operator(const MathContext& ctx, std::string_view op, const JsonValue* lower,
                            const JsonValue* upper, const MathStyle& style);

// A delimiter drawn as strokes covering `top` above and `bottom` below the baseline; a delimiter
// that is not drawn is set as a text run.
MathBox stretchy_delimiter(const TextMeasurer& fonts, Rgba colour, std::string_view delimiter,
                           float top, float bottom, float size);
// The 17 points of a parenthesis arc of width w from y0 down to y1.
std::vector<Point> paren_arc_points(float y0, float y1, float w, bool closing);
// A laid-out body between two delimiters, drawn when the body is taller than a line.
MathBox layout_delimited(const TextMeasurer& fonts, Rgba colour, std::string_view left,
                         std::string_view right, MathBox body, float size);
MathBox layout_matrix(const MathContext& ctx, const JsonValue& rows, std::string_view left,
                      std::string_view right, std::string_view alignment, float size,
                      float base_size);

}  // namespace ov::math
