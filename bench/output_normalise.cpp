// The output normalisation every procedure output goes through: a Float formatted with ".12g"
// through py_format and read back as a float. Also each half alone, and the empty format spec
// of the check messages (per call).
#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "num/parse_float_text.h"
#include "py/value.h"
#include "pyfmt/py_format.h"

namespace {

// Doubles of every size a procedure gives, from 1e-30 to 1e30.
const std::vector<ov::PyValue>& samples() {
    static const std::vector<ov::PyValue> values = [] {
        std::mt19937_64 rng(1);
        std::uniform_real_distribution<double> mantissa(1.0, 10.0);
        std::uniform_int_distribution<int> exponent(-30, 30);
        std::vector<ov::PyValue> v;
        for (int i = 0; i < 1024; ++i) {
            v.push_back(ov::new_float(mantissa(rng) * std::pow(10.0, exponent(rng))));
        }
        return v;
    }();
    return values;
}

void BM_NormaliseOutput(benchmark::State& state) {
    const std::vector<ov::PyValue>& xs = samples();
    std::size_t i = 0;
    for (auto _ : state) {
        ov::Result<std::string> text = ov::py_format(xs[i++ & 1023], ".12g");
        std::optional<double> back = ov::parse_float_text(text.value());
        benchmark::DoNotOptimize(back);
    }
}

void BM_Format12g(benchmark::State& state) {
    const std::vector<ov::PyValue>& xs = samples();
    std::size_t i = 0;
    for (auto _ : state) {
        ov::Result<std::string> text = ov::py_format(xs[i++ & 1023], ".12g");
        benchmark::DoNotOptimize(text);
    }
}

void BM_ReadBack(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const ov::PyValue& x : samples()) texts.push_back(ov::py_format(x, ".12g").value());
    std::size_t i = 0;
    for (auto _ : state) {
        std::optional<double> back = ov::parse_float_text(texts[i++ & 1023]);
        benchmark::DoNotOptimize(back);
    }
}

void BM_FormatEmptySpec(benchmark::State& state) {
    const std::vector<ov::PyValue>& xs = samples();
    std::size_t i = 0;
    for (auto _ : state) {
        ov::Result<std::string> text = ov::py_format(xs[i++ & 1023], "");
        benchmark::DoNotOptimize(text);
    }
}

BENCHMARK(BM_NormaliseOutput);
BENCHMARK(BM_Format12g);
BENCHMARK(BM_ReadBack);
BENCHMARK(BM_FormatEmptySpec);

}  // namespace
