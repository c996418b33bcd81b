// Sub- and superscripts. Primes that open a superscript are set on the base at nearly full size
// rather than shrunk into it; scripts on a big operator become its limits.
#include <optional>

#include "catalogue/math_tree.h"
#include "math/letter_classes.h"
#include "math/math_layout.h"

namespace ov::math {
namespace {

bool is_kind(const JsonValue& v, std::string_view kind) {
    return v.is_array() && v.size() > 0 && v.item(0)->is_string() &&
           v.item(0)->as_string() == kind;
}

// The prime text of an ["r", "′"] node, else nothing.
std::optional<std::string_view> prime_of(const JsonValue& v) {
    // Only an "r" node whose text is exactly one prime mark counts; a run such as "′′" does not.
    if (!is_kind(v, "r")) return std::nullopt;
    const JsonValue* t = v.item(1);
    if (!t || !t->is_string() || !is_single_of(t->as_string(), PRIME_MARKS)) return std::nullopt;
    return std::string_view(t->as_string());
}

struct LeadingPrime {
    std::string_view prime;
    std::optional<JsonValue> rest;  // the superscript left after the prime, when any
};

// A superscript that is a prime, or a group whose first member is one.
std::optional<LeadingPrime> leading_prime(const JsonValue& sup) {
    // A bare prime leaves no rest. In ["g", [["r","′"], ["i","n"]]] the prime is taken and the
    // rest becomes a new group holding just ["i","n"].
    if (auto p = prime_of(sup)) return LeadingPrime{*p, std::nullopt};
    if (!is_kind(sup, "g")) return std::nullopt;
    const JsonValue* items = sup.item(1);
    if (!items || !items->is_array() || items->size() == 0) return std::nullopt;
    auto p = prime_of(*items->item(0));
    if (!p) return std::nullopt;
    const JsonArray& all = items->as_array();
    if (all.size() == 1) return LeadingPrime{*p, std::nullopt};
    return LeadingPrime{*p, group_node(JsonArray(all.begin() + 1, all.end()))};
}

// Treats a JSON null like an absent pointer, so layout_big_operator sees null for a missing limit.
const JsonValue* present(const JsonValue* v) {
    return v && !v->is_null() ? v : nullptr;
}

}  // namespace

MathBox layout_scripts(const MathContext& ctx, const JsonValue& base, const JsonValue* subscript,
                       const JsonValue* superscript, const MathStyle& style) {
    // A big-operator base does not lay out its own scripts: the scripts are passed to
    // layout_big_operator as its limits.
    if (is_kind(base, "L")) {
        const JsonValue* op = base.item(1);
        return layout_big_operator(ctx, op && op->is_string() ? op->as_string() : "",
                                   present(subscript), present(superscript), style);
    }
    const float s = style.size;
    MathBox b = layout_node(ctx, base, style);
    bool italic = b.italic_letter;
    // The flag is cleared because b may be returned as it stands after a prime, and a primed base
    // is no longer a lone letter.
    b.italic_letter = false;

    std::optional<JsonValue> rest;
    if (superscript) {
        if (std::optional<LeadingPrime> prime = leading_prime(*superscript)) {
            MathBox p = layout_text_run(ctx.fonts, prime->prime, FontFamily::Math, 0.92f * s,
                                        ctx.colour);
            // At size 20 after an italic letter, the prime starts 3.4 points past the base and is
            // raised 1.2 points.
            const float k = (italic ? 0.17f : 0.04f) * s;
            const float pw = p.width;
            place_box(b, std::move(p), b.width + k, -0.06f * s);
            b.width += k + pw;
            rest = std::move(prime->rest);
            // rest lives in this scope, so the pointer to it stays valid while the remaining
            // superscript is laid out below.
            superscript = rest ? &*rest : nullptr;
            // The base now ends in an upright prime, so any remaining superscript takes the
            // upright kern.
            italic = false;
            if (!subscript && !superscript) return b;
        }
    }

    const MathStyle small = script_style(style);
    std::optional<MathBox> sup, sub;
    if (superscript) sup = layout_node(ctx, *superscript, small);
    if (subscript) sub = layout_node(ctx, *subscript, small);

    float u = 0, v = 0;
    // The superscript rises by the largest of 0.42 em, the base's ascent less 0.3 em, and its own
    // descent plus 0.25 em. At s = 20 with a tall base (ascent 14.8) the rise is max(8.4, 8.8, …)
    // = 8.8.
    if (sup) u = max_of(max_of(0.42f * s, b.ascent - 0.3f * s), sup->descent + 0.25f * s);
    if (sub) {
        v = max_of(max_of(0.18f * s, b.descent + 0.06f * s), sub->ascent - 0.55f * s);
        if (sup) {
            // The gap is the space between the superscript's bottom and the subscript's top. Any
            // shortfall below 0.12 em pushes the subscript further down.
            v = max_of(v, 0.25f * s);
            // Keep the two scripts at least 0.12 em apart.
            const float gap = (u - sup->descent) - (sub->ascent - v);
            if (gap < 0.12f * s) v += 0.12f * s - gap;
        }
    }
    const float k2 = (italic ? 0.06f : 0.02f) * s;
    // The scripts share one column, so the box grows by the wider of the two, each measured with
    // its own kern, plus 0.04 em after.
    float extra = sup ? max_of(k2 + sup->width, 0.0f) : 0.0f;
    if (sub) extra = max_of(extra, 0.02f * s + sub->width);

    MathBox box;
    const float bw = b.width;
    box.width = bw + extra + 0.04f * s;
    // The base is merged first, so the scripts paint over it.
    place_box(box, std::move(b), 0.0f, 0.0f);
    if (sup) place_box(box, std::move(*sup), bw + k2, -u);
    if (sub) place_box(box, std::move(*sub), bw + 0.02f * s, v);
    return box;
}

}  // namespace ov::math
