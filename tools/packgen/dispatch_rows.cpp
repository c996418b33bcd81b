#include "dispatch_rows.h"

namespace packgen {

std::string write_dispatch_rows(const std::vector<const CapabilityDecl*>& caps) {
    std::string out =
        "// The dispatch rows of the model data pack, one per capability in key order: the key, "
        "then\n"
        "// each input's symbol and required flag in declaration order. Written by tools/packgen "
        "from\n"
        "// data/pack-src together with data/model-pack.json; do not edit.\n";
    for (const CapabilityDecl* cap : caps) {
        out += "{\"" + cap->key + "\", {";
        for (std::size_t i = 0; i < cap->inputs.size(); ++i) {
            const InputDecl& in = cap->inputs[i];
            out += (i > 0 ? ", " : "");
            out += "{\"" + in.symbol + "\", " + (in.required ? "true" : "false") + "}";
        }
        out += "}},\n";
    }
    return out;
}

}  // namespace packgen
