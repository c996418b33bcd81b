#include "model/dispatch.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "bridge/py_bridge.h"
#include "model/declared_inputs.h"
#include "model/procedure_args.h"
#include "model/procedure_list.h"
#include "model/run_checked.h"

namespace enveng {
namespace {

constexpr std::size_t kRowCount = std::size(kDeclaredRows);

// The written procedure of a key, or null.
constexpr ProcedureFn find_written(std::string_view key) {
    for (std::span<const WrittenProcedure> list : kTopicProcedureLists) {
        for (const WrittenProcedure& p : list) {
            if (p.key == key) return p.run;
        }
    }
    return nullptr;
}

// How many lines of all the topics' lists carry a key.
constexpr std::size_t count_written(std::string_view key) {
    std::size_t n = 0;
    for (std::span<const WrittenProcedure> list : kTopicProcedureLists) {
        for (const WrittenProcedure& p : list) n += p.key == key ? 1 : 0;
    }
    return n;
}

// Joins the pack's rows with the topics' written procedures. Evaluated by the compiler: a line of a
// topic's list without a capability, out of order within its list, named by two lines, or whose
// parameters do not match the capability's declared inputs stops the build here.
constexpr std::array<DispatchRow, kRowCount> build_dispatch_table() {
    for (std::span<const WrittenProcedure> list : kTopicProcedureLists) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const WrittenProcedure& p = list[i];
            const std::size_t row = find_declared_row(p.key);
            if (row == kNoRow) throw "a written procedure names no capability of the pack";
            if (kDeclaredRows[row].inputs.size() != p.arity)
                throw "a procedure's parameters differ from its inputs";
            if (i > 0 && !(list[i - 1].key < p.key))
                throw "a topic's procedure list is not in key order";
            if (count_written(p.key) != 1) throw "a procedure is listed by two topics";
        }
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

// The pack writes its capabilities in key order, so a key is found by halving.
constexpr bool keys_ascend() {
    for (std::size_t i = 1; i < kRowCount; ++i) {
        if (!(kDispatchTable[i - 1].key < kDispatchTable[i].key)) return false;
    }
    return true;
}
static_assert(keys_ascend(), "the dispatch rows are not in key order");

}  // namespace

std::span<const DispatchRow> dispatch_table() {
    return kDispatchTable;
}

const DispatchRow* find_dispatch_row(std::string_view key) {
    const auto row = std::lower_bound(
        kDispatchTable.begin(), kDispatchTable.end(), key,
        [](const DispatchRow& r, std::string_view k) { return r.key < k; });
    return row != kDispatchTable.end() && row->key == key ? &*row : nullptr;
}

ov::NativeOutcome dispatch_native(std::string_view key, const ov::KeywordMap& inputs) {
    const DispatchRow* row = find_dispatch_row(key);
    if (!row) return {ov::NativeOutcome::NotHandled{}};
    return dispatch_row(*row, inputs);
}

bool gather_procedure_args(const DispatchRow& row, const ov::KeywordMap& inputs,
                           ProcedureArgs& args) {
    for (const DeclaredInput& input : row.inputs) {
        auto given = inputs.find(input.symbol);
        if (given != inputs.end()) {
            args.push_back(ov::input_to_py(given->second));
        } else if (!input.required) {
            args.push_back(ov::new_none());
        } else {
            return false;
        }
    }
    return true;
}

ov::NativeOutcome dispatch_row(const DispatchRow& row, const ov::KeywordMap& inputs) {
    if (!row.procedure) return {ov::NativeOutcome::NotHandled{}};

    ProcedureArgs args;
    if (!gather_procedure_args(row, inputs, args)) return {ov::NativeOutcome::NotHandled{}};
    ov::PyResult first = row.procedure(args.span());
    args.clear();  // the procedure's inputs end with its run
    return run_checked(std::move(first), inputs, row);
}

}  // namespace enveng
