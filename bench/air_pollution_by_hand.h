/*
 * Keeps two parallel tables in one order, kExamples and kPlain, so the i-th worked example and the
 * i-th plain-double routine describe the same capability; a static_assert holds their lengths
 * equal, and plain_copy maps an example to its routine by position. Each Example carries both the
 * request text and a function that builds the positional arguments, so BM_Solve and BM_Procedure
 * time the same inputs at two depths. The plain routines share the inputs helper, the sigma
 * curves, the buoyancy flux and the reflected plume. Most of them check their inputs first and
 * report a refusal through SkipWithError.
 */
#pragma once
// The 21 air-pollution capabilities by hand, for the benchmarks that set the engine against them:
// each worked example as a client writes it and as the procedure receives it, and the same
// arithmetic with plain doubles, in the procedures' order of operations, with their checks as
// plain comparisons and without the 12-digit rounding.
//
//   BM_Solve(state, kExamples[i])     request text -> Answer JSON through solve, built-in pack
//   BM_Procedure(state, kExamples[i]) one run of the procedure on runtime values
//   kPlain[i](state)                  the plain-double copy: the floor
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

#include "engine/solve.h"
#include "model/dispatch.h"
#include "model/loaded_model.h"
#include "py/value.h"

namespace air_by_hand {

// ------------------------------------------------------------------------------------------------
// Worked examples

struct Example {
    // The capability key, used both in the request JSON and for the dispatch-row lookup;
    // find_example matches it by text.
    const char* key;
    const char* inputs;      // the request's inputs, as a client writes them
    // Builds a fresh argument list on each call, in the order the request names the inputs, with
    // floats first and any texts after; the settling example's N is the only integer.
    ov::PyValues (*args)();  // the same inputs as the procedure receives them
};

// Wraps each double as a Python float and keeps the list's order.
inline ov::PyValues floats(std::initializer_list<double> values) {
    ov::PyValues out;
    for (double v : values) out.push_back(ov::new_float(v));
    return out;
}
// Appends the texts after all the floats, so ({2.5}, {"strong"}) yields [2.5, "strong"].
inline ov::PyValues floats_and_texts(std::initializer_list<double> values,
                                     std::initializer_list<const char*> texts) {
    ov::PyValues out = floats(values);
    for (const char* t : texts) out.push_back(ov::new_str(t));
    return out;
}

// The position of each entry fixes the index the other table uses: entry i must match kPlain[i].
inline const Example kExamples[] = {
    {"enveng_ppm_to_mass_concentration",
     R"({"ppm": 0.14, "M": "0.064066 kg/mol", "T": "298.15 K", "P": "101325 Pa"})",
     [] {
         // Units are dropped: each number is the request's figure as written, so "298.15 K"
         // becomes 298.15.
         return floats({0.14, 0.064066, 298.15, 101325.0});
     }},
    {"enveng_mass_concentration_to_ppm",
     R"({"C": "1e-07 kg/m^3", "M": "0.046006 kg/mol", "T": "298.15 K", "P": "101325 Pa"})",
     [] {
         return floats({1e-07, 0.046006, 298.15, 101325.0});
     }},
    {"enveng_so2_emission", R"({"m_fuel": "10 kg/s", "S": 0.02, "eta": 0.9})",
     [] {
         return floats({10.0, 0.02, 0.9});
     }},
    {"enveng_wind_power_law", R"({"u1": "4 m/s", "z1": "10 m", "z2": "100 m", "p": 0.15})",
     [] {
         return floats({4.0, 10.0, 100.0, 0.15});
     }},
    {"enveng_stability_class", R"({"u": "2.5 m/s", "condition": "strong"})",
     [] { return floats_and_texts({2.5}, {"strong"}); }},
    {"enveng_settling_chamber_efficiency",
     R"({"dp": "5e-05 m", "rho_p": "2000 kg/m^3", "rho_g": "1.2 kg/m^3", "mu": "1.8e-05 Pa*s", )"
     R"("L": "5 m", "W": "2 m", "Q": "10 m^3/s", "N": 1})",
     [] {
         // N stays an integer here, while the plain copy reads it as 1.0.
         ov::PyValues v = floats({5e-05, 2000.0, 1.2, 1.8e-05, 5.0, 2.0, 10.0});
         v.push_back(ov::new_int(1));
         return v;
     }},
    {"enveng_max_ground_concentration_ratio",
     R"({"Q": "0.1 kg/s", "u": "5 m/s", "H": "100 m", "k": 2})",
     [] {
         return floats({0.1, 5.0, 100.0, 2.0});
     }},
    {"enveng_max_ground_concentration_briggs",
     R"({"Q": "0.1 kg/s", "u": "5 m/s", "H": "50 m", "cls": "c", "terrain": "rural"})",
     [] {
         return floats_and_texts({0.1, 5.0, 50.0}, {"c", "rural"});
     }},
    {"enveng_plume_concentration_stability",
     R"({"Q": "0.2 kg/s", "u": "5 m/s", "H": "80 m", "x": "2000 m", "y": "0 m", "z": "0 m", )"
     R"("cls": "c", "terrain": "rural"})",
     [] {
         return floats_and_texts({0.2, 5.0, 80.0, 2000.0, 0.0, 0.0}, {"c", "rural"});
     }},
    {"enveng_stack_plume_ground_concentration",
     R"({"Q": "0.1 kg/s", "u": "6 m/s", "vs": "10 m/s", "d": "1.5 m", "Ts": "400 K", )"
     R"("Ta": "290 K", "hs": "50 m", "x": "3000 m", "cls": "c", "terrain": "rural"})",
     [] {
         return floats_and_texts({0.1, 6.0, 10.0, 1.5, 400.0, 290.0, 50.0, 3000.0}, {"c", "rural"});
     }},
    {"enveng_plume_mixing_lid",
     R"({"Q": "0.1 kg/s", "u": "4 m/s", "sigma_y": "900 m", "sigma_z": "600 m", "H": "80 m", )"
     R"("Lm": "500 m", "y": "0 m", "z": "0 m"})",
     [] {
         return floats({0.1, 4.0, 900.0, 600.0, 80.0, 500.0, 0.0, 0.0});
     }},
    {"enveng_briggs_plume_rise",
     R"({"vs": "15 m/s", "d": "3 m", "Ts": "420 K", "Ta": "288 K", "u": "5 m/s", "hs": "100 m"})",
     [] {
         return floats({15.0, 3.0, 420.0, 288.0, 5.0, 100.0});
     }},
    {"enveng_briggs_dispersion_coefficients", R"({"x": "1000 m", "cls": "d", "terrain": "rural"})",
     [] {
         return floats_and_texts({1000.0}, {"d", "rural"});
     }},
    {"enveng_gaussian_plume_concentration",
     R"({"Q": "0.1 kg/s", "u": "4 m/s", "sigma_y": "60 m", "sigma_z": "30 m", "H": "50 m", )"
     R"("y": "20 m", "z": "0 m"})",
     [] {
         return floats({0.1, 4.0, 60.0, 30.0, 50.0, 20.0, 0.0});
     }},
    {"enveng_ground_centerline_concentration",
     R"({"Q": "0.15 kg/s", "u": "5 m/s", "sigma_y": "80 m", "sigma_z": "40 m", "H": "60 m"})",
     [] {
         return floats({0.15, 5.0, 80.0, 40.0, 60.0});
     }},
    {"enveng_briggs_stable_plume_rise",
     R"({"vs": "15 m/s", "d": "3 m", "Ts": "420 K", "Ta": "288 K", "u": "4 m/s", )"
     R"("dtheta": "0.02 K/m", "hs": "100 m"})",
     [] {
         return floats({15.0, 3.0, 420.0, 288.0, 4.0, 0.02, 100.0});
     }},
    {"enveng_holland_plume_rise",
     R"({"vs": "10 m/s", "d": "2 m", "u": "4 m/s", "p": "101325 Pa", "Ts": "400 K", )"
     R"("Ta": "290 K", "hs": "50 m"})",
     [] {
         return floats({10.0, 2.0, 4.0, 101325.0, 400.0, 290.0, 50.0});
     }},
    {"enveng_esp_efficiency", R"({"w": "0.1 m/s", "A": "5000 m^2", "Q": "200 m^3/s"})",
     [] {
         return floats({0.1, 5000.0, 200.0});
     }},
    {"enveng_esp_area", R"({"w": "0.1 m/s", "Q": "200 m^3/s", "eta": 0.99})",
     [] {
         return floats({0.1, 200.0, 0.99});
     }},
    {"enveng_cyclone_lapple",
     R"({"mu": "1.8e-05 Pa*s", "W": "0.25 m", "Ne": 6, "Vi": "15 m/s", "rho_p": "1500 kg/m^3", )"
     R"("rho_g": "1.2 kg/m^3", "dp": "1e-05 m"})",
     [] {
         return floats({1.8e-05, 0.25, 6.0, 15.0, 1500.0, 1.2, 1e-05});
     }},
    {"enveng_box_model",
     R"j({"q": "4e-09 kg/(m^2*s)", "L": "15000 m", "u": "3 m/s", "Hm": "600 m", )j"
     R"("Cb": "2e-08 kg/m^3", "C0": "2e-08 kg/m^3", "t": "7200 s"})",
     [] {
         return floats({4e-09, 15000.0, 3.0, 600.0, 2e-08, 2e-08, 7200.0});
     }},
};

inline void BM_Solve(benchmark::State& state, const Example& example) {
    const ov::Model& model = enveng::loaded_model();
    // The request is assembled once, outside the timed loop, as {"key": ..., "inputs": ...}, so
    // only solve_request_text is measured.
    const std::string request =
        std::string(R"({"key": ")") + example.key + R"(", "inputs": )" + example.inputs + "}";
    for (auto _ : state) benchmark::DoNotOptimize(ov::solve_request_text(model, request));
}

inline void BM_Procedure(benchmark::State& state, const Example& example) {
    // The row lookup and the argument build happen before the loop, so each iteration times one
    // procedure call on the same args.
    const enveng::DispatchRow* row = enveng::find_dispatch_row(example.key);
    const ov::PyValues args = example.args();
    for (auto _ : state) benchmark::DoNotOptimize(row->procedure(args));
}

// ------------------------------------------------------------------------------------------------
// The same arithmetic with plain doubles, in the procedures' order of operations, with their
// checks as plain comparisons and without the 12-digit rounding.

inline constexpr double kR = 8.31446261815324;
// Serves as g in the settling velocity, the buoyancy flux and the stable-rise parameter.
inline constexpr double kG = 9.80665;

// Copies the values into a fixed array, and entries past the end of the list stay 0.0; structured
// bindings then name the entries in list order.
template <std::size_t N>
inline std::array<double, N> inputs(std::initializer_list<double> values) {
    // Opaque to the optimiser, so that nothing is computed at compile time. (DoNotOptimize of a
    // double lvalue miscompiles with g++ 12; the array's address with a memory clobber does not.)
    std::array<double, N> a{};
    std::copy(values.begin(), values.end(), a.begin());
    benchmark::DoNotOptimize(a.data());
    benchmark::ClobberMemory();
    return a;
}

// One dispersion curve; sigma computes a*x*(1+b*x)^p from these three fields.
struct Row {
    double a, b, p;
};
// The y curve feeds sy and the z curve feeds sz in the plume formulas.
struct Pair {
    Row y, z;
};
// The curve pair for the examples' class "c", rural; at x = 2000 it gives sy = 220/sqrt(1.2) ≈
// 200.8 and sz = 160/sqrt(1.4) ≈ 135.2.
inline constexpr Pair kRuralC = {{0.11, 0.0001, -0.5}, {0.08, 0.0002, -0.5}};

inline double sigma(const Row& r, double x) {
    return (r.a * x) * std::pow(1.0 + r.b * x, r.p);
}
// The derivative of ln(sigma) in x: ln(a*x) gives 1/x and p*ln(1+b*x) gives p*b/(1+b*x); x must be
// nonzero.
inline double sigma_slope(const Row& r, double x) {
    return 1.0 / x + (r.p * r.b) / (1.0 + r.b * x);
}
// True only when every value is finite and strictly positive, so NaN, infinities, zero and
// negatives fail; an empty list passes.
inline bool all_positive(std::initializer_list<double> v) {
    return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x) && 0 < x; });
}

