/*
 * Describes each input of a capability for the figures to use, either from a procedure's declared
 * inputs or from a formula's quantities, and finds one description by name.
 */
#include "figures/figure_context.h"

#include "engine/answer.h"

namespace ov::figures {

std::vector<InputDesc> input_descriptions(const Model& model, std::string_view key) {
    std::vector<InputDesc> descs;
    // A procedure key takes precedence: once a procedure is found, its inputs are returned and the
    // formula lookup is never tried, even when that input list is empty.
    if (const Capability* capability = find_procedure(model, key)) {
        for (const InputSpec& spec : capability->inputs) {
            InputDesc d;
            d.spec = spec;
            d.name = spec.symbol;
            d.meaning = spec.meaning;
            d.type = spec.type.text().empty() ? "number" : spec.type.text();
            d.unit = unit_of_kind(model, spec.kind);
            d.choices =
                d.type == "boolean" ? std::vector<std::string>{"true", "false"} : spec.choices;
            if (spec.min) d.min = spec.min->value;
            if (spec.max) d.max = spec.max->value;
            descs.push_back(std::move(d));
        }
        return descs;
    }
    if (const Relation* relation = find_formula(model, key)) {
        for (const Quantity& q : relation->symbols) {
            InputDesc d;
            d.name = q.symbol;
            d.meaning = q.desc;
            d.type = "number";
            const Kind* kind = find_kind(model, q.kind);
            if (kind) d.unit = kind->unit;
            // A sign domain sets only a lower bound of 0, and "positive" gets that same bound of
            // 0; no maximum is ever set for a formula quantity.
            if (q.sign == "nonnegative" || q.sign == "positive") d.min = 0.0;
            descs.push_back(std::move(d));
        }
    }
    // If the key names neither a procedure nor a formula, the list comes back empty.
    return descs;
}

const InputDesc* find_desc(const std::vector<InputDesc>& descs, std::string_view name) {
    for (const InputDesc& d : descs) {
        // The first description with the name wins. The pointer points into descs and stays valid
        // only while that vector is unchanged.
        if (d.name == name) return &d;
    }
    return nullptr;
}

}  // namespace ov::figures
