#include "kit/finish_outputs.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "py/arith.h"
#include "py/builtins.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/methods.h"
#include "pyfmt/py_format.h"
#include "pyfmt/round_12_digits.h"
#include "pymath/math_call.h"

namespace enveng {

using ov::PyKind;
using ov::PyResult;
using ov::PyValue;

namespace {

// The output symbols are the same few texts on every run: each thread keeps one Str of each and
// hands out copies of it (a Str never changes). The store is emptied should it ever grow large.
struct SymbolHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

PyValue symbol_str(std::string_view symbol) {
    thread_local std::unordered_map<std::string, PyValue, SymbolHash, std::equal_to<>> known;
    if (auto it = known.find(symbol); it != known.end()) return it->second;
    if (known.size() >= 1024) known.clear();
    return known.emplace(std::string(symbol), ov::new_str(symbol)).first->second;
}

}  // namespace

PyResult normalise_output_value(const PyValue& value) {
    switch (value.kind()) {
        case PyKind::Bool:
        case PyKind::Str:
        case PyKind::None:
        case PyKind::Int:
        case PyKind::LongInt:
            return value;
        case PyKind::List:
        case PyKind::Tuple: {
            OV_TRY(items, ov::py_to_vec(value));
            ov::PyValues normalised;
            normalised.reserve(items.size());
            for (const PyValue& item : items) {
                OV_TRY(n, normalise_output_value(item));
                normalised.push_back(std::move(n));
            }
            return ov::new_list(std::move(normalised));
        }
        case PyKind::Float: {
            // The rules below for the commonest output, without building the texts.
            const double x = value.as_float();
            if (x == 0.0) return ov::new_float(0.0);
            if (!std::isfinite(x)) return value;
            if (const std::optional<double> rounded = ov::round_to_12_digits(x))
                return ov::py_add(ov::new_float(*rounded), ov::new_float(0.0));
            break;
        }
        default:
            break;
    }
    if (ov::py_eq(value, ov::new_int(0))) return ov::new_float(0.0);
    OV_TRY(finite, ov::math_call("isfinite", value));
    if (!finite.as_bool()) return value;
    OV_TRY(text, ov::py_format(value, ".12g"));
    OV_TRY(rounded, ov::py_float(ov::new_str(text)));
    return ov::py_add(rounded, ov::new_float(0.0));
}

PyResult finish_outputs(const PyValue& result) {
    OV_TRY(items, ov::py_call_method(result, "items", {}));
    OV_TRY(pairs, ov::py_to_vec(items));
    ov::PyPairs finished;
    finished.reserve(pairs.size());
    for (const PyValue& pair : pairs) {
        const ov::PyValues& key_value = pair.tuple_items();
        OV_TRY(value, normalise_output_value(key_value[1]));
        finished.emplace_back(key_value[0], std::move(value));
    }
    return ov::new_dict(std::move(finished));
}

PyResult finish_outputs(std::initializer_list<std::pair<std::string_view, PyValue>> outputs) {
    // The finished dict built at once, as the dict of the outputs would give it when no symbol
    // repeats (a repeated one takes the general branch, which merges them as a dict does).
    for (auto a = outputs.begin(); a != outputs.end(); ++a) {
        for (auto b = outputs.begin(); b != a; ++b) {
            if (a->first == b->first) {
                ov::PyPairs pairs;
                for (const auto& [symbol, value] : outputs)
                    pairs.emplace_back(ov::new_str(symbol), value);
                return finish_outputs(ov::new_dict(std::move(pairs)));
            }
        }
    }
    ov::PyPairs finished;
    finished.reserve(outputs.size());
    for (const auto& [symbol, value] : outputs) {
        OV_TRY(normalised, normalise_output_value(value));
        finished.emplace_back(symbol_str(symbol), std::move(normalised));
    }
    return ov::new_dict(std::move(finished));
}

}  // namespace enveng
