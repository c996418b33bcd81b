// The desktop shell's costs: the whole self-test (every worked example solved with its figures
// drawn and rasterised at scale 1, every example question read, every formula checked), and one
// figure of the box model rasterised at the window's 1040 x 680.
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

#include "json/json_read.h"
#include "shell/catalogue/catalogue.h"
#include "shell/compute/run_request.h"
#include "shell/figures/render_figure.h"
#include "shell/form/capability_form.h"
#include "shell/selftest/run_selftest.h"
#include "shell/services/shell_services.h"

namespace {

struct NullBuffer : std::streambuf {
    int overflow(int c) override { return c; }
};

void BM_Selftest(benchmark::State& state) {
    NullBuffer null;
    std::ostream out(&null);
    const ov::shell::SelftestEnvironment env = ov::shell::program_selftest_environment();
    for (auto _ : state) benchmark::DoNotOptimize(ov::shell::run_selftest(env, out, out));
}
BENCHMARK(BM_Selftest)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The first figure of the box model's worked example, as the engine writes it.
std::string box_model_figure() {
    using namespace ov;
    using namespace ov::shell;
    const RunResult run = run_request(model_entry(), *build_form("enveng_box_model"));
    const Checked<JsonValue> figures =
        read_json(services().figures_json(model_entry().model(), run.request_text));
    const JsonValue* first = figures ? figures->item(0) : nullptr;
    const JsonValue* svg = first ? first->find("svg") : nullptr;
    return svg && svg->is_string() ? svg->as_string() : std::string();
}

void BM_RenderFigure(benchmark::State& state) {
    const std::string svg = box_model_figure();
    if (svg.empty()) {
        state.SkipWithError("the box model drew no figure");
        return;
    }
    const bool dark = state.range(0) != 0;
    for (auto _ : state) {
        auto image = ov::shell::render_figure(svg, dark, 2.0f);
        if (!image) state.SkipWithError("the figure did not draw");
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_RenderFigure)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
