// The symbolic layer: canonical construction and printing, expansion, differentiation and the
// expression reader. Off the model's path; these keep its costs visible.
#include <benchmark/benchmark.h>

#include "sym/calculus.h"
#include "sym/power.h"
#include "sym/printer.h"
#include "sym/sum_product.h"
#include "symparse/reader.h"

namespace {

using ov::SymExpr;

using ov::SymExprs;

// Builds the sum of x and c; for example, x_plus(3) is x + 3.
SymExpr x_plus(long c) {
    return ov::sym_add({SymExpr::symbol("x"), SymExpr::integer(c)});
}

void BM_BuildAndPrintQuadratic(benchmark::State& state) {
    for (auto _ : state) {
        const SymExpr x = SymExpr::symbol("x");
        // Builds x^2 + 2x + 1 inside the loop, so each iteration times both the canonical
        // construction and the printing.
        SymExpr e = ov::sym_add({ov::sym_pow(x, SymExpr::integer(2)),
                                 ov::sym_mul({SymExpr::integer(2), x}), SymExpr::integer(1)});
        benchmark::DoNotOptimize(ov::sym_to_text(e));
    }
}
BENCHMARK(BM_BuildAndPrintQuadratic);

void BM_ExpandPower(benchmark::State& state) {
    // (x + y + 1)^n is built once, so only sym_expand is timed. Fully expanded, it has
    // (n+1)(n+2)/2 terms: 15 for n = 4, 45 for 8 and 153 for 16.
    const SymExpr e =
        ov::sym_pow(ov::sym_add({SymExpr::symbol("x"), SymExpr::symbol("y"), SymExpr::integer(1)}),
                    SymExpr::integer(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ov::sym_expand(e));
}
BENCHMARK(BM_ExpandPower)->Arg(4)->Arg(8)->Arg(16);

void BM_DiffProduct(benchmark::State& state) {
    SymExprs factors;
    // Builds (x+1)^1 (x+2)^2 … (x+8)^8. The product rule gives one term per factor, eight in all.
    for (long i = 1; i <= 8; ++i) factors.push_back(ov::sym_pow(x_plus(i), SymExpr::integer(i)));
    const SymExpr e = ov::sym_mul(std::move(factors));
    for (auto _ : state) benchmark::DoNotOptimize(ov::sym_diff(e, "x"));
}
BENCHMARK(BM_DiffProduct);

void BM_ExactRoot(benchmark::State& state) {
    // Trial division runs to its bound when the radicand has no small factors.
    const SymExpr n = SymExpr::number(mpq_class(mpz_class("1000000000000000000000000000057")));
    for (auto _ : state) benchmark::DoNotOptimize(ov::sym_sqrt(n));
}
BENCHMARK(BM_ExactRoot);

void BM_ReadText(benchmark::State& state) {
    // The text uses implicit products (2x, 3x) and the sin^2(x) notation for a power of a
    // function.
    for (auto _ : state)
        benchmark::DoNotOptimize(ov::sympify_text("2x^2 + 3x - 1 + sin^2(x)/(x+1)"));
}
BENCHMARK(BM_ReadText);

void BM_ReadLongestText(benchmark::State& state) {
    // Builds "x+x+…+x" with 40 x's and 39 plus signs, 79 characters in all.
    std::string text = "x";
    for (int i = 1; i < 40; ++i) text += "+x";
    for (auto _ : state) benchmark::DoNotOptimize(ov::sympify_text(text));
}
BENCHMARK(BM_ReadLongestText);

}  // namespace