inline void plain_ppm(benchmark::State& state) {
    for (auto _ : state) {
        auto [ppm, M, T, P] = inputs<4>({0.14, 0.064066, 298.15, 101325.0});
        if (!all_positive({ppm, M, T, P})) state.SkipWithError("refused");
        // 0.14e-6*101325*0.064066/(kR*298.15) ≈ 3.67e-7; the same value is also reported scaled by
        // 1e9 (≈ 367) and by 1e6 (≈ 0.367).
        const double C = ((ppm * 1e-6) * P) * M / (kR * T);
        benchmark::DoNotOptimize(C);
        benchmark::DoNotOptimize(C * 1e9);
        benchmark::DoNotOptimize(C * 1e6);
    }
}
inline void plain_mass(benchmark::State& state) {
    for (auto _ : state) {
        auto [C, M, T, P] = inputs<4>({1e-07, 0.046006, 298.15, 101325.0});
        if (!all_positive({C, M, T, P})) state.SkipWithError("refused");
        // 1e-7*kR*298.15/(101325*0.046006)*1e6 ≈ 0.0532, and times 1000 it is ≈ 53.2.
        const double ppm = (((C * kR) * T) / (P * M)) * 1e6;
        benchmark::DoNotOptimize(ppm);
        benchmark::DoNotOptimize(ppm * 1000.0);
    }
}
inline void plain_so2(benchmark::State& state) {
    for (auto _ : state) {
        auto [m, S, eta] = inputs<3>({10.0, 0.02, 0.9});
        // S must lie in (0, 1] and eta in [0, 1), so eta = 1 is refused.
        if (!all_positive({m}) || !(0 < S && S <= 1) || !(0 <= eta && eta < 1))
            state.SkipWithError("refused");
        // The ratio is evaluated on every iteration, as in the procedure, and is ≈ 1.998. So Eu =
        // 10*0.02*1.998 ≈ 0.3996, the controlled rate is 0.03996, and times 86400 that is ≈ 3452.
        const double ratio = (32.065 + 2 * 15.9994) / 32.065;
        const double Eu = (m * S) * ratio;
        benchmark::DoNotOptimize(Eu * (1.0 - eta));
        benchmark::DoNotOptimize((Eu * (1.0 - eta)) * 86400.0);
    }
}
inline void plain_wind(benchmark::State& state) {
    for (auto _ : state) {
        auto [u1, z1, z2, p] = inputs<4>({4.0, 10.0, 100.0, 0.15});
        if (!all_positive({u1, z1, z2}) || !(0.0 < p && p < 1.0)) state.SkipWithError("refused");
        // 4*(100/10)^0.15 ≈ 5.65.
        benchmark::DoNotOptimize(u1 * std::pow(z2 / z1, p));
    }
}
inline void plain_stability(benchmark::State& state) {
    static const char* const kTable[5][5] = {{"A", "A-B", "B", "", ""},
                                             {"A-B", "B", "C", "E", "F"},
                                             {"B", "B-C", "C", "D", "E"},
                                             {"C", "C-D", "D", "D", "D"},
                                             {"C", "D", "D", "D", "D"}};
    for (auto _ : state) {
        auto [u] = inputs<1>({2.5});
        int column = 0;  // "strong"
        // The column is held opaque so the lookup is not folded at compile time; u = 2.5 falls in
        // band 1 (2 ≤ u < 3), which gives kTable[1][0] = "A-B".
        benchmark::DoNotOptimize(column);
        const int band = u < 2.0 ? 0 : u < 3.0 ? 1 : u < 5.0 ? 2 : u < 6.0 ? 3 : 4;
        benchmark::DoNotOptimize(kTable[band][column]);
    }
}
inline void plain_settling(benchmark::State& state) {
    for (auto _ : state) {
        auto [dp, rp, rg, mu, L, W, Q, N] =
            inputs<8>({5e-05, 2000.0, 1.2, 1.8e-05, 5.0, 2.0, 10.0, 1.0});
        if (!all_positive({dp, rp, rg, mu, L, W, Q}) || !(rg < rp) || !(1 <= N))
            state.SkipWithError("refused");
        // 9.80665*1998.8*(5e-5)^2/(18*1.8e-5) ≈ 0.151.
        const double vt = ((kG * (rp - rg)) * dp) * dp / (18.0 * mu);
        const double Re = ((rg * vt) * dp) / mu;
        // Re = 1.2*0.151*5e-5/1.8e-5 ≈ 0.504; a value of 1 or more is refused.
        if (!(Re < 1.0)) state.SkipWithError("refused");
        // e = 0.151*5*2*1/10 ≈ 0.151; the reported efficiency is capped at 1.
        const double e = (((vt * L) * W) * N) / Q;
        benchmark::DoNotOptimize(vt);
        benchmark::DoNotOptimize(std::min(1.0, e));
        benchmark::DoNotOptimize(Re);
    }
}
inline void plain_ratio(benchmark::State& state) {
    for (auto _ : state) {
        auto [Q, u, H, k] = inputs<4>({0.1, 5.0, 100.0, 2.0});
        if (!all_positive({Q, u, H, k})) state.SkipWithError("refused");
        // 0.2/(pi*e*5*100^2*2) ≈ 2.34e-7; H/sqrt(2) ≈ 70.7 is reported with it.
        const double C = (2.0 * Q) / (std::numbers::pi * std::numbers::e * u * H * H * k);
        benchmark::DoNotOptimize(C);
        benchmark::DoNotOptimize(C * 1e9);
        benchmark::DoNotOptimize(H / std::sqrt(2.0));
    }
}
// d ln C/dx for C ∝ exp(-H²/(2sz²))/(sy*sz): it is positive while the concentration still rises
// with x, and zero at the maximum.
inline double plain_slope(const Pair& rows, double H, double x) {
    const double sz = sigma(rows.z, x);
    return -sigma_slope(rows.y, x) + sigma_slope(rows.z, x) * ((H * H) / (sz * sz) - 1.0);
}
inline void plain_briggs(benchmark::State& state) {
    for (auto _ : state) {
        auto [Q, u, H] = inputs<3>({0.1, 5.0, 50.0});
        if (!all_positive({Q, u, H})) state.SkipWithError("refused");
        const Pair& rows = kRuralC;
        double grid[401];
        // 401 log-spaced distances run from 100 (i = 0) to 10000 (i = 400), with grid[200] = 1000.
        for (int i = 0; i <= 400; ++i) grid[i] = 100.0 * std::pow(100.0, i / 400.0);
        // The slope must be positive at 100, otherwise the maximum lies closer than the grid.
        if (!(0 < plain_slope(rows, H, grid[0]))) state.SkipWithError("closer");
        std::optional<int> j;
        // Finds the first interval whose right end has a slope ≤ 0; if there is none, the maximum
        // lies past 10000.
        for (int i = 0; i < 400 && !j; ++i) {
            if (plain_slope(rows, H, grid[i + 1]) <= 0) j = i;
        }
        if (!j) state.SkipWithError("beyond");
        double lo = grid[*j], hi = grid[*j + 1];
        double flo = plain_slope(rows, H, lo);
        // The right end's slope is computed as in the procedure, but only the left end's sign
        // steers the bisection.
        benchmark::DoNotOptimize(plain_slope(rows, H, hi));
        std::optional<double> root;
        // Bisects for up to 500 steps and keeps a sign change between lo and hi; it stops early at
        // an exact zero, or when the midpoint equals an end because the doubles can split no
        // finer.
        for (int n = 0; n < 500 && !root; ++n) {
            const double mid = 0.5 * (lo + hi);
            if (mid == lo || mid == hi) break;
            const double fm = plain_slope(rows, H, mid);
            if (fm == 0) {
                root = mid;
            } else if ((0 < fm) == (0 < flo)) {
                lo = mid;
                flo = fm;
            } else {
                hi = mid;
            }
        }
        // Without an exact zero, the midpoint of the last interval is taken.
        const double x = root ? *root : 0.5 * (lo + hi);
        const double sy = sigma(rows.y, x), sz = sigma(rows.z, x);
        const double C = Q / (std::numbers::pi * u * sy * sz) * std::exp(-H * H / (2.0 * sz * sz));
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(C);
    }
}
inline double plain_reflected(double Q, double u, double sy, double sz, double H, double y,
                              double z) {
    // Gaussian plume with a mirror term: e1 is the source at height H and e2 its image at -H, so
    // at z = 0 they are equal and the sum doubles. For the receptor example, 2.21e-6 ×
    // exp(-400/7200) × 2 × exp(-2500/1800) ≈ 1.04e-6.
    const double k = Q / (2.0 * std::numbers::pi * u * sy * sz);
    const double k2 = k * std::exp((-y) * y / ((2.0 * sy) * sy));
    const double e1 = std::exp(-std::pow(z - H, 2) / ((2.0 * sz) * sz));
    const double e2 = std::exp(-std::pow(z + H, 2) / ((2.0 * sz) * sz));
    return k2 * (e1 + e2);
}
inline void plain_plume(benchmark::State& state) {
    for (auto _ : state) {
        auto [Q, u, H, x, y, z] = inputs<6>({0.2, 5.0, 80.0, 2000.0, 0.0, 0.0});
        // x is held to [100, 10000], the same bounds as the maximum search's grid.
        if (!all_positive({Q, u}) || !(0 <= H && 0 <= z) || !std::isfinite(y) ||
            !(100.0 <= x && x <= 10000.0))
            state.SkipWithError("refused");
        const double sy = sigma(kRuralC.y, x), sz = sigma(kRuralC.z, x);
        const double C = plain_reflected(Q, u, sy, sz, H, y, z);
        benchmark::DoNotOptimize(C);
        benchmark::DoNotOptimize(C * 1e9);
    }
}
inline double plain_rise_flux(double vs, double d, double Ts, double Ta) {
    // g*vs*d²*(Ts−Ta)/(4*Ts); the stack example gives 9.80665*10*2.25*110/1600 ≈ 15.2.
    return ((((kG * vs) * d) * d) * (Ts - Ta)) / (4.0 * Ts);
}
inline void plain_stack(benchmark::State& state) {
    for (auto _ : state) {
        auto [Q, u, vs, d, Ts, Ta, hs, x] =
            inputs<8>({0.1, 6.0, 10.0, 1.5, 400.0, 290.0, 50.0, 3000.0});
        if (!all_positive({vs, d, Ts, Ta, u}) || !(Ta < Ts) || !(0 <= hs) ||
            !(100.0 <= x && x <= 10000.0))
            state.SkipWithError("refused");
        const double F = plain_rise_flux(vs, d, Ts, Ta);
        const double a = 1.6 * std::pow(F, 1.0 / 3.0);
        // F below 55 picks 49*F^0.625, otherwise 119*F^0.4; F ≈ 15.2 gives xf ≈ 268.
        const double xf = F < 55.0 ? 49.0 * std::pow(F, 0.625) : 119.0 * std::pow(F, 0.4);
        // The rise is 3.96*268^(2/3)/6 ≈ 27.5, so H ≈ 77.5.
        const double H = hs + a * std::pow(xf, 2.0 / 3.0) / u;
        const double sy = sigma(kRuralC.y, x), sz = sigma(kRuralC.z, x);
        const double C = Q / (std::numbers::pi * u * sy * sz) * std::exp(-H * H / (2.0 * sz * sz));
        benchmark::DoNotOptimize(H);
        benchmark::DoNotOptimize(C);
    }
}
inline void plain_lid(benchmark::State& state) {
    for (auto _ : state) {
        auto [Q, u, sy, sz, H, Lm, y, z] =
            inputs<8>({0.1, 4.0, 900.0, 600.0, 80.0, 500.0, 0.0, 0.0});
        if (!all_positive({Q, u, sy, sz, Lm}) || !(0 <= H && 0 <= z) || !std::isfinite(y) ||
            !(H <= Lm && z <= Lm) || !(sz <= 10.0 * Lm))
            state.SkipWithError("refused");
        double total = 0.0;
        // The image count grows with sz/Lm: 600/500*4 = 4.8 truncates to 4, and adding 6 gives N =
        // 10, so there are 21 values of n and 42 exponentials.
        const long N = static_cast<long>((sz / Lm) * 4.0) + 6;
        // Each n adds the source and its ground image, both shifted by 2n*Lm, as reflections
        // between the ground and the lid.
        for (long n = -N; n <= N; ++n) {
            const double d1 = (z - H) + (2.0 * n) * Lm;
            total = total + std::exp((-d1 * d1) / ((2.0 * sz) * sz));
            const double d2 = (z + H) + (2.0 * n) * Lm;
            total = total + std::exp((-d2 * d2) / ((2.0 * sz) * sz));
        }
        const double cross = std::exp(-y * y / (2.0 * sy * sy));
        benchmark::DoNotOptimize(Q / (2.0 * std::numbers::pi * u * sy * sz) * cross * total);
        // The second output uses Lm in place of the vertical Gaussian, the well-mixed value.
        benchmark::DoNotOptimize(Q / (std::sqrt(2.0 * std::numbers::pi) * u * sy * Lm) * cross);
    }
}
inline void plain_rise(benchmark::State& state) {
    for (auto _ : state) {
        auto [vs, d, Ts, Ta, u, hs] = inputs<6>({15.0, 3.0, 420.0, 288.0, 5.0, 100.0});
        if (!all_positive({vs, d, Ts, Ta, u}) || !(Ta < Ts) || !(0 <= hs))
            state.SkipWithError("refused");
        const double F = plain_rise_flux(vs, d, Ts, Ta);
        const double xf = F < 55.0 ? 49.0 * std::pow(F, 0.625) : 119.0 * std::pow(F, 0.4);
        // For the rise example, F ≈ 104 takes the 119*F^0.4 branch (xf ≈ 763), and dh =
        // 1.6*4.70*83.5/5 ≈ 126, so hs + dh ≈ 226.
        const double dh = ((1.6 * std::pow(F, 1.0 / 3.0)) * std::pow(xf, 2.0 / 3.0)) / u;
        benchmark::DoNotOptimize(xf);
        benchmark::DoNotOptimize(hs + dh);
    }
}

