/*
 * Gives ov-cli its model, swapping in a native hook that fails on purpose for one capability key
 * when OV_CLI_FORCE_FAILURE names one. The setting is parsed once into a static ForcedFailure; a
 * copy of the loaded model is made only when a key is set, and failing_hook passes every other key
 * on to the loaded model's own hook.
 */
#include "forced_failure.h"

#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "lib/fatal.h"
#include "model/loaded_model.h"

namespace {

struct ForcedFailure {
    bool fatal_stop = false;
    std::string key;
};

// Read once, before the model copy that uses it is made.
const ForcedFailure& forced_failure() {
    static const ForcedFailure failure = [] {
        const char* setting = std::getenv("OV_CLI_FORCE_FAILURE");
        const std::string_view text = setting != nullptr ? setting : "";
        const std::size_t blank = text.find(' ');
        // Split at the first blank, e.g. "fatal_stop area" gives a fatal stop for "area"; any
        // other first word means bad_alloc, and a setting with no blank forces nothing.
        if (blank == std::string_view::npos) return ForcedFailure{};
        return ForcedFailure{text.substr(0, blank) == "fatal_stop",
                             std::string(text.substr(blank + 1))};
    }();
    return failure;
}

ov::NativeOutcome failing_hook(std::string_view key, const ov::KeywordMap& inputs) {
    const ForcedFailure& failure = forced_failure();
    if (key == failure.key) {
        if (failure.fatal_stop) ov::fatal_stop("forced by OV_CLI_FORCE_FAILURE");
        throw std::bad_alloc();
    }
    return enveng::loaded_model().native_hook(key, inputs);
}

}  // namespace

const ov::Model& model_for_requests() {
    if (forced_failure().key.empty()) return enveng::loaded_model();
    // The copy is built once, on the first call.
    static const ov::Model failing = [] {
        ov::Model copy = enveng::loaded_model();
        copy.native_hook = failing_hook;
        return copy;
    }();
    return failing;
}
