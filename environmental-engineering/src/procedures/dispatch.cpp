#include "procedures/dispatch.h"

#include <array>
#include <iterator>
#include <utility>

#include "procedures/declared_inputs.h"
#include "procedures/procedure_list.h"
#include "procedures/run_checked.h"
#include "py/bridge.h"

namespace enveng {
namespace {

constexpr std::size_t kRowCount = std::size(kDeclaredRows);

// The written procedure of a key, or null.
constexpr ProcedureFn find_written(std::string_view key) {
    for (const WrittenProcedure& p : kWrittenProcedures) {
        if (p.key == key) return p.run;
    }
    return nullptr;
}

// Joins the pack's rows with the written procedures. Evaluated by the compiler: an entry of the
// procedure list without a capability, out of order, or whose parameters do not match the
// capability's declared inputs stops the build here.
constexpr std::array<DispatchRow, kRowCount> build_dispatch_table() {
    for (std::size_t i = 0; i < std::size(kWrittenProcedures); ++i) {
        const WrittenProcedure& p = kWrittenProcedures[i];
        const std::size_t row = find_declared_row(p.key);
        if (row == kNoRow) throw "a written procedure names no capability of the pack";
        if (kDeclaredRows[row].inputs.size() != p.arity)
            throw "a procedure's parameters differ from its inputs";
        if (i > 0 && !(kWrittenProcedures[i - 1].key < p.key))
            throw "the procedure list is not in key order";
    }
    std::array<DispatchRow, kRowCount> table{};
    for (std::size_t i = 0; i < kRowCount; ++i) {
        const DeclaredRow& row = kDeclaredRows[i];
        table[i] = DispatchRow{
            row.key, std::span<const DeclaredInput>(row.inputs.begin(), row.inputs.size()),
            find_written(row.key)};
    }
    return table;
}

constexpr std::array<DispatchRow, kRowCount> kDispatchTable = build_dispatch_table();

}  // namespace

std::span<const DispatchRow> dispatch_table() {
    return kDispatchTable;
}

const DispatchRow* find_dispatch_row(std::string_view key) {
    for (const DispatchRow& row : kDispatchTable) {
        if (row.key.size() == key.size() && row.key == key) return &row;
    }
    return nullptr;
}

ov::NativeOutcome dispatch_native(std::string_view key, const ov::KeywordMap& inputs) {
    const DispatchRow* row = find_dispatch_row(key);
    if (!row) return {ov::NativeOutcome::NotHandled{}};
    return dispatch_row(*row, inputs);
}

ov::NativeOutcome dispatch_row(const DispatchRow& row, const ov::KeywordMap& inputs) {
    if (!row.procedure) return {ov::NativeOutcome::NotHandled{}};

    ov::PyValues args;
    args.reserve(row.inputs.size());
    for (const DeclaredInput& input : row.inputs) {
        auto given = inputs.find(input.symbol);
        if (given != inputs.end()) {
            args.push_back(ov::input_to_py(given->second));
        } else if (!input.required) {
            args.push_back(ov::new_none());
        } else {
            return {ov::NativeOutcome::NotHandled{}};
        }
    }
    ov::PyResult first = row.procedure(args);
    args.clear();  // the procedure's inputs end with its run
    return run_checked(std::move(first), inputs, row);
}

}  // namespace enveng
