// Formula trees: reading a node text, the two evaluators and the conditioning test on a
// Gaussian-plume-like formula, the size of tree a relation's solved form has.
#include <benchmark/benchmark.h>

#include "expr/eval_expr.h"
#include "expr/expr_analysis.h"
#include "expr/read_expr.h"
#include "json/json_read.h"

namespace {

// Q / (2 pi u sy sz) * exp(-(y^2) / (2 sy^2)) * (exp(-(z - H)^2 / (2 sz^2)) + exp(-(z + H)^2 / (2
// sz^2)))
constexpr const char* kPlume = R"({"*": [
  {"s": "Q"}, {"^": [{"*": [{"n": 2}, {"k": "pi"}, {"s": "u"}, {"s": "sy"}, {"s": "sz"}]}, {"n": -1}]},
  {"f": "exp", "a": [{"*": [{"n": -0.5}, {"^": [{"s": "y"}, {"n": 2}]}, {"^": [{"s": "sy"}, {"n": -2}]}]}]},
  {"+": [
    {"f": "exp", "a": [{"*": [{"n": -0.5}, {"^": [{"+": [{"s": "z"}, {"*": [{"n": -1}, {"s": "H"}]}]}, {"n": 2}]}, {"^": [{"s": "sz"}, {"n": -2}]}]}]},
    {"f": "exp", "a": [{"*": [{"n": -0.5}, {"^": [{"+": [{"s": "z"}, {"s": "H"}]}, {"n": 2}]}, {"^": [{"s": "sz"}, {"n": -2}]}]}]}
  ]}
]})";

const ov::Bindings kBindings{{"Q", 100}, {"u", 4}, {"sy", 35}, {"sz", 18},
                             {"y", 10},  {"z", 0}, {"H", 50}};

ov::ExprNode plume() {
    return ov::read_expr_node(ov::read_json(kPlume).value()).value();
}

void BM_ReadExprNode(benchmark::State& state) {
    const ov::JsonValue doc = ov::read_json(kPlume).value();
    for (auto _ : state) benchmark::DoNotOptimize(ov::read_expr_node(doc));
}
BENCHMARK(BM_ReadExprNode);

void BM_EvalExpr(benchmark::State& state) {
    const ov::ExprNode node = plume();
    for (auto _ : state) benchmark::DoNotOptimize(ov::eval_expr(node, kBindings));
}
BENCHMARK(BM_EvalExpr);

void BM_EvalExprBounded(benchmark::State& state) {
    const ov::ExprNode node = plume();
    for (auto _ : state) benchmark::DoNotOptimize(ov::eval_expr_bounded(node, kBindings));
}
BENCHMARK(BM_EvalExprBounded);

void BM_IsWellConditioned(benchmark::State& state) {
    const ov::ExprNode node = plume();
    for (auto _ : state) benchmark::DoNotOptimize(ov::is_well_conditioned(node, kBindings));
}
BENCHMARK(BM_IsWellConditioned);

}  // namespace
