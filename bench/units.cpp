// Unit parsing: the question reader parses many candidate unit texts per question.
#include <benchmark/benchmark.h>

#include "units/parse_unit.h"

namespace {

void BM_ParseUnitCompound(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ov::parse_unit("kg/(m^2*s)"));
}
BENCHMARK(BM_ParseUnitCompound);

void BM_ParseUnitPrefixed(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ov::parse_unit("mg/L"));
}
BENCHMARK(BM_ParseUnitPrefixed);

void BM_ParseUnitUnknown(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ov::parse_unit("lightyears"));
}
BENCHMARK(BM_ParseUnitUnknown);

}  // namespace
