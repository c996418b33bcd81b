/*
 * Tries several readings of a given name in turn: the exact symbol, "kind/role", the kind name in
 * any spelling, a model label, and finally the description. Every reading except the exact symbol
 * must match exactly one quantity. A name with a slash and a name that is a label settle at their
 * own step, even when that step gives nothing.
 */
#include "engine/resolve_input_name.h"

#include "pack/model.h"
#include "text/unicode_text.h"

namespace ov {
namespace {

std::string replace_all(std::string text, char from, char to) {
    for (char& c : text) {
        if (c == from) c = to;
    }
    return text;
}

// The symbol of the one quantity that `fits`, else nothing.
template <class Fits>
std::optional<std::string> only_match(const std::vector<Quantity>& quantities, Fits fits,
                                      std::size_t* count = nullptr) {
    const Quantity* found = nullptr;
    std::size_t n = 0;
    for (const Quantity& q : quantities) {
        if (fits(q)) {
            found = &q;
            ++n;
        }
    }
    if (count) *count = n;
    if (n == 1) return found->symbol;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> resolve_input_name(const std::vector<Quantity>& quantities,
                                              const Model& model, std::string_view name) {
    for (const Quantity& q : quantities) {
        if (q.symbol == name) return std::string(name);
    }
    // For example, "  Mass_Concentration " becomes "mass concentration".
    const std::string normal = replace_all(lower_case(trim_white_space(name)), '_', ' ');

    // The slash form uses the raw name, not the normalized one, so its case and spacing must match
    // exactly. "concentration/" means the role "plain".
    if (std::size_t slash = name.find('/'); slash != std::string_view::npos) {
        std::string_view kind = name.substr(0, slash);
        std::string_view variant = name.substr(slash + 1);
        if (variant.empty()) variant = "plain";
        return only_match(quantities,
                          [&](const Quantity& q) { return q.kind == kind && q.role == variant; });
    }

    const std::string kind = replace_all(normal, ' ', '_');
    if (auto s = only_match(quantities, [&](const Quantity& q) { return q.kind == kind; }))
        return s;

    // A label first looks for its kind together with its variant. If any quantity has that pair,
    // the result stands, even when several do and the result is nothing. Only when none has the
    // pair does the lookup fall back to the kind alone.
    if (const Label* label = find_label(model, normal)) {
        std::size_t with_role = 0;
        auto a = only_match(
            quantities,
            [&](const Quantity& q) { return q.kind == label->kind && q.role == label->variant; },
            &with_role);
        if (with_role > 0) return a;
        return only_match(quantities, [&](const Quantity& q) { return q.kind == label->kind; });
    }

    // The lower-cased description is compared with the normalized name, so "flow_rate" matches the
    // description "Flow rate". An empty description never matches.
    return only_match(quantities, [&](const Quantity& q) {
        return !q.desc.empty() && lower_case(q.desc) == normal;
    });
}

}  // namespace ov
