// Runtime arithmetic against the same arithmetic on plain doubles and integers.
//
// Each runtime benchmark has a plain twin (BM_plain_*); the ratio of the two times is the cost of
// the dynamic value (work step, tag tests, the result wrapper). The counter "allocs" is the number
// of heap allocations per operation, counted by the replaced global operator new: it must stay 0
// for None, Bool, Int, Float and Complex results.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "py/arith.h"
#include "py/compare.h"
#include "py/power.h"
#include "py/value.h"

namespace {

std::size_t g_allocations = 0;

}  // namespace

// The replaced pair allocates with malloc and frees with free; GCC cannot see that the two belong
// together where it inlines them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace ov;

// Optimisation barriers. benchmark::DoNotOptimize uses the constraint "+m,r", which GCC 12
// miscompiles for doubles known at compile time (it reads an uninitialised stack slot); these
// keep scalars in registers and everything else in memory.
inline void opaque(double& v) {
    asm volatile("" : "+x"(v));
}
inline void opaque(std::int64_t& v) {
    asm volatile("" : "+r"(v));
}
inline void opaque(bool& v) {
    asm volatile("" : "+r"(v));
}
template <class T>
inline void opaque(T& v) {
    asm volatile("" : "+m"(v) : : "memory");
}

// Allocations per iteration over the whole run.
void report_allocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations - before),
                                                  benchmark::Counter::kAvgIterations);
}

template <class Op>
void run_binary(benchmark::State& state, PyValue a, PyValue b, Op op) {
    const std::size_t before = g_allocations;
    for (auto _ : state) {
        opaque(a);
        opaque(b);
        auto r = op(a, b);
        opaque(r);
    }
    report_allocations(state, before);
}

template <class T, class Op>
void run_plain(benchmark::State& state, T a, T b, Op op) {
    for (auto _ : state) {
        opaque(a);
        opaque(b);
        auto r = op(a, b);
        opaque(r);
    }
}

void BM_py_add_float(benchmark::State& s) {
    run_binary(s, new_float(1.25), new_float(2.5), py_add);
}
void BM_py_add_int(benchmark::State& s) {
    run_binary(s, new_int(125), new_int(-250), py_add);
}
void BM_py_mul_float(benchmark::State& s) {
    run_binary(s, new_float(1.25), new_float(2.5), py_mul);
}
void BM_py_mul_int(benchmark::State& s) {
    run_binary(s, new_int(125), new_int(-250), py_mul);
}
void BM_py_truediv_float(benchmark::State& s) {
    run_binary(s, new_float(1.25), new_float(2.5), py_truediv);
}
void BM_py_truediv_int(benchmark::State& s) {
    run_binary(s, new_int(125), new_int(-250), py_truediv);
}
void BM_py_lt_float(benchmark::State& s) {
    run_binary(s, new_float(1.25), new_float(2.5), py_lt);
}
void BM_py_lt_int(benchmark::State& s) {
    run_binary(s, new_int(125), new_int(-250), py_lt);
}
void BM_py_mul_complex(benchmark::State& s) {
    run_binary(s, new_complex(1, 2), new_complex(3, 4), py_mul);
}
void BM_py_add_int_float(benchmark::State& s) {
    run_binary(s, new_int(3), new_float(0.5), py_add);
}
void BM_py_pow_float(benchmark::State& s) {
    run_binary(s, new_float(1.5), new_float(2.0), py_pow);
}

void BM_plain_add_float(benchmark::State& s) {
    run_plain(s, 1.25, 2.5, [](double x, double y) { return x + y; });
}
void BM_plain_add_int(benchmark::State& s) {
    run_plain(s, std::int64_t{125}, std::int64_t{-250}, [](auto x, auto y) { return x + y; });
}
void BM_plain_mul_float(benchmark::State& s) {
    run_plain(s, 1.25, 2.5, [](double x, double y) { return x * y; });
}
void BM_plain_mul_int(benchmark::State& s) {
    run_plain(s, std::int64_t{125}, std::int64_t{-250}, [](auto x, auto y) { return x * y; });
}
void BM_plain_truediv_float(benchmark::State& s) {
    run_plain(s, 1.25, 2.5, [](double x, double y) { return x / y; });
}
void BM_plain_truediv_int(benchmark::State& s) {
    run_plain(s, std::int64_t{125}, std::int64_t{-250},
              [](auto x, auto y) { return static_cast<double>(x) / static_cast<double>(y); });
}
void BM_plain_lt_float(benchmark::State& s) {
    run_plain(s, 1.25, 2.5, [](double x, double y) { return x < y; });
}
void BM_plain_lt_int(benchmark::State& s) {
    run_plain(s, std::int64_t{125}, std::int64_t{-250}, [](auto x, auto y) { return x < y; });
}

