// The model's procedures as a client reaches them, read from the loaded pack at start-up:
//
//   BM_Solve/<topic>/<key>   the capability's worked example (its structured example), request
//                            text -> Answer JSON through solve: one row for every capability, so
//                            a procedure gets its row when it is written.
//   BM_Procedure/<key>       a sample of air-pollution procedures run on runtime values, beside
//   BM_PlainDoubles/<key>    the same arithmetic with plain doubles: the cost of the runtime.
//
// bench-solve_against_plain_doubles has the last two rows for every air-pollution capability.
// Filter a topic with --benchmark_filter=BM_Solve/water_quality/.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "air_pollution_by_hand.h"
#include "engine/solve.h"
#include "model/loaded_model.h"
#include "model/worked_example.h"

namespace {

// A unit conversion, a formula, a table look-up, a sum over image sources, a bisection over a
// scan, and a fit of the Briggs coefficients: the shapes the procedures come in.
constexpr std::string_view kSample[] = {
    "enveng_ppm_to_mass_concentration",       "enveng_box_model",
    "enveng_briggs_dispersion_coefficients",  "enveng_plume_mixing_lid",
    "enveng_max_ground_concentration_briggs", "enveng_cyclone_lapple",
};

// "air pollution / dispersion" -> "air_pollution".
std::string topic_name(std::string_view topic) {
    std::string name(topic.substr(0, topic.find(" / ")));
    for (char& c : name) {
        if (c == ' ') c = '_';
    }
    return name;
}

void BM_SolveWorkedExample(benchmark::State& state, const std::string& request) {
    const ov::Model& model = enveng::loaded_model();
    for (auto _ : state) benchmark::DoNotOptimize(ov::solve_request_text(model, request));
}

[[maybe_unused]] const bool kRegistered = [] {
    // By topic, then by key, so that a topic's rows stand together.
    std::vector<std::pair<std::string, std::string>> rows;
    for (const ov::Capability& capability : enveng::loaded_model().procedures) {
        const auto example = enveng::read_worked_example(capability.structured_example);
        if (!example) continue;  // the pack tests refuse such a pack
        rows.emplace_back("BM_Solve/" + topic_name(capability.topic) + "/" + capability.key,
                          enveng::worked_example_request(*example));
    }
    std::sort(rows.begin(), rows.end());
    for (const auto& [name, request] : rows)
        benchmark::RegisterBenchmark(name.c_str(), BM_SolveWorkedExample, request);
    for (std::string_view key : kSample) {
        const air_by_hand::Example* example = air_by_hand::find_example(key);
        if (example == nullptr) continue;
        benchmark::RegisterBenchmark(("BM_Procedure/" + std::string(key)).c_str(),
                                     air_by_hand::BM_Procedure, *example);
        benchmark::RegisterBenchmark(("BM_PlainDoubles/" + std::string(key)).c_str(),
                                     air_by_hand::plain_copy(*example));
    }
    return true;
}();

}  // namespace
