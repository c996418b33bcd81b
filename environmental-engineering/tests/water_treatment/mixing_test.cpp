// Rapid mixing and flocculation: the mean velocity gradient (with the Camp number only when a
// detention time is given) and the power for a target gradient.
#include <gtest/gtest.h>

#include <limits>

#include "harness/procedure_cases.h"
#include "water_treatment/solved_through_cli.h"

namespace {

using harness::DirectRefusal;
using harness::floats;
using harness::RefusedCase;
using harness::SolvedCase;

// Only the direct-call cases at the end use these.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Prefixes of every refusal message of the two procedures; the refusal test joins them to each
// reason.
const char kGradientName[] = "Mean velocity gradient G (rapid mixing and flocculation): ";
const char kPowerName[] = "Power needed for a target velocity gradient: ";

// Without t the answer holds G alone: a table row lists every output the answer carries.
const SolvedCase kTemplates[] = {
    {"gradient, worked example without t",
     "enveng_velocity_gradient",
     R"({"P": "2000 W", "mu": "0.001002 Pa*s", "V": "50 m^3"})",
     {{"G", 199.800299501}}},
    {"gradient, first template",
     "enveng_velocity_gradient",
     R"({"P": "2 kW", "mu": "0.001002 Pa*s", "V": "50 m^3"})",
     {{"G", 199.800299501}}},
    {"gradient, second template with t",
     "enveng_velocity_gradient",
     R"({"P": "0.5 kW", "mu": "0.001307 Pa*s", "V": "200 m^3", "t": "30 min"})",
     {{"G", 43.7353101363}, {"Gt", 78723.5582453}}},
    {"power, worked example",
     "enveng_mixing_power",
     R"({"G": "700 1/s", "mu": "0.001002 Pa*s", "V": "10 m^3"})",
     {{"P", 4909.8}}},
    {"power, second template",
     "enveng_mixing_power",
     R"({"G": "60 1/s", "mu": "0.001307 Pa*s", "V": "500 m^3"})",
     {{"P", 2352.6}}},
};

// The same kTemplates rows are checked here by expect_solved and through ov-cli in the next test.
// For the first row, G = sqrt(P / (mu V)) = sqrt(2000 / (0.001002 × 50)) ≈ sqrt(39920) ≈ 199.80.
// Power is the inverse: P = G² mu V = 490000 × 0.001002 × 10 = 4909.8 W.
TEST(Mixing, BothTemplatesOfEachCapability) {
    for (const SolvedCase& c : kTemplates) harness::expect_solved(c);
}

TEST(Mixing, TemplatesThroughOvCli) {
    water_treatment_tests::expect_solved_through_cli(kTemplates);
}

// Same inputs in other units: 500 J/s is 0.5 kW, 1.307 mPa*s is 0.001307 Pa*s, 200000 L is 200
// m^3, 0.5 h is 30 min, and 42000 1/min is 700 1/s.
TEST(Mixing, OtherUnitsGiveTheSameAnswer) {
    harness::expect_same_answer(
        "enveng_velocity_gradient",
        R"({"P": "0.5 kW", "mu": "0.001307 Pa*s", "V": "200 m^3", "t": "30 min"})",
        R"({"P": "500 J/s", "mu": "1.307 mPa*s", "V": "200000 L", "t": "0.5 h"})");
    harness::expect_same_answer("enveng_mixing_power",
                                R"({"G": "700 1/s", "mu": "0.001002 Pa*s", "V": "10 m^3"})",
                                R"({"G": "42000 1/min", "mu": "1.002 mPa*s", "V": "10000 L"})");
}

// Gt is G times t in seconds: 199.8003 × 1800 ≈ 359640.5 and × 600 ≈ 119880.2. Feeding that G back
// into the power procedure returns the 2000 W it came from. A G of 1e-200 squares to 1e-400, which
// underflows, so P comes out as 0.0.
TEST(Mixing, CampNumberAndInverseAndRangeEnds) {
    const SolvedCase cases[] = {
        {"t = 1800 s",
         "enveng_velocity_gradient",
         R"({"P": "2000 W", "mu": "0.001002 Pa*s", "V": "50 m^3", "t": "1800 s"})",
         {{"G", 199.800299501}, {"Gt", 359640.539102}}},
        {"t = 600 s",
         "enveng_velocity_gradient",
         R"({"P": "2000 W", "mu": "0.001002 Pa*s", "V": "50 m^3", "t": "600 s"})",
         {{"G", 199.800299501}, {"Gt", 119880.179701}}},
        {"the power of the worked example's gradient",
         "enveng_mixing_power",
         R"({"G": "199.800299501 1/s", "mu": "0.001002 Pa*s", "V": "50 m^3"})",
         {{"P", 2000.0}}},
        // mu V overflows to infinity: P / inf and its square root are 0.0.
        {"gradient of a huge basin",
         "enveng_velocity_gradient",
         R"({"P": "2000 W", "mu": "1e200 Pa*s", "V": "1e200 m^3"})",
         {{"G", 0.0}}},
        {"power of a vanishing gradient",
         "enveng_mixing_power",
         R"({"G": "1e-200 1/s", "mu": "0.001002 Pa*s", "V": "10 m^3"})",
         {{"P", 0.0}}},
    };
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

// When P and t are both zero, the P, mu and V message wins, so those inputs are checked before t,
// and t must be strictly positive when given. The two range rows end differently: mu V
// underflowing gives INTERNAL_ERROR, while G² = 1e400 overflowing to infinity in the power
// procedure is refused as INVALID_INPUT with a finiteness message.
TEST(Mixing, RefusalsThroughSolve) {
    const std::string gradient = kGradientName;
    const std::string power = kPowerName;
    const RefusedCase cases[] = {
        {"P = 0", "enveng_velocity_gradient",
         R"({"P": "0 W", "mu": "0.001002 Pa*s", "V": "50 m^3"})", "INVALID_INPUT",
         gradient + "P, mu and V must be a positive number."},
        {"t = 0", "enveng_velocity_gradient",
         R"({"P": "2000 W", "mu": "0.001002 Pa*s", "V": "50 m^3", "t": "0 s"})", "INVALID_INPUT",
         gradient + "the time t must be a positive number."},
        {"negative t", "enveng_velocity_gradient",
         R"({"P": "2000 W", "mu": "0.001002 Pa*s", "V": "50 m^3", "t": "-60 s"})", "INVALID_INPUT",
         gradient + "the time t must be a positive number."},
        {"P = 0 and t = 0: the first check wins", "enveng_velocity_gradient",
         R"({"P": "0 W", "mu": "0.001002 Pa*s", "V": "50 m^3", "t": "0 s"})", "INVALID_INPUT",
         gradient + "P, mu and V must be a positive number."},
        {"power, V = 0", "enveng_mixing_power",
         R"({"G": "700 1/s", "mu": "0.001002 Pa*s", "V": "0 m^3"})", "INVALID_INPUT",
         power + "G, mu and V must be a positive number."},
        // mu V underflows to 0.0 and P / 0.0 divides by zero.
        {"gradient, mu V underflows", "enveng_velocity_gradient",
         R"({"P": "2000 W", "mu": "1e-200 Pa*s", "V": "1e-200 m^3"})", "INTERNAL_ERROR",
         harness::kInternalError},
        {"power overflows", "enveng_mixing_power",
         R"({"G": "1e200 1/s", "mu": "0.001002 Pa*s", "V": "10 m^3"})", "INVALID_INPUT",
         power + "P is not a finite number for these inputs."},
    };
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

// The floats follow P, mu, V, t and G, mu, V. An infinite V with a NaN t draws the P, mu and V
// message, the same order as above. A NaN or infinite t draws the time message, so the time check
// rejects non-finite values as well as zero and negatives.
TEST(Mixing, NonFiniteInputsAreRefused) {
    const DirectRefusal cases[] = {
        {"NaN t", "enveng_velocity_gradient", floats({2000.0, 0.001002, 50.0, kNaN}),
         "the time t must be a positive number"},
        {"infinite t", "enveng_velocity_gradient", floats({2000.0, 0.001002, 50.0, kInf}),
         "the time t must be a positive number"},
        {"infinite V before the time", "enveng_velocity_gradient",
         floats({2000.0, 0.001002, kInf, kNaN}), "P, mu and V must be a positive number"},
        {"NaN G", "enveng_mixing_power", floats({kNaN, 0.001002, 10.0}),
         "G, mu and V must be a positive number"},
    };
    for (const DirectRefusal& c : cases) harness::expect_direct_refusal(c);
}

}  // namespace
