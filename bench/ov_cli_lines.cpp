// ov-cli's line loop on one long line of "a" (128 and 256 MiB, no line feed), handed over from
// memory in reads of the size the loop asks for, as a file on standard input gives it. The
// reply is the line's length, so the figure is the loop's own cost: a line twice as long should
// take about twice as long.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "line_batches.h"

namespace {

void BM_OneLongLine(benchmark::State& state) {
    const std::string input(static_cast<std::size_t>(state.range(0)), 'a');
    for (auto _ : state) {
        std::size_t at = 0;
        std::size_t written = 0;
        const LineStreams streams{
            [&](char* into, std::size_t size) {
                const std::size_t n = std::min(size, input.size() - at);
                std::memcpy(into, input.data() + at, n);
                at += n;
                return n;
            },
            [&](std::string_view out) { written += out.size(); }};
        answer_lines_in_batches(streams, [](std::string_view line, std::string& out) {
            out += std::to_string(line.size());
            out += '\n';
        });
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
    state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_OneLongLine)
    ->Arg(std::int64_t{128} << 20)
    ->Arg(std::int64_t{256} << 20)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
