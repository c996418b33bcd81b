// Refusals of the dispersion, plume-rise and collector capabilities: the exact messages through
// solve, the order of the checks (the first failing one decides), and the errors that end as
// internal errors.
#include <gtest/gtest.h>

#include <limits>

#include "harness/case_files.h"
#include "harness/procedure_cases.h"

namespace {

using harness::DirectRefusal;
using harness::floats;
using harness::RefusedCase;
using harness::with;

// NaN and infinity are passed only by the direct calls in CheckOrder, since solve never hands
// these values to a procedure.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The refusal messages a user sees, each case read from the JSON file and checked through solve.
TEST(AirDispersionAndCollectorsRefusals, MessagesThroughSolve) {
    for (const RefusedCase& c :
         harness::refused_cases("environmental-engineering/tests/air_pollution/cases/"
                                "dispersion_and_collectors_refused.json"))
        harness::expect_refused(c);
}

// The checks that the engine's coercion already guards (the texts of class and terrain) and the
// values that solve never hands over (NaN, infinities), by calling the procedures themselves.
TEST(AirDispersionAndCollectorsRefusals, CheckOrder) {
    // Each case gives a label, the procedure, its positional inputs and the one message expected;
    // most cases make two checks fail at once so that the message shows which runs first. In the
    // second plume case H is infinite and y is NaN, and the heights message wins; the next case,
    // with only y NaN, reaches the finite-number check. In the Holland case u = 0 and Ts = 280 K
    // is below Ta = 290 K, and the joint positivity message wins because all six are checked
    // together.
    const DirectRefusal cases[] = {
        {"class in capitals", "enveng_briggs_dispersion_coefficients",
         with(floats({1000}), {"A", "rural"}), "the stability class must be one of A to F"},
        {"terrain capitalised", "enveng_briggs_dispersion_coefficients",
         with(floats({1000}), {"a", "Urban"}), "terrain must be rural or urban"},
        {"x before the class", "enveng_briggs_dispersion_coefficients",
         with(floats({50}), {"x", "rural"}),
         "the Briggs coefficients hold for x between 100 m and 10 km"},
        {"x infinite", "enveng_briggs_dispersion_coefficients",
         with(floats({kInf}), {"d", "rural"}), "the downwind distance x must be a positive number"},
        {"positivity before heights", "enveng_gaussian_plume_concentration",
         floats({0.1, 4, kNaN, 30, -50, 20, 0}),
         "Q, u, sigma_y and sigma_z must be a positive number"},
        {"heights before y", "enveng_gaussian_plume_concentration",
         floats({0.1, 4, 60, 30, kInf, kNaN, 0}),
         "the effective stack height H and the receptor height z must be zero or positive"},
        {"y not finite", "enveng_gaussian_plume_concentration",
         floats({0.1, 4, 60, 30, 50, kNaN, 0}), "every input must be a finite number"},
        {"centreline: positivity first", "enveng_ground_centerline_concentration",
         floats({0.15, 5, 80, 0, -1}), "Q, u, sigma_y and sigma_z must be a positive number"},
        // Briggs: the buoyancy flux and its checks come first.
        {"Briggs: Ts <= Ta before u = 0", "enveng_briggs_plume_rise",
         floats({15, 3, 280, 288, 0, 100}),
         "the stack gas must be warmer than the air (Ts > Ta) for a buoyant plume"},
        {"Briggs: negative vs before u = 0", "enveng_briggs_plume_rise",
         floats({-15, 3, 420, 288, 0, 100}), "vs, d, Ts and Ta must be a positive number"},
        {"Briggs: NaN Ts", "enveng_briggs_plume_rise", floats({15, 3, kNaN, 288, 5, 100}),
         "vs, d, Ts and Ta must be a positive number"},
        {"Briggs: u before hs", "enveng_briggs_plume_rise", floats({15, 3, 420, 288, 0, -1}),
         "u must be a positive number"},
        {"stable: Ts <= Ta before dtheta = 0", "enveng_briggs_stable_plume_rise",
         floats({15, 3, 288, 288, 4, 0, 100}),
         "the stack gas must be warmer than the air (Ts > Ta) for a buoyant plume"},
        {"stable: negative dtheta", "enveng_briggs_stable_plume_rise",
         floats({15, 3, 420, 288, 4, -0.01, 100}),
         "u and the potential-temperature gradient dtheta must be a positive number"},
        {"stable: hs last", "enveng_briggs_stable_plume_rise",
         floats({15, 3, 420, 288, 4, 0.02, -1}), "the stack height hs must be zero or positive"},
        // Holland: all six positive first, so u = 0 wins over Ts <= Ta.
        {"Holland: u = 0 before Ts <= Ta", "enveng_holland_plume_rise",
         floats({10, 2, 0, 101325, 280, 290, 50}),
         "vs, d, u, p, Ts and Ta must be a positive number"},
        {"Holland: Ts below Ta before hs", "enveng_holland_plume_rise",
         floats({10, 2, 4, 101325, 280, 290, -1}),
         "the stack gas must be warmer than the air (Ts > Ta)"},
        {"Holland: hs", "enveng_holland_plume_rise", floats({10, 2, 4, 101325, 400, 290, -1}),
         "the stack height hs must be zero or positive"},
        {"ESP efficiency: infinite Q", "enveng_esp_efficiency", floats({0.1, 5000, kInf}),
         "w, A and Q must be a positive number"},
        {"ESP area: w and Q before eta", "enveng_esp_area", floats({0, 200, 99}),
         "w and Q must be a positive number"},
        {"ESP area: NaN eta", "enveng_esp_area", floats({0.1, 200, kNaN}),
         "every input must be a finite number"},
        {"ESP area: eta = 0", "enveng_esp_area", floats({0.1, 200, 0}),
         "the efficiency eta must be a fraction between 0 and 1"},
        {"ESP area: negative eta", "enveng_esp_area", floats({0.1, 200, -0.5}),
         "the efficiency eta must be a fraction between 0 and 1"},
        {"cyclone: positivity before densities", "enveng_cyclone_lapple",
         floats({1.8e-5, 0.25, 0, 15, 1.2, 1500, 1e-5}),
         "mu, W, Ne, Vi, rho_p, rho_g and dp must be a positive number"},
        {"cyclone: lighter particles", "enveng_cyclone_lapple",
         floats({1.8e-5, 0.25, 6, 15, 1.0, 1.2, 1e-5}),
         "the particles must be denser than the gas"},
        {"box: L, u, Hm before the others", "enveng_box_model",
         floats({-4e-9, 15000, kNaN, 600, 2e-8, 2e-8, -1}),
         "L, u and the mixing height Hm must be a positive number"},
        {"box: infinite C0", "enveng_box_model", floats({4e-9, 15000, 3, 600, 2e-8, kInf, 7200}),
         "q, Cb, C0 and t must be zero or positive"},
    };
    // Runs every case by a direct call. For example, Briggs with Ts = 280 K below Ta = 288 K and u
    // = 0 must give the Ts > Ta message, so the buoyancy checks come before u; the cyclone with Ne
    // = 0 and rho_p = 1.0 below rho_g = 1.2 must stop at positivity; and the ESP area with w = 0
    // and eta = 99 must stop at the w and Q check, while eta = 0 and eta = -0.5 both reach the
    // fraction check.
    for (const DirectRefusal& c : cases) harness::expect_direct_refusal(c);
}

}  // namespace
