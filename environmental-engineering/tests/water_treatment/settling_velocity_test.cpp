// The settling velocity of a discrete particle, by Stokes' law and in any regime by bisection on
// the drag balance: both templates of each capability, the regime limits, the refusals, and the
// search itself (its cost, its exact end, the residual function value).
#include <gtest/gtest.h>

#include <limits>

#include "harness/procedure_cases.h"
#include "harness/work_steps.h"
#include "kit/procedure_support.h"
#include "py/work.h"
#include "topics/water_treatment/settling_routines.h"
#include "water_treatment/solved_through_cli.h"

namespace {

using harness::DirectRefusal;
using harness::floats;
using harness::RefusedCase;
using harness::SolvedCase;
using ov::new_float;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

const char kStokesName[] = "Stokes settling velocity of a discrete particle: ";
const char kTerminalName[] =
    "Terminal settling velocity in any flow regime (drag coefficient iteration): ";

const SolvedCase kTemplates[] = {
    {"Stokes, worked example",
     "enveng_stokes_settling_velocity",
     R"({"d": "5e-05 m", "rho_p": "2650 kg/m^3", "rho_w": "998.2 kg/m^3", "mu": "0.001002 Pa*s"})",
     {{"vs", 0.00224531831753}, {"Re", 0.111840156914}, {"vs_m_per_h", 8.08314594311}}},
    {"Stokes, first template",
     "enveng_stokes_settling_velocity",
     R"({"d": "0.05 mm", "rho_p": "2650 kg/m^3", "rho_w": "998.2 kg/m^3", "mu": "0.001002 Pa*s"})",
     {{"vs", 0.00224531831753}, {"Re", 0.111840156914}, {"vs_m_per_h", 8.08314594311}}},
    {"Stokes, second template",
     "enveng_stokes_settling_velocity",
     R"({"d": "0.02 mm", "rho_p": "2600 kg/m^3", "rho_w": "999.7 kg/m^3", "mu": "0.001307 Pa*s"})",
     {{"vs", 0.000266829584205}, {"Re", 0.00408185976021}, {"vs_m_per_h", 0.960586503137}}},
    {"terminal, worked example",
     "enveng_terminal_settling_velocity",
     R"({"d": "0.0005 m", "rho_p": "2650 kg/m^3", "rho_f": "998.2 kg/m^3", "mu": "0.001002 Pa*s"})",
     {{"vt", 0.0905805628428}, {"Re", 45.1185218711}, {"Cd", 1.3185581361}}},
    {"terminal, first template",
     "enveng_terminal_settling_velocity",
     R"({"d": "0.5 mm", "rho_p": "2650 kg/m^3", "rho_f": "998.2 kg/m^3", "mu": "0.001002 Pa*s"})",
     {{"vt", 0.0905805628428}, {"Re", 45.1185218711}, {"Cd", 1.3185581361}}},
    {"terminal, second template",
     "enveng_terminal_settling_velocity",
     R"({"d": "0.2 mm", "rho_p": "2650 kg/m^3", "rho_f": "999.7 kg/m^3", "mu": "0.001307 Pa*s"})",
     {{"vt", 0.021598294524}, {"Re", 3.30402678434}, {"Cd", 9.25430262338}}},
};

TEST(SettlingVelocity, BothTemplatesOfEachCapability) {
    for (const SolvedCase& c : kTemplates) harness::expect_solved(c);
}

TEST(SettlingVelocity, TemplatesThroughOvCli) {
    water_treatment_tests::expect_solved_through_cli(kTemplates);
}

TEST(SettlingVelocity, OtherUnitsGiveTheSameAnswer) {
    harness::expect_same_answer(
        "enveng_stokes_settling_velocity",
        R"({"d": "0.05 mm", "rho_p": "2650 kg/m^3", "rho_w": "998.2 kg/m^3", "mu": "0.001002 Pa*s"})",
        R"({"d": "50 um", "rho_p": "2.65 g/cm^3", "rho_w": "0.9982 kg/L", "mu": "1.002 mPa*s"})");
    harness::expect_same_answer(
        "enveng_terminal_settling_velocity",
        R"({"d": "0.5 mm", "rho_p": "2650 kg/m^3", "rho_f": "998.2 kg/m^3", "mu": "0.001002 Pa*s"})",
        R"({"d": "0.05 cm", "rho_p": "2.65 g/cm^3", "rho_f": "998200 g/m^3", "mu": "1.002 mPa*s"})");
}

TEST(SettlingVelocity, RegimeLimitsAndNearbyParticles) {
    const SolvedCase cases[] = {
        // This diameter makes Stokes' Reynolds number exactly 1.0: "at most 1" admits it.
        {"Stokes at Re = 1 exactly",
         "enveng_stokes_settling_velocity",
         R"({"d": "0.00010377770966776862 m", "rho_p": "2650 kg/m^3", "rho_w": "998.2 kg/m^3",
             "mu": "0.001002 Pa*s"})",
         {{"vs", 0.00967266338357}, {"Re", 1.0}, {"vs_m_per_h", 34.8215881809}}},
        // The largest diameter whose root stays within the drag law (Re = 199999.99999999997).
        {"terminal just within Re = 2e5",
         "enveng_terminal_settling_velocity",
         R"({"d": "0.08644870008913741 m", "rho_p": "2650 kg/m^3", "rho_f": "998.2 kg/m^3",
             "mu": "0.001002 Pa*s"})",
         {{"vt", 2.32231797887}, {"Re", 200000.0}, {"Cd", 0.346828203932}}},
        {"terminal on the Stokes particle: a little below the Stokes velocity",
         "enveng_terminal_settling_velocity",
         R"({"d": "5e-05 m", "rho_p": "2650 kg/m^3", "rho_f": "998.2 kg/m^3", "mu": "0.001002 Pa*s"})",
         {{"vt", 0.00215385948522}, {"Re", 0.107284557792}, {"Cd", 233.203239218}}},
    };
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

