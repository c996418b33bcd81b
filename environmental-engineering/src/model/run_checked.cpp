#include "model/run_checked.h"

#include <limits>
#include <string>
#include <utility>

#include "bridge/py_bridge.h"
#include "model/check_residual.h"
#include "model/debug_lines.h"
#include "model/procedure_args.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/items.h"
#include "py/methods.h"
#include "py/text.h"

namespace enveng {
namespace {

using ov::PyKind;
using ov::PyResult;
using ov::PyValue;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The re-run's inputs: every entry of the keyword map, declared or not, converted afresh.
PyValue rerun_dict(const ov::KeywordMap& inputs) {
    ov::PyPairs pairs;
    pairs.reserve(inputs.size());
    for (const auto& [symbol, value] : inputs) {
        pairs.emplace_back(ov::new_str(symbol), ov::input_to_py(value));
    }
    return ov::new_dict(std::move(pairs));
}

// The second run: required inputs by subscript, optional ones with get(symbol, None), from a dict
// of the keyword map.
PyResult rerun_through_dict(const ov::KeywordMap& inputs, const DispatchRow& row) {
    const PyValue given = rerun_dict(inputs);
    ov::PyValues args;
    args.reserve(row.inputs.size());
    for (const DeclaredInput& input : row.inputs) {
        const PyValue symbol = ov::new_str(input.symbol);
        if (input.required) {
            OV_TRY(value, ov::py_getitem(given, symbol));
            args.push_back(std::move(value));
        } else {
            const PyValue get_args[] = {symbol, ov::new_none()};
            OV_TRY(value, ov::py_call_method(given, "get", get_args));
            args.push_back(std::move(value));
        }
    }
    return row.procedure(args);
}

// The same arguments converted straight from the keyword map, which the dict holds one to one.
// Only a required input missing from the map (whose subscript error the dict branch gives)
// takes that branch.
PyResult rerun(const ov::KeywordMap& inputs, const DispatchRow& row) {
    ProcedureArgs args;
    if (!gather_procedure_args(row, inputs, args)) return rerun_through_dict(inputs, row);
    return row.procedure(args.span());
}

// The comparison as the runtime spells it, through second.items(); for a re-run that gave
// something other than a dict, whose items() error is the comparison's.
ov::Result<double> compare_through_items(const PyValue& first, const PyValue& second) {
    OV_TRY(items, ov::py_call_method(second, "items", {}));
    PyValue largest = ov::new_float(0.0);
    auto pairs = items.list_cell().read();
    for (const PyValue& pair : *pairs) {
        const PyValue& key = pair.tuple_items()[0];
        const PyValue& value = pair.tuple_items()[1];
        OV_TRY(known, ov::py_contains(first, key));
        if (!known) return kInfinity;
        OV_TRY(earlier, ov::py_getitem(first, key));
        OV_TRY(r, check_residual(earlier, value));
        OV_TRY(larger, ov::py_lt(largest, r));
        if (larger) largest = std::move(r);
    }
    return ov::py_to_f64(largest);
}

// The first run's value of a text key, found as py_getitem finds it (no other kind of key equals
// a text); null when absent.
const PyValue* value_of_text_key(const ov::PyPairs& pairs, std::string_view key) {
    for (const ov::PyPair& pair : pairs) {
        if (pair.first.is(PyKind::Str) && pair.first.as_str() == key) return &pair.second;
    }
    return nullptr;
}

// The largest residual over the re-run's outputs, in the re-run's order; +inf for an output that
// the first run lacks. A NaN residual never replaces the running maximum. The pairs of both dicts
// are read in place; a key that is not a text is looked up as the runtime does.
ov::Result<double> compare_runs(const PyValue& first, const PyValue& second) {
    if (!second.is(PyKind::Dict)) return compare_through_items(first, second);
    PyValue largest = ov::new_float(0.0);
    auto earlier_pairs = first.dict_cell().read();
    auto pairs = second.dict_cell().read();
    for (const ov::PyPair& pair : *pairs) {
        const PyValue& key = pair.first;
        const PyValue& value = pair.second;
        if (key.is(PyKind::Str)) {
            const PyValue* earlier = value_of_text_key(*earlier_pairs, key.as_str());
            if (!earlier) return kInfinity;
            OV_TRY(r, check_residual(*earlier, value));
            OV_TRY(larger, ov::py_lt(largest, r));
            if (larger) largest = std::move(r);
            continue;
        }
        OV_TRY(known, ov::py_contains(first, key));
        if (!known) return kInfinity;
        OV_TRY(found, ov::py_getitem(first, key));
        OV_TRY(r, check_residual(found, value));
        OV_TRY(larger, ov::py_lt(largest, r));
        if (larger) largest = std::move(r);
    }
    return ov::py_to_f64(largest);
}

double check_error(const ov::PyError& error) {
    if (ov_debug_enabled()) write_debug_line("check error: " + ov::py_error_debug(error));
    return kNaN;
}

double self_check_residual(const PyValue& first, const ov::KeywordMap& inputs,
                           const DispatchRow& row) {
    PyResult second = rerun(inputs, row);
    if (!second.ok()) {
        if (second.error().kind() == ov::PyErrorKind::Unsupported)
            return check_error(second.error());
        return kInfinity;
    }
    ov::Result<double> residual = compare_runs(first, second.value());
    if (!residual.ok()) return check_error(residual.error());
    return residual.value();
}

}  // namespace

ov::NativeOutcome run_checked(PyResult first, const ov::KeywordMap& inputs,
                              const DispatchRow& row) {
    if (!first.ok()) {
        const ov::PyError& error = first.error();
        if (error.kind() == ov::PyErrorKind::Value) {
            return {ov::NativeOutcome::Invalid{error.message()}};
        }
        if (ov_debug_enabled()) write_debug_line("internal error: " + ov::py_error_debug(error));
        return {ov::NativeOutcome::NotHandled{}};
    }
    const PyValue& outputs = first.value();
    if (!outputs.is(PyKind::Dict)) return {ov::NativeOutcome::NotHandled{}};

    ov::NativeOutcome::Computed computed;
    {
        auto pairs = outputs.dict_cell().read();
        computed.outputs.reserve(pairs->size());
        for (const auto& [key, value] : *pairs) {
            computed.outputs.emplace_back(ov::py_str(key), ov::py_to_json(value));
        }
    }
    computed.residual = self_check_residual(outputs, inputs, row);
    if (!(computed.residual <= CHECK_TOLERANCE) && ov_debug_enabled()) {
        write_debug_line("check failed: residual " + residual_text(computed.residual));
    }
    return {std::move(computed)};
}

}  // namespace enveng
