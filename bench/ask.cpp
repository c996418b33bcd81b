// The question reader as the desktop's ask bar uses it, with the question index already built by
// the warm-up: a documented question (read by its form, then solved) and a free question (ranked,
// read by the binder for each candidate, then solved). Goal: under 2 ms each.
#include <benchmark/benchmark.h>

#include "model/loaded_model.h"
#include "reader/ask/ask_question.h"
#include "reader/index_cache.h"

namespace {

void ask_warm(benchmark::State& state, const char* question) {
    const ov::Model& model = enveng::loaded_model();
    ov::question_index(model);  // the warm-up build
    for (auto _ : state) {
        ov::JsonValue reply = ov::ask_question(model, question);
        benchmark::DoNotOptimize(reply);
    }
}
BENCHMARK_CAPTURE(ask_warm, worked_example,
                  "Electrostatic precipitator efficiency: w = 0.1 m/s, A = 5000 m^2, Q = 200 m^3/s")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ask_warm, free_question,
                  "A tank holds 1000 m^3 and receives a flow of 0.5 m^3/s. What is the detention "
                  "time?")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ask_warm, free_question_values_first,
                  "With Q = 150 m^3/s, A = 4000 m^2 and w = 12 cm/s, what is the collection "
                  "efficiency of the precipitator?")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