TEST(SettlingVelocity, RefusalsThroughSolve) {
    const std::string stokes = kStokesName;
    const std::string terminal = kTerminalName;
    const std::string internal = harness::kInternalError;
    const RefusedCase cases[] = {
        {"Stokes, d = 0", "enveng_stokes_settling_velocity",
         R"({"d": "0 m", "rho_p": "2650 kg/m^3", "rho_w": "998.2 kg/m^3", "mu": "0.001002 Pa*s"})",
         "INVALID_INPUT", stokes + "d, rho_p, rho_w and mu must be a positive number."},
        {"Stokes, negative mu", "enveng_stokes_settling_velocity",
         R"({"d": "5e-05 m", "rho_p": "2650 kg/m^3", "rho_w": "998.2 kg/m^3", "mu": "-0.001 Pa*s"})",
         "INVALID_INPUT", stokes + "d, rho_p, rho_w and mu must be a positive number."},
        {"Stokes, positivity before the densities", "enveng_stokes_settling_velocity",
         R"({"d": "5e-05 m", "rho_p": "0 kg/m^3", "rho_w": "998.2 kg/m^3", "mu": "0.001002 Pa*s"})",
         "INVALID_INPUT", stokes + "d, rho_p, rho_w and mu must be a positive number."},
        {"Stokes, equal densities", "enveng_stokes_settling_velocity",
         R"({"d": "5e-05 m", "rho_p": "998.2 kg/m^3", "rho_w": "998.2 kg/m^3", "mu": "0.001002 Pa*s"})",
         "INVALID_INPUT", stokes + "the particle must be denser than the water."},
        {"Stokes on the terminal example's particle (Re about 111.84)",
         "enveng_stokes_settling_velocity",
         R"({"d": "0.0005 m", "rho_p": "2650 kg/m^3", "rho_w": "998.2 kg/m^3", "mu": "0.001002 Pa*s"})",
         "INVALID_INPUT",
         stokes + "Stokes' law needs a particle Reynolds number of at most 1 (use the general "
                  "terminal velocity)."},
        {"Stokes one step above Re = 1", "enveng_stokes_settling_velocity",
         R"({"d": "0.00010377770966776863 m", "rho_p": "2650 kg/m^3", "rho_w": "998.2 kg/m^3",
             "mu": "0.001002 Pa*s"})",
         "INVALID_INPUT",
         stokes + "Stokes' law needs a particle Reynolds number of at most 1 (use the general "
                  "terminal velocity)."},
        {"terminal, rho_f = 0", "enveng_terminal_settling_velocity",
         R"({"d": "0.0005 m", "rho_p": "2650 kg/m^3", "rho_f": "0 kg/m^3", "mu": "0.001002 Pa*s"})",
         "INVALID_INPUT", terminal + "d, rho_p, rho_f and mu must be a positive number."},
        {"terminal, a particle lighter than the fluid", "enveng_terminal_settling_velocity",
         R"({"d": "0.0005 m", "rho_p": "900 kg/m^3", "rho_f": "998.2 kg/m^3", "mu": "0.001002 Pa*s"})",
         "INVALID_INPUT", terminal + "the particle must be denser than the fluid."},
        {"terminal, steel ball in air: root found at Re about 1.05e6, then refused",
         "enveng_terminal_settling_velocity",
         R"({"d": "0.1 m", "rho_p": "7800 kg/m^3", "rho_f": "1.2 kg/m^3", "mu": "1.8e-05 Pa*s"})",
         "INVALID_INPUT", terminal + "the drag law holds up to a Reynolds number of 2e5."},
        {"terminal one step above Re = 2e5", "enveng_terminal_settling_velocity",
         R"({"d": "0.08644870008913742 m", "rho_p": "2650 kg/m^3", "rho_f": "998.2 kg/m^3",
             "mu": "0.001002 Pa*s"})",
         "INVALID_INPUT", terminal + "the drag law holds up to a Reynolds number of 2e5."},
        {"terminal, residual negative at both ends", "enveng_terminal_settling_velocity",
         R"({"d": "1 m", "rho_p": "1e20 kg/m^3", "rho_f": "1 kg/m^3", "mu": "1e-10 Pa*s"})",
         "INVALID_INPUT", terminal + "no root in the interval."},
        {"terminal, the Stokes velocity overflows", "enveng_terminal_settling_velocity",
         R"({"d": "1e160 m", "rho_p": "2650 kg/m^3", "rho_f": "998.2 kg/m^3", "mu": "0.001002 Pa*s"})",
         "INVALID_INPUT", terminal + "no root in the interval."},
        // The lower end's Reynolds number underflows to 0.0 and the drag law divides by zero: a
        // defect of the bracket for absurdly fine particles, not a refusal of the inputs.
        {"terminal, d = 1e-110 m", "enveng_terminal_settling_velocity",
         R"({"d": "1e-110 m", "rho_p": "2650 kg/m^3", "rho_f": "998.2 kg/m^3", "mu": "0.001002 Pa*s"})",
         "INTERNAL_ERROR", internal},
    };
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

