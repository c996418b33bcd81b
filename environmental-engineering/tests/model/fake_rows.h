#pragma once
// Dispatch rows of test procedures, for the dispatcher and the checked call without the pack.
#include <string>

#include "coerce/typed_input.h"
#include "model/dispatch.h"
#include "pack/native_hook.h"
#include "py/value.h"

namespace model_test {

// A row under a test key for a test procedure.
inline enveng::DispatchRow fake_row(std::span<const enveng::DeclaredInput> inputs,
                                    enveng::ProcedureFn procedure) {
    return enveng::DispatchRow{"enveng_test", inputs, procedure};
}

inline ov::KeywordMap keywords(std::initializer_list<std::pair<const char*, double>> numbers) {
    ov::KeywordMap map;
    for (const auto& [symbol, value] : numbers)
        map.emplace(symbol, ov::TypedInput::make_number(value));
    return map;
}

inline const ov::NativeOutcome::Computed* computed(const ov::NativeOutcome& out) {
    return std::get_if<ov::NativeOutcome::Computed>(&out.result);
}
inline const ov::NativeOutcome::Invalid* invalid(const ov::NativeOutcome& out) {
    return std::get_if<ov::NativeOutcome::Invalid>(&out.result);
}
inline bool not_handled(const ov::NativeOutcome& out) {
    return std::holds_alternative<ov::NativeOutcome::NotHandled>(out.result);
}

}  // namespace model_test
