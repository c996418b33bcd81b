/*
 * Builds a capability's input form from a model. A key that names a formula gives one row per
 * symbol of its relation and turns on target mode. A key that names a procedure gives one row per
 * declared input, and any other key gives nothing. Formulas are looked up first. Each row's value
 * and unit come from the description's worked example and are also kept as the example copies.
 */
#include "shell/form/capability_form.h"

#include "model/loaded_model.h"
#include "model/model_id.h"
#include "pack/model.h"
#include "shell/catalogue/catalogue.h"

namespace ov::shell {
namespace {

// Value, unit and their example copies of a row from the worked example.
void fill_example(InputRow& row, const CapData* description) {
    // With no description or no example entry, the value is empty and the unit falls back to the
    // kind's hint.
    const ExampleValue* example = description ? description->example.find(row.symbol) : nullptr;
    row.value_text = example ? example->value : std::string();
    row.unit_text = example && !example->unit.empty() ? example->unit : row.unit_hint;
    row.example_value = row.value_text;
    row.example_unit = row.unit_text;
}

std::string kind_words(std::string_view kind) {
    std::string words(kind);
    // Underscores become spaces, so "mass_flux" reads "mass flux".
    for (char& c : words) {
        if (c == '_') c = ' ';
    }
    return words;
}

}  // namespace

std::string kind_unit(const Model& model, std::string_view kind) {
    const Kind* found = find_kind(model, kind);
    return found ? found->unit : std::string();
}

std::optional<CapabilityForm> build_form(std::string_view key) {
    const Model& model = enveng::loaded_model();
    const ModelDoc& doc = model_doc(0);
    // The description comes from the first model document; none found gives rows without example
    // values.
    return build_form_from(model, find_cap_data(doc, key), key);
}

std::optional<CapabilityForm> build_form_from(const Model& model, const CapData* description,
                                              std::string_view key) {
    CapabilityForm form;
    if (const Relation* relation = find_formula(model, key)) {
        for (const Quantity& q : relation->symbols) {
            InputRow row;
            row.symbol = q.symbol;
            row.unit_hint = kind_unit(model, q.kind);
            fill_example(row, description);
            row.label = q.desc.empty() ? kind_words(q.kind) : q.desc;
            row.input_type = "number";
            // An input with a default value may be left empty.
            row.required = !q.default_value.has_value();
            form.rows.push_back(std::move(row));
        }
        bool target_is_quantity = false;
        // The description's target is used only when it names one of the relation's symbols;
        // otherwise the relation's left-hand side is the target.
        if (description && description->target) {
            for (const Quantity& q : relation->symbols)
                target_is_quantity = target_is_quantity || q.symbol == *description->target;
        }
        form.target = target_is_quantity ? *description->target : relation->lhs;
        form.example_target = form.target;
        form.target_mode = true;
    } else if (const Capability* procedure = find_procedure(model, key)) {
        for (const InputSpec& declared : procedure->inputs) {
            InputRow row;
            row.symbol = declared.symbol;
            row.unit_hint = kind_unit(model, declared.kind.text());
            fill_example(row, description);
            row.label = declared.meaning;
            // An empty declared type becomes "number".
            row.input_type = declared.type.text().empty() ? "number" : declared.type.text();
            row.choices = declared.choices;
            row.required = declared.required;
            form.rows.push_back(std::move(row));
        }
    } else {
        return std::nullopt;
    }
    form.key = std::string(key);
    // The id is always the carried model's, even when build_form_from gets another model.
    form.model_id = enveng::kModelId;
    return form;
}

}  // namespace ov::shell
