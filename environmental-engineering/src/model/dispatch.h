#pragma once
// The native hook of the model: from a capability key and the keyword map of converted inputs to
// the procedure's checked outcome.
//
// The dispatch table has one row per capability of the built-in pack, in the pack's key order:
// the key, the declared inputs (symbol and required flag, in declaration order) and the procedure
// of the same name from the topics' dispatch lists. A capability that no list names has no
// procedure in its row and answers NotHandled, which the engine shows as an internal error.
#include <span>
#include <string_view>

#include "kit/procedure.h"
#include "model/procedure_args.h"
#include "pack/native_hook.h"

namespace enveng {

struct DeclaredInput {
    std::string_view symbol;
    bool required = true;
};

struct DispatchRow {
    std::string_view key;
    std::span<const DeclaredInput> inputs;
    ProcedureFn procedure = nullptr;  // null when no topic's list names the capability
};

// The 99 rows, fixed when the program is built.
std::span<const DispatchRow> dispatch_table();

// The row whose key equals `key` byte for byte, or null.
const DispatchRow* find_dispatch_row(std::string_view key);

// The hook that the loaded model's `native_hook` slot holds. Converts the row's inputs from the
// keyword map in declaration order (an optional input that was not given is None), runs the
// procedure and hands its result to `run_checked`. A key without a row or without a procedure, or
// a required input missing from the map, answers NotHandled without running anything. Writes no
// diagnostic line of its own.
ov::NativeOutcome dispatch_native(std::string_view key, const ov::KeywordMap& inputs);

// The row's arguments converted from the keyword map in declaration order, None for an optional
// input that was not given; false, with args partly filled, when a required input is missing.
bool gather_procedure_args(const DispatchRow& row, const ov::KeywordMap& inputs,
                           ProcedureArgs& args);

// What dispatch_native does once it has found the row (tests give it rows of their own).
ov::NativeOutcome dispatch_row(const DispatchRow& row, const ov::KeywordMap& inputs);

}  // namespace enveng
