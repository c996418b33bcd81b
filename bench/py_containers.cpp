// The container side of the runtime as procedures use it: sum() over a list of floats, a for loop
// over a list, and the JSON of a procedure's output dict (with and without writing the text).
#include <benchmark/benchmark.h>

#include <string>

#include "bridge/py_bridge.h"
#include "json/json_write.h"
#include "py/arith.h"
#include "py/builtins.h"
#include "py/iter.h"

namespace {

using namespace ov;

PyValue float_list(std::size_t n) {
    PyValues items;
    for (std::size_t i = 0; i < n; ++i)
        items.push_back(new_float(0.1 * static_cast<double>(i + 1)));
    return new_list(std::move(items));
}

// A typical output dict: ten entries, mostly floats, one text and one list.
PyValue output_dict() {
    PyPairs pairs;
    const char* names[] = {"Q_m3s", "C_mgL", "V_m3", "HRT_h", "SRT_days", "X_mgL", "Px_kgd"};
    double x = 1234.56789;
    for (const char* name : names) {
        pairs.emplace_back(new_str(name), new_float(x));
        x /= 7.3;
    }
    pairs.emplace_back(new_str("n_tanks"), new_int(3));
    pairs.emplace_back(new_str("regime"), new_str("complete mix"));
    pairs.emplace_back(new_str("profile"), float_list(4));
    return new_dict(std::move(pairs));
}

void BM_SumFloatList1000(benchmark::State& state) {
    const PyValue list = float_list(1000);
    for (auto _ : state) {
        PyResult total = py_sum(list);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

// for x in list: total = total + x (one live iteration step and one py_add per item).
void BM_LoopAddFloatList1000(benchmark::State& state) {
    const PyValue list = float_list(1000);
    for (auto _ : state) {
        PyIter it = py_iter(list).value();
        PyValue total = new_float(0.0);
        for (PyValue x = py_iter_next(it); !x.is_end(); x = py_iter_next(it))
            total = py_add(total, x).value();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}

void BM_OutputDictToJson(benchmark::State& state) {
    const PyValue out = output_dict();
    for (auto _ : state) {
        JsonValue json = py_to_json(out);
        benchmark::DoNotOptimize(json);
    }
}

void BM_OutputDictToJsonText(benchmark::State& state) {
    const PyValue out = output_dict();
    for (auto _ : state) {
        std::string text = write_json(py_to_json(out));
        benchmark::DoNotOptimize(text);
    }
}

}  // namespace

BENCHMARK(BM_SumFloatList1000);
BENCHMARK(BM_LoopAddFloatList1000);
BENCHMARK(BM_OutputDictToJson);
BENCHMARK(BM_OutputDictToJsonText);
