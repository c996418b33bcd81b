// The dispatcher from a node's kind to its layout, and the text runs every glyph goes through.
#include <string>

#include "math/letter_classes.h"
#include "math/math_layout.h"

namespace ov::math {
namespace {

// A static empty string, so that text_argument can return a reference that outlives the call when
// the argument is missing or is not a string.
const std::string EMPTY;

// The argument at `i` (counting after the kind), or null past the end.
const JsonValue* argument(const JsonValue& node, std::size_t i) {
    // Index 0 holds the kind, so argument 0 is the first value after it.
    return node.item(i + 1);
}

const std::string& text_argument(const JsonValue& node, std::size_t i) {
    const JsonValue* a = argument(node, i);
    return a && a->is_string() ? a->as_string() : EMPTY;
}

// A fraction's rule is left out only for an integer-syntax zero ("0", "-0"), never for 0.0.
bool fraction_rule(const JsonValue& node) {
    // A missing or non-number flag keeps the rule. Only a number that reads as an integer zero
    // drops it: ["f", a, b, 0] lays out without a rule.
    const JsonValue* flag = argument(node, 2);
    if (!flag || !flag->is_number()) return true;
    const std::optional<std::int64_t> n = flag->as_int64();
    return !(n && *n == 0);
}

MathBox space_node(const JsonValue& node, float size) {
    const JsonValue* w = argument(node, 0);
    // The width is in em. A missing or non-number width gives a zero-width space, and ["s", 0.5]
    // at size 20 gives an advance of 10 points.
    const float em = w && w->is_number() ? static_cast<float>(w->as_double()) : 0.0f;
    return space_box(em * size);
}

MathBox text_node(const MathContext& ctx, const JsonValue& node, FontFamily family,
                  float size) {
    return layout_text_run(ctx.fonts, text_argument(node, 0), family, size, ctx.colour);
}

// A default-constructed value returned by reference when an argument is absent, so layouts that
// take a reference always get an object that lives past the call.
const JsonValue NULL_VALUE;

const JsonValue& argument_or_null(const JsonValue& node, std::size_t i) {
    const JsonValue* a = argument(node, i);
    return a ? *a : NULL_VALUE;
}

}  // namespace

MathBox layout_text_run(const TextMeasurer& fonts, std::string_view text, FontFamily family,
                        float size, Rgba colour) {
    std::shared_ptr<const LaidText> laid = fonts.lay_out(text, family, size, colour);
    MathBox box;
    // Without a reported baseline (a run with no glyphs), 0.93 em is used. At size 20 that is
    // 18.6, so the run's top-left sits at y −18.6 and its baseline falls on the box's y = 0.
    const float baseline = laid->baseline ? *laid->baseline : 0.93f * size;
    box.width = laid->width;
    box.ascent = (has_tall_character(text) ? 0.74f : 0.54f) * size;
    box.descent = (has_descender(text) ? 0.22f : 0.02f) * size;
    box.items.push_back(TextRun{std::move(laid), {0.0f, -baseline}});
    return box;
}

MathBox layout_node(const MathContext& ctx, const JsonValue& node, const MathStyle& style) {
    // Anything that is not a non-empty array headed by a string lays out as an empty box.
    if (!node.is_array() || node.size() == 0 || !node.item(0)->is_string()) return {};
    const std::string& kind = node.item(0)->as_string();
    const float size = style.size;
    // Every kind is one character except "^_", which is checked after the switch.
    if (kind.size() == 1) {
        switch (kind[0]) {
        case 'i': {
            MathBox box = text_node(ctx, node, FontFamily::MathItalic, size);
            // Only a one-character italic text sets the flag ("x" does, "xy" does not);
            // layout_scripts and accents read it to lean their scripts.
            box.italic_letter = character_count(text_argument(node, 0)) == 1;
            return box;
        }
        case 'k':
            return text_node(ctx, node, FontFamily::MathBold, size);
        case 'n':
        case 'o':
        case 'p':
        case 'r':
            return text_node(ctx, node, FontFamily::Math, size);
        case 't':
            // Prose is set at 0.94 of the size and in text_colour rather than colour.
            return layout_text_run(ctx.fonts, text_argument(node, 0), FontFamily::Prose,
                                   0.94f * size, ctx.text_colour);
        case 's':
            return space_node(node, size);
        case 'g': {
            const JsonValue* items = argument(node, 0);
            return items && items->is_array() ? layout_group(ctx, items->as_array(), style)
                                              : MathBox{};
        }
        case 'f':
            return layout_fraction(ctx, argument_or_null(node, 0), argument_or_null(node, 1),
                                   fraction_rule(node), style);
        case '_':
            // argument returns null past the end, so an absent script reaches layout_scripts as a
            // null pointer.
            return layout_scripts(ctx, argument_or_null(node, 0), argument(node, 1), nullptr,
                                  style);
        case '^':
            return layout_scripts(ctx, argument_or_null(node, 0), nullptr, argument(node, 1),
                                  style);
        case 'q':
            return layout_root(ctx, argument_or_null(node, 0), argument(node, 1), style);
        case 'a':
            return layout_accent(ctx, text_argument(node, 0), argument_or_null(node, 1), style);
        case 'L':
            return layout_big_operator(ctx, text_argument(node, 0), argument(node, 1),
                                       argument(node, 2), style);
        case 'd':
            // The body is laid out first, in the same style, because its height decides whether
            // layout_delimited draws the delimiters or sets them as text.
            return layout_delimited(ctx.fonts, ctx.colour, text_argument(node, 0),
                                    text_argument(node, 1),
                                    layout_node(ctx, argument_or_null(node, 2), style), size);
        case 'm': {
            const JsonValue* align = argument(node, 3);
            // The alignment is "c" when the fourth argument is absent or is not a string.
            return layout_matrix(ctx, argument_or_null(node, 0), text_argument(node, 1),
                                 text_argument(node, 2),
                                 align && align->is_string() ? align->as_string() : "c", size,
                                 style.base_size);
        }
        default:
            return {};
        }
    }
    // "^_" carries the base, then the subscript, then the superscript.
    if (kind == "^_")
        return layout_scripts(ctx, argument_or_null(node, 0), argument(node, 1),
                              argument(node, 2), style);
    return {};
}

}  // namespace ov::math
