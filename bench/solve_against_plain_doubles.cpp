// Every air-pollution capability three ways, to set the engine against the floor:
//
//   BM_Solve/<capability>        request text -> Answer JSON through solve with the built-in pack
//                                (reading, unit conversion, the procedure, its self-check re-run,
//                                the answer's JSON): what a client pays per request. Its counter
//                                allocs_per_solve counts the heap allocations of one solve.
//   BM_Procedure/<capability>    one run of the procedure on runtime values, as the dispatcher
//                                calls it: the cost of writing the arithmetic against the runtime.
//   BM_PlainDoubles/<capability> the same arithmetic with plain doubles: the floor.
//
// Run with --benchmark_repetitions=9 --benchmark_report_aggregates_only=true for medians; the
// ratios of the three rows of one capability are the overheads of the layers.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "air_pollution_by_hand.h"

// Every allocation of this program is counted, so that a benchmark can report its own.
namespace {
std::atomic<std::uint64_t> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

void BM_SolveCountingAllocations(benchmark::State& state, const air_by_hand::Example& example) {
    const std::uint64_t before = g_allocations.load(std::memory_order_relaxed);
    air_by_hand::BM_Solve(state, example);
    const std::uint64_t after = g_allocations.load(std::memory_order_relaxed);
    state.counters["allocs_per_solve"] =
        static_cast<double>(after - before) / static_cast<double>(state.iterations());
}

// Registered in groups of three per capability, so that the three rows stand together.
[[maybe_unused]] const bool kRegistered = [] {
    for (const air_by_hand::Example& example : air_by_hand::kExamples) {
        const std::string name = std::string(example.key).substr(7);  // without "enveng_"
        benchmark::RegisterBenchmark(("BM_Solve/" + name).c_str(), BM_SolveCountingAllocations,
                                     example);
        benchmark::RegisterBenchmark(("BM_Procedure/" + name).c_str(), air_by_hand::BM_Procedure,
                                     example);
        benchmark::RegisterBenchmark(("BM_PlainDoubles/" + name).c_str(),
                                     air_by_hand::plain_copy(example));
    }
    return true;
}();

}  // namespace
