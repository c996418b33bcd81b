// The capability search as the desktop uses it: the question index is built once (the warm-up
// thread's first search; goal under 20 ms), then every keystroke searches on the UI thread with
// the index cached (goal under 50 µs per search).
#include "reader/search.h"

#include <benchmark/benchmark.h>

#include <string>

#include "model/loaded_model.h"
#include "reader/index_cache.h"
#include "reader/question_index.h"
#include "reader/question_token.h"

namespace {

void BM_BuildQuestionIndex(benchmark::State& state) {
    const ov::Model& model = enveng::loaded_model();
    for (auto _ : state) {
        ov::QuestionIndex index = ov::build_question_index(model);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_BuildQuestionIndex)->Unit(benchmark::kMillisecond);

void search_warm(benchmark::State& state, const char* query) {
    const ov::Model& model = enveng::loaded_model();
    ov::question_index(model);  // the warm-up build
    for (auto _ : state) {
        std::string result = ov::search_capabilities(model, query, 60);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK_CAPTURE(search_warm, word_typed, "settl")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search_warm, two_words, "settling velocity ")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(search_warm, misspelt_name, "activated sludge complete mix desing")
    ->Unit(benchmark::kMicrosecond);

void BM_TokenizeQuestion200(benchmark::State& state) {
    const std::string question =
        "What is the effluent substrate concentration of a complete-mix activated sludge "
        "reactor with Y = 0.5, k = 5 1/d, Ks = 60 mg/L, kd = 0.06 1/d, SRT = 10 d, HRT = 6 h "
        "and S0 = 250 mg/L?";
    for (auto _ : state) {
        std::vector<ov::QuestionToken> tokens = ov::tokenize_question(question);
        benchmark::DoNotOptimize(tokens);
    }
    state.SetLabel(std::to_string(question.size()) + " characters");
}
BENCHMARK(BM_TokenizeQuestion200)->Unit(benchmark::kMicrosecond);

}  // namespace