// Values the engine refuses before any procedure runs (not finite) reach the checks only here.
TEST(SettlingVelocity, NonFiniteInputsFailThePositivityCheckFirst) {
    const DirectRefusal cases[] = {
        {"Stokes, NaN water density", "enveng_stokes_settling_velocity",
         floats({5e-05, 2650.0, kNaN, 0.001002}),
         "d, rho_p, rho_w and mu must be a positive number"},
        {"Stokes, infinite particle density", "enveng_stokes_settling_velocity",
         floats({5e-05, kInf, 998.2, 0.001002}),
         "d, rho_p, rho_w and mu must be a positive number"},
        {"terminal, infinite viscosity and lighter particle", "enveng_terminal_settling_velocity",
         floats({5e-04, 900.0, 998.2, kInf}), "d, rho_p, rho_f and mu must be a positive number"},
        {"terminal, NaN diameter", "enveng_terminal_settling_velocity",
         floats({kNaN, 2650.0, 998.2, 0.001002}),
         "d, rho_p, rho_f and mu must be a positive number"},
    };
    for (const DirectRefusal& c : cases) harness::expect_direct_refusal(c);
}

// The worked example's search: two end evaluations and the first sign test (22 steps), 49 full
// halvings of 14 steps, and a 50th midpoint where the residual is exactly 0 (12 steps).
TEST(SettlingVelocity, SearchOfTheWorkedExampleEndsOnAnExactZeroAfter720Steps) {
    const double d = 0.0005, rho_p = 2650.0, rho_f = 998.2, mu = 0.001002;
    const double K = ((((4.0 / 3.0) * 9.80665) * d) * (rho_p - rho_f)) / rho_f;
    const double v_stokes = (((9.80665 * (rho_p - rho_f)) * d) * d) / (18.0 * mu);
    const ov::PyValue residual = enveng::make_terminal_velocity_residual(
        new_float(K), new_float(rho_f), new_float(d), new_float(mu));

    ov::PyResult vt = ov::PyError::Other("not run");
    const std::uint64_t steps = harness::work_of([&] {
        vt = enveng::bisect_root(residual, new_float(v_stokes * 1e-12), new_float(v_stokes),
                                 ov::new_int(500));
        return 0;
    });
    EXPECT_EQ(steps, 720u);
    ASSERT_TRUE(vt.ok());
    EXPECT_EQ(ov::format_number(vt.value().as_float(), 12), "0.0905805628428");
    const ov::PyResult at_root = enveng::py_call1(residual, vt.value());
    ASSERT_TRUE(at_root.ok());
    EXPECT_EQ(at_root.value().as_float(), 0.0);
}

TEST(SettlingVelocity, ResidualAndDragLaw) {
    const ov::PyValue residual = enveng::make_terminal_velocity_residual(
        new_float(1.0), new_float(1000.0), new_float(1e-3), new_float(1e-3));
    // Called without its argument, v reads as None and the first product fails.
    const ov::PyResult no_argument = ov::py_call(residual, {});
    ASSERT_FALSE(no_argument.ok());
    EXPECT_EQ(no_argument.error().kind(), ov::PyErrorKind::Type);
    // Re(0.001) = 1.0, Cd(1.0) = 27.34: 1.0 - (27.34 * 0.001) * 0.001; ten work steps.
    EXPECT_EQ(harness::work_of([&] { return enveng::py_call1(residual, new_float(0.001)); }), 10u);
    EXPECT_EQ(enveng::py_call1(residual, new_float(0.001)).value().as_float(),
              1.0 - (27.34 * 0.001) * 0.001);

    EXPECT_EQ(enveng::drag_coefficient(new_float(1.0)).value().as_float(), 27.34);
    EXPECT_EQ(enveng::drag_coefficient(new_float(0.0)).error().kind(),
              ov::PyErrorKind::ZeroDivision);
}

TEST(SettlingVelocity, SearchStopsAtTheWorkLimit) {
    ov::set_work_limit(ov::work_counter() + 200);
    const ov::PyResult r = harness::call_procedure("enveng_terminal_settling_velocity",
                                                   floats({0.0005, 2650.0, 998.2, 0.001002}));
    ov::set_work_limit(ov::kNoWorkLimit);
    ov::set_work_limit_hit(false);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind(), ov::PyErrorKind::Unsupported);
    EXPECT_EQ(r.error().message(), "work limit");
}

}  // namespace
