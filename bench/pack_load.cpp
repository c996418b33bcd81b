// Loading the built-in model data pack: once per process, on the first use of the model; it
// should take under 5 ms, most of it reading the JSON.
#include <benchmark/benchmark.h>

#include "model/embedded_pack.h"
#include "json/json_read.h"
#include "pack/load_pack.h"

namespace {

void BM_LoadBuiltInPack(benchmark::State& state) {
    std::string_view text = enveng::embedded_pack();
    for (auto _ : state) {
        ov::Checked<ov::Model> loaded = ov::load_pack(text);
        if (!loaded) state.SkipWithError(loaded.message().c_str());
        benchmark::DoNotOptimize(loaded);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LoadBuiltInPack)->Unit(benchmark::kMillisecond);

void BM_ReadBuiltInPackJson(benchmark::State& state) {
    std::string_view text = enveng::embedded_pack();
    for (auto _ : state) benchmark::DoNotOptimize(ov::read_json(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadBuiltInPackJson)->Unit(benchmark::kMillisecond);

}  // namespace
