// A horizontal list on one baseline. Operators are spaced by their class: binary operators get
// thin spaces unless they stand in unary position, relations and named operators get wider ones,
// punctuation is followed by a space, and function words are set off from the atoms beside them.
#include <string>

#include "math/letter_classes.h"
#include "math/math_layout.h"

namespace ov::math {
namespace {

bool is_node(const JsonValue& v) {
    return v.is_array() && v.size() > 0 && v.item(0)->is_string();
}

const std::string& kind_of(const JsonValue& node) {
    return node.item(0)->as_string();
}

std::string_view text_of(const JsonValue& node) {
    const JsonValue* t = node.item(1);
    return t && t->is_string() ? std::string_view(t->as_string()) : std::string_view();
}

// A node's kind, except that a lone bracket in an "r" node opens or closes.
std::string_view class_of(const JsonValue& node) {
    const std::string& kind = kind_of(node);
    if (kind == "r") {
        const std::string_view t = text_of(node);
        if (t.size() == 1) {
            if (t == ")" || t == "]" || t == "}") return "close";
            if (t == "(" || t == "[" || t == "{") return "open";
        }
    }
    return kind;
}

// Classes after which a word is set off, and (as kinds) before which it is.
bool is_atom_like(std::string_view c) {
    return c == "close" || c == "^_" || c == "^" || c == "_" || c == "a" || c == "d" ||
           c == "f" || c == "g" || c == "i" || c == "k" || c == "n" || c == "q";
}

// An operator stands in unary position at the start and after an opening bracket, another
// operator, punctuation or a space: "−b", "= −b", "(+a".
bool unary_after(const std::string_view* previous) {
    return !previous || *previous == "open" || *previous == "o" || *previous == "p" ||
           *previous == "s";
}

bool is_word_node(const JsonValue& node) {
    return kind_of(node) == "r" && is_word(text_of(node));
}

}  // namespace

MathBox layout_group(const MathContext& ctx, const JsonArray& items, const MathStyle& style) {
    const float s = style.size;
    const bool top = s >= 0.99f * style.base_size || style.display;
    MathBox group;
    float& pen = group.width;
    const auto add_space = [&](float w) {
        pen += w;
        place_box(group, MathBox{}, pen, 0.0f);
    };
    std::string_view previous_class;
    const std::string_view* previous = nullptr;

    for (std::size_t i = 0; i < items.size(); ++i) {
        const JsonValue& member = items[i];
        if (!is_node(member)) continue;
        const std::string& kind = kind_of(member);

        if (kind == "o") {
            const std::string_view text = text_of(member);
            float side = 0.28f;
            if (is_single_of(text, BINARY_OPERATORS)) side = unary_after(previous) ? 0.0f : 0.22f;
            side *= s;
            if (!top) side *= 0.6f;
            add_space(side);
            MathBox op = layout_text_run(ctx.fonts, text, FontFamily::Math, s, ctx.colour);
            const float w = op.width;
            place_box(group, std::move(op), pen, 0.0f);
            pen += w;
            add_space(side);
            previous_class = "o";
            previous = &previous_class;
            continue;
        }

        const bool word = is_word_node(member);
        if (word && previous && is_atom_like(*previous)) add_space(0.2f * s);
        MathBox box = layout_node(ctx, member, style);
        const float w = box.width;
        place_box(group, std::move(box), pen, 0.0f);
        pen += w;
        if (kind == "p") add_space(0.17f * s);
        if (word && i + 1 < items.size() && is_node(items[i + 1]) &&
            is_atom_like(kind_of(items[i + 1])))
            add_space(0.2f * s);
        previous_class = class_of(member);
        previous = &previous_class;
    }
    group.italic_letter = false;
    return group;
}

}  // namespace ov::math
