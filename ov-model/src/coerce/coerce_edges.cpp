#include "coerce/coerce_kinds.h"
#include "coerce/input_spec.h"
#include "coerce/input_value.h"
#include "text/unicode_text.h"

namespace ov {
namespace {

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

CoerceResult coerce_edges(const InputSpec& spec, const InputValue& value) {
    std::vector<std::vector<InputValue>> entries;
    if (value.is_text()) {
        if (auto refused = edge_text_entries(spec, trim_white_space(value.as_text()), entries)) {
            return std::move(*refused);
        }
    } else if (auto items = input_list_items(value)) {
        for (const InputValue& item : *items) {
            if (item.is_text()) {
                entries.push_back(text_characters(item.as_text()));
            } else if (auto parts = input_list_items(item)) {
                entries.push_back(std::move(*parts));
            } else {
                return {};  // a plain type mismatch
            }
        }
    } else {
        return {};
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
            NumberResult w = coerce_number(e[2], spec.symbol);
            if (!w.value) return {std::nullopt, std::move(w.message)};
            edge.weight = w.value;
        }
        edges.push_back(std::move(edge));
    }
    for (const Edge& e : edges) {
        if (e.weight.has_value() != edges.front().weight.has_value()) {
            return coerce_refusal(spec.symbol, "give a weight for every edge or for none", "");
        }
    }
    if (CoerceResult count = check_entry_count(spec, edges.size()); !count.message.empty()) {
        return count;
    }
    return {TypedInput::make_edges(std::move(edges)), {}};
}

}  // namespace ov
