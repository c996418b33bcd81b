// Laying out formulas as the capability page does every frame: each tree at 21 points in display
// style, with the window's fonts and with fixed metrics (layout alone, no font look-ups), and
// painting the laid-out boxes into a draw list. The formulas are the built-in catalogue's when its
// document is in the source tree, else a few hand-written ones.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "json/json_read.h"
#include "math/fixed_metrics.h"
#include "math/math_layout.h"
#include "math_imgui/draw_list_painter.h"
#include "math_imgui/windowless_context.h"

namespace {

// Fallback formula trees in compact JSON, used only when the catalogue gives no formulas;
// formulas() parses them anew on each call.
const char* const kTrees[] = {
    R"j(["g",[["_",["i","C"],["g",[["i","s"],["i","s"]]]],["o","="],["f",["g",[["i","q"],["i","L"]]],["g",[["i","u"],["_",["i","H"],["g",[["i","m"]]]]]]],["p",","],["s",1.0],["i","t"],["o","="],["f",["i","V"],["i","Q"]]]])j",
    R"j(["g",[["i","x"],["o","="],["f",["g",[["o","−"],["i","b"],["o","±"],["q",["g",[["^",["i","b"],["n","2"]],["o","−"],["n","4"],["i","a"],["i","c"]]]]]],["g",[["n","2"],["i","a"]]]],["s",1.0],["q",["i","x"],["n","3"]]]])j",
    R"j(["g",[["L","∑",["g",[["i","i"],["o","="],["n","1"]]],["i","n"]],["a","dot",["g",[["i","m"]]]],["_",["i","c"],["i","i"]],["o","="],["d","⌈","⌉",["f",["i","a"],["i","b"]]],["o","+"],["d","(",")",["g",[["i","x"],["o","+"],["n","1"]]]]]])j",
    R"j(["g",[["L","min",["i","x"],null],["^",["i","f"],["r","′"]],["o","="],["L","∫",["n","0"],["i","T"]],["i","e"],["^",["i","e"],["g",[["o","−"],["i","k"],["i","t"]]]],["r","d"],["i","t"]]])j",
};

// When the file is missing or does not parse, doc is empty and the result is an empty vector; the
// file path comes from the OV_SOURCE_DIR macro.
std::vector<ov::JsonValue> catalogue_formulas() {
    std::ifstream in(OV_SOURCE_DIR "/data/model-catalogue.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const ov::Checked<ov::JsonValue> doc = ov::read_json(text.str());
    std::vector<ov::JsonValue> out;
    // Only members of an object "caps" count; from each entry the "math" member is taken unless it
    // is absent or null.
    if (const ov::JsonValue* caps = doc ? doc->find("caps") : nullptr; caps && caps->is_object())
        for (const ov::JsonMember& cap : caps->as_object())
            if (const ov::JsonValue* math = cap.value.find("math"); math && !math->is_null())
                out.push_back(*math);
    return out;
}

// Not cached: each benchmark reads the catalogue again during its setup, before its timed loop.
std::vector<ov::JsonValue> formulas() {
    std::vector<ov::JsonValue> out = catalogue_formulas();
    if (out.empty())
        for (const char* t : kTrees) out.push_back(ov::read_json(t).value());
    return out;
}

// The context is made with new and never deleted here, so it lasts to process exit and every
// benchmark shares one instance.
ov::math::WindowlessContext& context() {
    static auto* c = new ov::math::WindowlessContext;
    return *c;
}

// One colour, given to MathContext for both of its colour slots.
constexpr ov::math::Rgba kInk{236, 234, 242, 255};

// The trees are parsed before the loop, and each iteration lays out every formula, so the time is
// for the whole set.
void lay_out_all(benchmark::State& state, const ov::math::TextMeasurer& fonts) {
    const std::vector<ov::JsonValue> trees = formulas();
    const ov::math::MathContext ctx{fonts, kInk, kInk};
    for (auto _ : state)
        for (const ov::JsonValue& tree : trees)
            benchmark::DoNotOptimize(ov::math::layout_node(ctx, tree, {21.0f, 21.0f, true}));
    // The counter records how many formulas one iteration lays out; dividing the iteration time by
    // it gives a per-formula figure.
    state.counters["formulas"] = static_cast<double>(trees.size());
}

void BM_LayOutFormulasRealFonts(benchmark::State& state) {
    // When the windowless context could not be set up, the benchmark is skipped with its error
    // message rather than timed.
    if (!context().ok()) return state.SkipWithError(context().error().c_str());
    lay_out_all(state, context().fonts());
}
BENCHMARK(BM_LayOutFormulasRealFonts)->Unit(benchmark::kMicrosecond);

void BM_LayOutFormulasFixedMetrics(benchmark::State& state) {
    // The temporary FixedMetrics lives until lay_out_all returns, which covers every use ctx makes
    // of it.
    lay_out_all(state, ov::math::FixedMetrics());
}
BENCHMARK(BM_LayOutFormulasFixedMetrics)->Unit(benchmark::kMicrosecond);

void BM_PaintFormulas(benchmark::State& state) {
    if (!context().ok()) return state.SkipWithError(context().error().c_str());
    const ov::math::MathContext ctx{context().fonts(), kInk, kInk};
    // Layout happens once before the loop, so the timed part is painting alone.
    std::vector<ov::math::MathBox> boxes;
    for (const ov::JsonValue& tree : formulas())
        boxes.push_back(ov::math::layout_node(ctx, tree, {21.0f, 21.0f, true}));
    for (auto _ : state) {
        // Each iteration opens a fresh frame and paints every box at the same origin (20, 40).
        ImDrawList& list = context().begin_frame();
        ov::math::DrawListPainter painter(list);
        for (const ov::math::MathBox& box : boxes) ov::math::paint_math(painter, {20, 40}, box.items, kInk);
        // The frame's vertex count goes to DoNotOptimize, so the painting has an observed result
        // and is not optimised away.
        benchmark::DoNotOptimize(context().end_frame().TotalVtxCount);
    }
}
BENCHMARK(BM_PaintFormulas)->Unit(benchmark::kMicrosecond);

}  // namespace
