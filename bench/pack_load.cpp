// Loading the built-in model data pack: once per process, on the first use of the model; it
// should take well under 20 ms.
#include <benchmark/benchmark.h>

#include "model/embedded_pack.h"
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

}  // namespace
