// solve end to end: one request JSON text in, one Answer JSON text out, on a small model whose
// native hook answers at once, so the figure is the engine's own cost per call.
#include "engine/solve.h"

#include <benchmark/benchmark.h>

#include "pack/model.h"

namespace {

// Returns at once: C is twice whatever number the engine passes for Q, and C_ugm3 is always 1.5.
// inputs.at throws std::out_of_range if no Q is passed.
ov::NativeOutcome instant_hook(std::string_view, const ov::KeywordMap& inputs) {
    ov::NativeOutcome out;
    out.result = ov::NativeOutcome::Computed{
        {{"C", ov::JsonValue(inputs.at("Q").as_number() * 2)}, {"C_ugm3", ov::JsonValue(1.5)}},
        0.0};
    return out;
}

ov::InputSpec input(const char* symbol, const char* kind) {
    ov::InputSpec in;
    in.symbol = symbol;
    in.kind = kind;
    in.meaning = symbol;
    in.type = "number";
    return in;
}

// Each input's kind must name a key registered in m.kinds here. The lambda captures m by reference
// and writes m.kinds[name], so registering a name again would overwrite the earlier kind.
ov::Model bench_model() {
    ov::Model m;
    auto kind = [&](const char* name, const char* unit, std::array<std::int64_t, 8> dim) {
        m.kinds[name] = ov::Kind{name, unit, ov::whole_dim(dim), false};
    };
    kind("mass_flow_rate", "kg/s", {1, 0, -1, 0, 0, 0, 0, 0});
    kind("speed", "m/s", {0, 1, -1, 0, 0, 0, 0, 0});
    kind("length", "m", {0, 1, 0, 0, 0, 0, 0, 0});
    kind("temperature", "K", {0, 0, 0, 0, 1, 0, 0, 0});
    kind("mass_concentration", "kg/m^3", {1, -3, 0, 0, 0, 0, 0, 0});
    ov::Capability c;
    c.key = "enveng_plume";
    c.name = "Plume";
    c.method = "C = Q / (pi u sy sz)";
    c.primary = "C";
    c.native = true;
    // These seven symbols are the same seven keys the request text supplies.
    c.inputs = {input("Q", "mass_flow_rate"), input("u", "speed"),
                input("H", "length"),         input("x", "length"),
                input("Ts", "temperature"),   input("Ta", "temperature"),
                input("d", "length")};
    c.outputs = {{"C", "mass_concentration", "concentration", nullptr},
                 {"C_ugm3", "number", "concentration in ug/m3", nullptr}};
    c.assumptions = {"steady state"};
    m.procedures.push_back(c);
    // Together with c.native, this gives the engine the hook above, so the capability's own
    // computation costs almost nothing.
    m.native_hook = instant_hook;
    return m;
}

void BM_SolveRequestSevenUnitInputs(benchmark::State& state) {
    const ov::Model model = bench_model();
    // Each input comes as text with a unit that differs from its kind's unit (kg/h against kg/s,
    // degC against K, cm against m). Every call therefore parses and converts seven quantities;
    // for example, 360 kg/h is 0.1 kg/s.
    const std::string request =
        R"({"key":"enveng_plume","inputs":{"Q":"360 kg/h","u":"18 km/h","H":"80 m",)"
        R"("x":"2 km","Ts":"127 degC","Ta":"290 K","d":"150 cm"}})";
    // The model and request are built once, outside the loop, so only solve_request_text is timed.
    for (auto _ : state) benchmark::DoNotOptimize(ov::solve_request_text(model, request));
}
BENCHMARK(BM_SolveRequestSevenUnitInputs);

}  // namespace
