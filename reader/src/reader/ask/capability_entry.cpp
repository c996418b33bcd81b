/*
 * Looks a key up among formulas before procedures, so a key in both is reported as a formula;
 * unknown keys give empty fields.
 */
#include "reader/ask/capability_entry.h"

#include "reader/form_reader.h"

namespace ov {

CapabilityEntry capability_entry(const Model& model, std::string_view key) {
    if (const Relation* f = find_capability(model.formulas, key)) return {f->name, "formula"};
    if (const Capability* p = find_capability(model.procedures, key)) return {p->name, "procedure"};
    return {};
}

}  // namespace ov
