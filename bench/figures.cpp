// The figure set of one answer, as the desktop asks for it after its solve: the answer is
// remembered on the thread, then figures_json draws up to four documents from budgeted re-solves.
//
//   BM_FigureSet/<example>   one figures_json call for a worked example (the remembered answer in
//                            place): sweep-input probing, the sweeps, the drawing, the JSON reply.
//                            The wall budget of a set is 250 ms; the goal is under a tenth of it.
//   BM_AllWorkedExamples     every worked example's set in turn; "slowest_ms" is the slowest set
//                            of the run, for the budget check over all capabilities.
//
// Run with --benchmark_repetitions=9 --benchmark_report_aggregates_only=true for medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/request.h"
#include "engine/solve.h"
#include "figures/driver/figures_json.h"
#include "figures/driver/last_answer.h"
#include "json/json_read.h"
#include "model/loaded_model.h"
#include "pack/model.h"
#include "py/work.h"

namespace {

// Solves the request and remembers its answer, as the desktop's runner does before it asks for
// figures.
void remember(const std::string& request_text) {
    const ov::Model& model = enveng::loaded_model();
    const ov::Request request = ov::read_request(request_text).value();
    const std::uint64_t before = ov::work_counter();
    const ov::Answer answer = ov::solve(model, request.key, request.inputs, request.target);
    ov::figures::remember_last_answer(ov::read_json(request_text).value(), answer,
                                      ov::work_counter() - before);
}

void BM_FigureSet(benchmark::State& state, const char* request) {
    const ov::Model& model = enveng::loaded_model();
    remember(request);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string reply = ov::figures::figures_json(model, request);
        bytes = reply.size();
        benchmark::DoNotOptimize(reply.data());
    }
    state.counters["reply_bytes"] = static_cast<double>(bytes);
}

BENCHMARK_CAPTURE(
    BM_FigureSet, box_model,
    R"x({"key":"enveng_box_model","inputs":{"q":"4e-09 kg/(m^2*s)","L":"15000 m","u":"3 m/s",)x"
    R"x("Hm":"600 m","Cb":"2e-08 kg/m^3","C0":"2e-08 kg/m^3","t":"7200 s"},"target":null})x")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    BM_FigureSet, briggs_maximum,
    R"({"key":"enveng_max_ground_concentration_briggs","inputs":{"Q":"0.1 kg/s","u":"5 m/s",)"
    R"("H":"50 m","cls":"c","terrain":"rural"},"target":null})")
    ->Unit(benchmark::kMillisecond);

// The worked examples' requests, read from the structured examples of the loaded model:
// solve('key', a='3 m', b=0.5, c=[1.0, 2.0]).
std::vector<std::string> worked_example_requests() {
    std::vector<std::string> requests;
    for (const ov::Capability& cap : enveng::loaded_model().procedures) {
        std::string_view text = cap.structured_example;
        const std::size_t open = text.find('(');
        if (open == std::string_view::npos || text.back() != ')') continue;
        text = text.substr(open + 1, text.size() - open - 2);
        std::string inputs;
        const std::size_t first_comma = text.find(", ");
        std::string_view rest =
            first_comma == std::string_view::npos ? "" : text.substr(first_comma + 2);
        while (!rest.empty()) {
            const std::size_t equals = rest.find('=');
            std::string name(rest.substr(0, equals));
            rest.remove_prefix(equals + 1);
            std::size_t end;
            std::string value;
            if (rest.front() == '\'') {
                end = rest.find('\'', 1) + 1;
                value = "\"" + std::string(rest.substr(1, end - 2)) + "\"";
            } else {
                end = rest.front() == '[' ? rest.find(']') + 1
                                          : std::min(rest.find(", "), rest.size());
                value = std::string(rest.substr(0, end));
            }
            inputs += (inputs.empty() ? "" : ",") + ("\"" + name + "\":" + value);
            rest.remove_prefix(std::min(end + 2, rest.size()));
        }
        requests.push_back(R"({"key":")" + cap.key + R"(","inputs":{)" + inputs + "}}");
    }
    return requests;
}

void BM_AllWorkedExamples(benchmark::State& state) {
    const ov::Model& model = enveng::loaded_model();
    const std::vector<std::string> requests = worked_example_requests();
    double slowest = 0.0;
    for (auto _ : state) {
        for (const std::string& request : requests) {
            remember(request);
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(ov::figures::figures_json(model, request).size());
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            slowest = std::max(slowest, took.count());
        }
    }
    state.counters["examples"] = static_cast<double>(requests.size());
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_AllWorkedExamples)->Unit(benchmark::kMillisecond);

}  // namespace
