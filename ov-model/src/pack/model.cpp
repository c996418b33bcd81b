/*
 * Maps a condition's operator text to ConditionOp, and finds procedures, formulas, kinds and
 * labels in a Model by key.
 */
#include "pack/model.h"

namespace ov {

ConditionOp read_condition_op(std::string_view text) {
    // Texts must match exactly, so " >" or "=>" give Never.
    if (text == ">") return ConditionOp::Greater;
    if (text == "<") return ConditionOp::Less;
    if (text == ">=") return ConditionOp::GreaterEqual;
    if (text == "<=") return ConditionOp::LessEqual;
    if (text == "!=") return ConditionOp::NotEqual;
    return ConditionOp::Never;
}

const Capability* find_procedure(const Model& model, std::string_view key) {
    // A linear scan over the list; kinds and labels below use their map's own look-up instead.
    for (const Capability& c : model.procedures) {
        if (c.key == key) return &c;
    }
    return nullptr;
}

const Relation* find_formula(const Model& model, std::string_view key) {
    for (const Relation& r : model.formulas) {
        if (r.key == key) return &r;
    }
    return nullptr;
}

const Kind* find_kind(const Model& model, std::string_view name) {
    auto it = model.kinds.find(name);
    return it == model.kinds.end() ? nullptr : &it->second;
}

const Label* find_label(const Model& model, std::string_view phrase) {
    auto it = model.labels.find(phrase);
    return it == model.labels.end() ? nullptr : &it->second;
}

}  // namespace ov
