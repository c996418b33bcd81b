#pragma once
// A small hand-built model for the tests of solve, with a native hook of the tests' own.
#include <map>
#include <string>

#include "pack/model.h"
#include "pack/native_hook.h"

namespace ov::test {

// What the fake hook answers, and what it saw on its last call.
struct HookScript {
    NativeOutcome reply;
    std::map<std::string, TypedInput> seen;  // the keyword map of the last call, sorted
    std::string seen_key;
    int calls = 0;
};
HookScript& hook_script();

NativeOutcome fake_hook(std::string_view key, const KeywordMap& inputs);

// Kinds: mass_concentration, temperature, temperature_difference, speed, length.
// Capabilities:
//   enveng_mix (native; "Mixing"): C mass_concentration, T temperature, dT temperature_difference
//     (optional), n number, cls choice rural/urban, N integer 1..100, v vector (optional),
//     k kind "integer" (optional); outputs ratio (number), y (mass_concentration), primary y.
//   enveng_empty (native): no inputs, no outputs.
//   enveng_trees (not native): x length, w vector (optional); outputs from trees set by tests.
Model test_model();

}  // namespace ov::test