// A ten-operation expression as a procedure writes it, one runtime call per operator:
//   ((a*b + c) / (d - e)) * f + (g - h) * i / j - k
PyResult ten_operations(const PyValue (&v)[11]) {
    OV_TRY(t1, py_mul(v[0], v[1]));
    OV_TRY(t2, py_add(t1, v[2]));
    OV_TRY(t3, py_sub(v[3], v[4]));
    OV_TRY(t4, py_truediv(t2, t3));
    OV_TRY(t5, py_mul(t4, v[5]));
    OV_TRY(t6, py_sub(v[6], v[7]));
    OV_TRY(t7, py_mul(t6, v[8]));
    OV_TRY(t8, py_truediv(t7, v[9]));
    OV_TRY(t9, py_add(t5, t8));
    return py_sub(t9, v[10]);
}

double ten_operations_plain(const double (&v)[11]) {
    const double t4 = (v[0] * v[1] + v[2]) / (v[3] - v[4]);
    return t4 * v[5] + (v[6] - v[7]) * v[8] / v[9] - v[10];
}

constexpr double kInputs[11] = {1.5, 2.25, 0.75, 9.5, 1.25, 3.0, 7.5, 2.5, 1.1, 4.4, 0.3};

void BM_ten_operations_float(benchmark::State& state) {
    PyValue v[11];
    for (int i = 0; i < 11; ++i) v[i] = new_float(kInputs[i]);
    const std::size_t before = g_allocations;
    for (auto _ : state) {
        opaque(v);
        PyResult r = ten_operations(v);
        opaque(r);
    }
    report_allocations(state, before);
}

void BM_plain_ten_operations(benchmark::State& state) {
    double v[11];
    for (int i = 0; i < 11; ++i) v[i] = kInputs[i];
    for (auto _ : state) {
        opaque(v);
        double r = ten_operations_plain(v);
        opaque(r);
    }
}

// Results that must never allocate: None, Bool, Int, Float, Complex.
void BM_inline_results(benchmark::State& state) {
    const PyValue one = new_int(1), half = new_float(0.5), j = new_complex(0, 1),
                  yes = new_bool(true);
    const std::size_t before = g_allocations;
    for (auto _ : state) {
        PyValue none = arg_or_none({}, 0);
        PyValue b = new_bool(py_lt(one, half).value());
        PyResult i = py_neg(yes);
        PyResult f = py_add(one, half);
        PyResult c = py_mul(j, one);
        PyResult p = py_pow(one, one);
        opaque(none);
        opaque(b);
        opaque(i);
        opaque(f);
        opaque(c);
        opaque(p);
    }
    report_allocations(state, before);
}

}  // namespace

BENCHMARK(BM_py_add_float);
BENCHMARK(BM_plain_add_float);
BENCHMARK(BM_py_add_int);
BENCHMARK(BM_plain_add_int);
BENCHMARK(BM_py_mul_float);
BENCHMARK(BM_plain_mul_float);
BENCHMARK(BM_py_mul_int);
BENCHMARK(BM_plain_mul_int);
BENCHMARK(BM_py_truediv_float);
BENCHMARK(BM_plain_truediv_float);
BENCHMARK(BM_py_truediv_int);
BENCHMARK(BM_plain_truediv_int);
BENCHMARK(BM_py_lt_float);
BENCHMARK(BM_plain_lt_float);
BENCHMARK(BM_py_lt_int);
BENCHMARK(BM_plain_lt_int);
BENCHMARK(BM_ten_operations_float);
BENCHMARK(BM_plain_ten_operations);
BENCHMARK(BM_py_mul_complex);
BENCHMARK(BM_py_add_int_float);
BENCHMARK(BM_py_pow_float);
BENCHMARK(BM_inline_results);