inline void plain_coefficients(benchmark::State& state) {
    // Class "d", rural curves; at x = 1000 they give sy = 80/sqrt(1.1) ≈ 76.3 and sz =
    // 60/sqrt(2.5) ≈ 37.9.
    constexpr Pair kRuralD = {{0.08, 0.0001, -0.5}, {0.06, 0.0015, -0.5}};
    for (auto _ : state) {
        auto [x] = inputs<1>({1000.0});
        if (!all_positive({x}) || !(100.0 <= x && x <= 10000.0)) state.SkipWithError("refused");
        benchmark::DoNotOptimize(sigma(kRuralD.y, x));
        benchmark::DoNotOptimize(sigma(kRuralD.z, x));
    }
}
inline void plain_receptor(benchmark::State& state) {
    for (auto _ : state) {
        auto [Q, u, sy, sz, H, y, z] = inputs<7>({0.1, 4.0, 60.0, 30.0, 50.0, 20.0, 0.0});
        if (!all_positive({Q, u, sy, sz}) || !(0 <= H && 0 <= z) || !std::isfinite(y))
            state.SkipWithError("refused");
        const double C = plain_reflected(Q, u, sy, sz, H, y, z);
        benchmark::DoNotOptimize(C);
        benchmark::DoNotOptimize(C * 1e9);
    }
}
inline void plain_centreline(benchmark::State& state) {
    for (auto _ : state) {
        auto [Q, u, sy, sz, H] = inputs<5>({0.15, 5.0, 80.0, 40.0, 60.0});
        if (!all_positive({Q, u, sy, sz}) || !(0 <= H)) state.SkipWithError("refused");
        // 0.15/(pi*5*80*40) × exp(-3600/3200) ≈ 2.98e-6 × 0.325 ≈ 9.7e-7.
        const double C =
            Q / (((std::numbers::pi * u) * sy) * sz) * std::exp(((-H) * H) / ((2.0 * sz) * sz));
        benchmark::DoNotOptimize(C);
        benchmark::DoNotOptimize(C * 1e9);
    }
}
inline void plain_stable_rise(benchmark::State& state) {
    for (auto _ : state) {
        auto [vs, d, Ts, Ta, u, dtheta, hs] =
            inputs<7>({15.0, 3.0, 420.0, 288.0, 4.0, 0.02, 100.0});
        if (!all_positive({vs, d, Ts, Ta}) || !(Ta < Ts) || !all_positive({u, dtheta}) ||
            !(0 <= hs))
            state.SkipWithError("refused");
        const double F = plain_rise_flux(vs, d, Ts, Ta);
        // s = (9.80665/288)*0.02 ≈ 6.81e-4; then dh = 2.6*(104/(4*6.81e-4))^(1/3) ≈ 87.6, so hs +
        // dh ≈ 188.
        const double s = (kG / Ta) * dtheta;
        const double dh = 2.6 * std::pow(F / (u * s), 1.0 / 3.0);
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(hs + dh);
    }
}
inline void plain_holland(benchmark::State& state) {
    for (auto _ : state) {
        auto [vs, d, u, p, Ts, Ta, hs] = inputs<7>({10.0, 2.0, 4.0, 101325.0, 400.0, 290.0, 50.0});
        if (!all_positive({vs, d, u, p, Ts, Ta}) || !(Ta < Ts) || !(0 <= hs))
            state.SkipWithError("refused");
        const double m = (vs * d) / u;
        // With m = 10*2/4 = 5 and k = 0.00268*1013.25*2*110/400 ≈ 1.49, dh = 5*(1.5+1.49) ≈ 15.0
        // and hs + dh ≈ 65.
        const double k = (((0.00268 * (p / 100.0)) * d) * (Ts - Ta)) / Ts;
        const double dh = m * (1.5 + k);
        benchmark::DoNotOptimize(dh);
        benchmark::DoNotOptimize(hs + dh);
    }
}
inline void plain_esp_efficiency(benchmark::State& state) {
    for (auto _ : state) {
        auto [w, A, Q] = inputs<3>({0.1, 5000.0, 200.0});
        if (!all_positive({w, A, Q})) state.SkipWithError("refused");
        // exp(-0.1*5000/200) = exp(-2.5) ≈ 0.082, so eta ≈ 0.918 and the second output, 1 − eta,
        // is ≈ 0.082.
        const double eta = 1.0 - std::exp(((-w) * A) / Q);
        benchmark::DoNotOptimize(eta);
        benchmark::DoNotOptimize(1.0 - eta);
    }
}
inline void plain_esp_area(benchmark::State& state) {
    for (auto _ : state) {
        auto [w, Q, eta] = inputs<3>({0.1, 200.0, 0.99});
        // eta must be strictly between 0 and 1: log(1 − eta) is infinite at 1, and the area is
        // zero at 0.
        if (!all_positive({w, Q}) || !std::isfinite(eta) || !(0 < eta && eta < 1))
            state.SkipWithError("refused");
        // -200*ln(0.01)/0.1 ≈ 9210.
        benchmark::DoNotOptimize(((-Q) * std::log(1.0 - eta)) / w);
    }
}
inline void plain_cyclone(benchmark::State& state) {
    for (auto _ : state) {
        auto [mu, W, Ne, Vi, rp, rg, dp] =
            inputs<7>({1.8e-05, 0.25, 6.0, 15.0, 1500.0, 1.2, 1e-05});
        if (!all_positive({mu, W, Ne, Vi, rp, rg, dp}) || !(rg < rp))
            state.SkipWithError("refused");
        // sqrt(9*1.8e-5*0.25/(2*pi*6*15*1498.8)) ≈ 6.9e-6, and the efficiency 1/(1+(d50/dp)²) at
        // dp = 1e-5 is ≈ 0.677.
        const double d50 =
            std::sqrt(((9.0 * mu) * W) / ((((2.0 * std::numbers::pi) * Ne) * Vi) * (rp - rg)));
        benchmark::DoNotOptimize(d50);
        benchmark::DoNotOptimize(1.0 / (1.0 + std::pow(d50 / dp, 2)));
    }
}
inline void plain_box(benchmark::State& state) {
    for (auto _ : state) {
        auto [q, L, u, Hm, Cb, C0, t] =
            inputs<7>({4e-09, 15000.0, 3.0, 600.0, 2e-08, 2e-08, 7200.0});
        // q, Cb, C0 and t may be zero; only L, u and Hm must be positive, because they divide.
        if (!all_positive({L, u, Hm}) || !(0 <= q && 0 <= Cb && 0 <= C0 && 0 <= t))
            state.SkipWithError("refused");
        // Css = 2e-8 + 4e-9*15000/(3*600) ≈ 5.33e-8; the gap from C0 decays by exp(-3*7200/15000)
        // ≈ 0.237, so C ≈ 4.54e-8.
        const double Css = Cb + (q * L) / (u * Hm);
        const double C = Css + (C0 - Css) * std::exp(((-u) * t) / L);
        benchmark::DoNotOptimize(C);
        benchmark::DoNotOptimize(Css);
        benchmark::DoNotOptimize(C * 1e9);
    }
}

using PlainFn = void (*)(benchmark::State&);
// Same order as kExamples, entry for entry; the static_assert checks only the count, so reordering
// one table alone pairs an example with the wrong routine.
inline constexpr PlainFn kPlain[] = {plain_ppm,          plain_mass,      plain_so2,
                                     plain_wind,         plain_stability, plain_settling,
                                     plain_ratio,        plain_briggs,    plain_plume,
                                     plain_stack,        plain_lid,       plain_rise,
                                     plain_coefficients, plain_receptor,  plain_centreline,
                                     plain_stable_rise,  plain_holland,   plain_esp_efficiency,
                                     plain_esp_area,     plain_cyclone,   plain_box};
static_assert(std::size(kPlain) == std::size(kExamples));

// The example of a capability (null for another key), and its plain-double copy.
inline const Example* find_example(std::string_view key) {
    // The comparison goes through string_view, so keys match by text rather than by pointer.
    for (const Example& e : kExamples) {
        if (e.key == key) return &e;
    }
    return nullptr;
}
inline PlainFn plain_copy(const Example& example) {
    // The pointer difference gives the index, so example must be an element of kExamples itself,
    // such as the result of find_example, never a copy.
    return kPlain[&example - kExamples];
}

}  // namespace air_by_hand
