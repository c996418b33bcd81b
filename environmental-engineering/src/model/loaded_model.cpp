#include "model/loaded_model.h"

#include <string>
#include <utility>

#include "lib/fatal.h"
#include "model/dispatch.h"
#include "model/embedded_pack.h"
#include "pack/load_pack.h"
#include "py/error.h"

namespace enveng {
namespace {

// The text in its quoted debug form, as diagnostics quote a message: Other("...") without the
// kind's name and parentheses.
std::string quoted(const std::string& text) {
    const std::string debug = ov::py_error_debug(ov::PyError::Other(text));
    return debug.substr(6, debug.size() - 7);
}

}  // namespace

ov::Model init_loaded_model() {
    ov::Checked<ov::Model> load = ov::load_pack(embedded_pack());
    if (!load) ov::fatal_stop("the bundled model data is valid: " + quoted(load.message()));
    ov::Model model = std::move(*load);
    model.native_hook = dispatch_native;
    return model;
}

const ov::Model& loaded_model() {
    // A function-local static is the one-time guard: one caller loads, concurrent callers wait,
    // and the finished model is published to every thread. Never destroyed, so a worker that
    // outlives main cannot race static destruction.
    static const ov::Model* const model = new ov::Model(init_loaded_model());
    return *model;
}

void loaded_model_once() {
    (void)loaded_model();
}

}  // namespace enveng
