// The number texts: format_number at the engine's usual digit counts, float_repr and the JSON
// float text, over doubles of every size (per call).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "num/float_repr.h"
#include "num/format_number.h"
#include "num/json_float_text.h"
#include "num/parse_float_text.h"

namespace {

// 1024 values from a fixed seed, so each run sees the same ones: a mantissa in [1, 10) times 10 to
// an exponent from -30 to 30, e.g. 3.2 times 10^-7.
const std::vector<double>& samples() {
    static const std::vector<double> values = [] {
        std::mt19937_64 rng(1);
        std::uniform_real_distribution<double> mantissa(1.0, 10.0);
        std::uniform_int_distribution<int> exponent(-30, 30);
        std::vector<double> v(1024);
        for (double& x : v) x = mantissa(rng) * std::pow(10.0, exponent(rng));
        return v;
    }();
    return values;
}

// Cycles through the samples; i++ & 1023 keeps the index in 0..1023 because 1024 is a power of
// two, e.g. i = 1025 gives 1.
template <typename F>
void run(benchmark::State& state, F f) {
    const std::vector<double>& xs = samples();
    std::size_t i = 0;
    for (auto _ : state) {
        auto text = f(xs[i++ & 1023]);
        benchmark::DoNotOptimize(text);
    }
}

// 6 and 12 are the digit counts passed to format_number.
void BM_FormatNumber6(benchmark::State& s) {
    run(s, [](double x) { return ov::format_number(x, 6); });
}
void BM_FormatNumber12(benchmark::State& s) {
    run(s, [](double x) { return ov::format_number(x, 12); });
}
void BM_FloatRepr(benchmark::State& s) {
    run(s, [](double x) { return ov::float_repr(x); });
}
void BM_JsonFloatText(benchmark::State& s) {
    run(s, [](double x) { return ov::json_float_text(x); });
}
// The texts are made with float_repr before the loop, so only parsing is timed, with the same
// wrap-around index as run.
void BM_ParseFloatText(benchmark::State& s) {
    std::vector<std::string> texts;
    for (double x : samples()) texts.push_back(ov::float_repr(x));
    std::size_t i = 0;
    for (auto _ : s) {
        auto v = ov::parse_float_text(texts[i++ & 1023]);
        benchmark::DoNotOptimize(v);
    }
}

BENCHMARK(BM_FormatNumber6);
BENCHMARK(BM_FormatNumber12);
BENCHMARK(BM_FloatRepr);
BENCHMARK(BM_JsonFloatText);
BENCHMARK(BM_ParseFloatText);

}  // namespace
