// Reading an "edges" text the way input coercion does: the three fixed patterns from the thread's
// pattern cache, a split into pieces, a full match of each piece and its groups.
#include <benchmark/benchmark.h>

#include <string>

#include "pyre/match.h"
#include "pyre/pattern.h"

namespace {

constexpr const char* kSplit = "[;,]\\s*";
constexpr const char* kDash =
    "\\s*([^\\s\\-–]+)\\s*[-–]\\s*([^\\s\\-–]+)(?:\\s+([-+−]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";
constexpr const char* kSpace = "\\s*(\\S+)\\s+(\\S+)(?:\\s+([-+−]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";

// The number of groups read, so that nothing is optimised away.
std::size_t read_edges(std::string_view text) {
    using namespace ov;
    const PyValue split = re_compile(kSplit, 0).value();
    const PyValue dash = re_compile(kDash, 0).value();
    const PyValue space = re_compile(kSpace, 0).value();
    const PyValue pieces = re_exec(split, text, 0).value();
    std::size_t groups = 0;
    for (const PyValue& piece : *pieces.list_cell().read()) {
        PyValue m = re_match(dash, MatchMode::Fullmatch, piece).value();
        if (m.is(PyKind::None)) m = re_match(space, MatchMode::Fullmatch, piece).value();
        if (m.is(PyKind::None)) continue;
        groups += match_method(m, "groups", {}).value().tuple_items().size();
    }
    return groups;
}

void BM_CompileCacheHit(benchmark::State& state) {
    benchmark::DoNotOptimize(ov::re_compile(kDash, 0));
    for (auto _ : state) benchmark::DoNotOptimize(ov::re_compile(kDash, 0));
}
BENCHMARK(BM_CompileCacheHit);

void BM_ReadTwoEdges(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(read_edges("A-B 4; B-C 2"));
}
BENCHMARK(BM_ReadTwoEdges);

void BM_ReadFiftyEdges(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 50; ++i) {
        text += "N" + std::to_string(i) + " – N" + std::to_string(i + 1) + " " + std::to_string(i) +
                ".5; ";
    }
    for (auto _ : state) benchmark::DoNotOptimize(read_edges(text));
}
BENCHMARK(BM_ReadFiftyEdges);

}  // namespace
