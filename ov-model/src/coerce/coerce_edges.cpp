/*
 * Reads an edges input into a list of edges, each with two trimmed node names and an optional
 * weight. A text value goes through edge_text_entries, and a list gives one entry per item. Each
 * entry is then checked for size, names and weight, then all weights for all-or-none, and last the
 * count against the spec.
 */
#include "coerce/coerce_kinds.h"
#include "coerce/input_spec.h"
#include "coerce/input_value.h"
#include "text/unicode_text.h"

namespace ov {
namespace {

// Shows a refused entry as a bracketed list of display_input_value forms, e.g. a text 'A' and an
// integer 3 give "['A', 3]".
std::string shown_entries(const std::vector<InputValue>& entries) {
    std::string out = "[";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i) out += ", ";
        out += display_input_value(entries[i]);
    }
    out += ']';
    return out;
}

}  // namespace

Checked<TypedInput> coerce_edges(const InputSpec& spec, const InputValue& value) {
    std::vector<std::vector<InputValue>> entries;
    if (value.is_text()) {
        OV_TRY_ASSIGN(entries, edge_text_entries(spec, value));
    } else if (auto items = input_list_items(value)) {
        for (const InputValue& item : *items) {
            if (item.is_text()) {
                // A text item is split into one-character texts, so "AB" becomes the edge A to B,
                // and "AB4" the same edge with weight 4.
                entries.push_back(text_characters(item.as_text()));
            } else if (auto parts = input_list_items(item)) {
                entries.push_back(std::move(*parts));
            } else {
                return coerce_mismatch(spec, value);
            }
        }
    } else {
        return coerce_mismatch(spec, value);
    }

    std::vector<Edge> edges;
    edges.reserve(entries.size());
    for (const auto& e : entries) {
        if (e.size() != 2 && e.size() != 3) {
            return coerce_refusal(spec.symbol, "each edge is (u, v) or (u, v, weight); got ",
                                  shown_entries(e));
        }
        Edge edge{std::string(trim_white_space(input_value_text(e[0]))),
                  std::string(trim_white_space(input_value_text(e[1]))), std::nullopt};
        if (edge.u.empty() || edge.v.empty()) {
            return coerce_refusal(spec.symbol, "an edge needs two node names; got ",
                                  shown_entries(e));
        }
        if (e.size() == 3) {
            OV_TRY(weight, coerce_number(e[2], spec.symbol));
            edge.weight = weight;
        }
        edges.push_back(std::move(edge));
    }
    for (const Edge& e : edges) {
        // Each edge is compared with the first, so any mix of weighted and unweighted edges is
        // refused whatever its order; an empty list never reads front because this loop does not
        // run.
        if (e.weight.has_value() != edges.front().weight.has_value()) {
            return coerce_refusal(spec.symbol, "give a weight for every edge or for none", "");
        }
    }
    if (auto refused = check_entry_count(spec, edges.size())) return std::move(*refused);
    return TypedInput::make_edges(std::move(edges));
}

}  // namespace ov
