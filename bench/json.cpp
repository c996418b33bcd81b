// Reading and writing a JSON document of about 500 KB, shaped like the model data pack: an object
// of capability records with texts, exact decimal numbers, lists and nested objects.
#include <benchmark/benchmark.h>

#include <string>

#include "json/json_read.h"
#include "json/json_write.h"

namespace {

// The loop keeps adding records until a running size estimate reaches 500 * 1000 bytes; the
// estimate counts each record's own written text plus its key and 4 more bytes per member, so the
// final document only lands near that size.
std::string make_document() {
    using ov::JsonValue;
    JsonValue capabilities = JsonValue::object();
    std::size_t size = 0;
    for (int i = 0; size < 500 * 1000; ++i) {
        JsonValue inputs = JsonValue::array();
        for (int k = 0; k < 4; ++k) {
            // Each record gets 4 inputs: "required" alternates (true for k = 0 and 2), "min" keeps
            // the exact decimal texts "0.01" to "0.04" through number_text, and "max" is a double,
            // 1000000.25 for k = 0.
            inputs.push_back(JsonValue::object({
                {"symbol", "x" + std::to_string(k)},
                {"kind", "mass_concentration"},
                {"meaning", "Concentration of the pollutant at the receptor, \"as measured\""},
                {"required", k % 2 == 0},
                {"min", JsonValue::number_text("0.0" + std::to_string(k + 1))},
                {"max", 1e6 * (k + 1) + 0.25},
            }));
        }
        // The outputs list mixes texts with a null, and the example list mixes an integer with
        // doubles, e.g. for i = 3 it holds 3, -1.5 and 3e-7.
        JsonValue record = JsonValue::object({
            {"name", "Capability number " + std::to_string(i)},
            {"inputs", std::move(inputs)},
            {"outputs", JsonValue::array({"C", "Q", nullptr})},
            {"example", JsonValue::array({i, -i * 0.5, 1e-7 * i})},
        });
        // The key includes the counter i, so every record goes in under a key no earlier record
        // used.
        const std::string key = "enveng_capability_" + std::to_string(i);
        size += key.size() + ov::write_json(record).size() + 4;
        capabilities.set(key, std::move(record));
    }
    return ov::write_json(JsonValue::object({{"model", "enveng"}, {"capabilities", capabilities}}));
}

// The static is built on the first call, outside any timed loop, and every benchmark below then
// shares the same text without rebuilding it.
const std::string& document() {
    static const std::string text = make_document();
    return text;
}

void BM_JsonRead(benchmark::State& state) {
    const std::string& text = document();
    for (auto _ : state) {
        // The result is kept in a named variable and handed to DoNotOptimize so the parse cannot
        // be dropped as unused.
        ov::Checked<ov::JsonValue> r = ov::read_json(text);
        benchmark::DoNotOptimize(r);
    }
    // Bytes processed is iterations times the input length, so the report shows reading
    // throughput.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_JsonRead)->Unit(benchmark::kMillisecond);

// The general reader alone, which read_json leaves only the texts its fast path does not read.
void BM_JsonReadGeneralReader(benchmark::State& state) {
    const std::string& text = document();
    for (auto _ : state) {
        // Same measurement as BM_JsonRead, but on read_json_full.
        ov::Checked<ov::JsonValue> r = ov::read_json_full(text);
        benchmark::DoNotOptimize(r);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonReadGeneralReader)->Unit(benchmark::kMillisecond);

void BM_JsonWrite(benchmark::State& state) {
    // The tree is parsed once before the loop, so only writing is timed.
    const ov::JsonValue value = ov::read_json(document()).value();
    std::size_t size = 0;
    for (auto _ : state) {
        // size is taken from the output itself; the throughput uses the last iteration's length,
        // which assumes each write gives the same text length.
        std::string text = ov::write_json(value);
        size = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
}
BENCHMARK(BM_JsonWrite)->Unit(benchmark::kMillisecond);

void BM_JsonCopy(benchmark::State& state) {
    // The tree is parsed once so that only the copy is timed.
    const ov::JsonValue value = ov::read_json(document()).value();
    for (auto _ : state) {
        ov::JsonValue copy = value;
        benchmark::DoNotOptimize(copy);
    }
    // Throughput here is measured against the JSON text length, not against the tree's memory
    // size; document() returns the cached text.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * document().size()));
}
BENCHMARK(BM_JsonCopy)->Unit(benchmark::kMillisecond);

}  // namespace
