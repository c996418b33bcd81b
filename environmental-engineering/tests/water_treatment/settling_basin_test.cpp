// An ideal settling basin: its size from the design loading and the fraction of particles it
// removes. Both templates of each capability, the tie of the removal cap, the refusals, and what
// over- and underflowing inputs give.
#include <gtest/gtest.h>

#include <limits>

#include "harness/procedure_cases.h"
#include "py/text.h"
#include "water_treatment/solved_through_cli.h"

namespace {

using harness::DirectRefusal;
using harness::floats;
using harness::RefusedCase;
using harness::SolvedCase;

// Non-finite values reach the procedures only through the direct calls of
// NonFiniteInputsAreRefused, where floats() hands them over as plain numbers without unit texts.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The solve path puts these prefixes before each refusal message. The direct refusals below carry
// the procedure's own sentence without the prefix and without its final period.
const char kSizingName[] = "Sedimentation basin sizing from overflow rate and detention time: ";
const char kRemovalName[] = "Fraction of discrete particles removed in an ideal settling basin: ";
// Each case gives the check's name, the procedure key, JSON inputs as unit texts and the expected
// outputs by name. For sizing, A = Q / v0 and V = Q theta: 15000 m^3/day over 40 m/day is 375 m^2,
// over 2 h 1250 m^3, so depth is 3.333 m and D = sqrt(4A / pi) = 21.85 m. For removal, R = vs / v0
// with v0 = Q / A: 12 m/day over 25 m/day is 0.48. The worked examples use rounded SI inputs, so
// their last digits differ.
const SolvedCase kTemplates[] = {
    {"sizing, worked example",
     "enveng_sedimentation_basin_sizing",
     R"({"Q": "0.173611 m^3/s", "v0": "0.000462963 m/s", "theta": "7200 s"})",
     {{"A", 374.99973}, {"V", 1249.9992}, {"depth", 3.3333336}, {"D", 21.8509607455}}},
    {"sizing, first template",
     "enveng_sedimentation_basin_sizing",
     R"({"Q": "15000 m^3/day", "v0": "40 m/day", "theta": "2 h"})",
     {{"A", 375.0}, {"V", 1250.0}, {"depth", 3.33333333333}, {"D", 21.8509686118}}},
    {"sizing, second template",
     "enveng_sedimentation_basin_sizing",
     R"({"Q": "8000 m^3/day", "v0": "30 m/day", "theta": "3 h"})",
     {{"A", 266.666666667}, {"V", 1000.0}, {"depth", 3.75}, {"D", 18.4263546385}}},
    {"removal, worked example",
     "enveng_ideal_basin_removal",
     R"({"vs": "0.000138889 m/s", "Q": "0.115741 m^3/s", "A": "400 m^2"})",
     {{"v0", 0.0002893525}, {"R", 0.479999308802}}},
    {"removal, first template",
     "enveng_ideal_basin_removal",
     R"({"vs": "0.5 m/h", "Q": "10000 m^3/day", "A": "400 m^2"})",
     {{"v0", 0.000289351851852}, {"R", 0.48}}},
    {"removal, second template",
     "enveng_ideal_basin_removal",
     R"({"vs": "0.6 m/h", "Q": "12000 m^3/day", "A": "500 m^2"})",
     {{"v0", 0.000277777777778}, {"R", 0.6}}},
};

// The CLI test below reuses this same table, so a case changed here is checked on both paths.
TEST(SettlingBasin, BothTemplatesOfEachCapability) {
    for (const SolvedCase& c : kTemplates) harness::expect_solved(c);
}

TEST(SettlingBasin, TemplatesThroughOvCli) {
    water_treatment_tests::expect_solved_through_cli(kTemplates);
}

// The second inputs restate the first: 625 m^3/h is 15000 m^3/day, 40000 mm/day is 40 m/day and
// 120 min is 2 h. For removal, 12 m/day is 0.5 m/h, 1e7 L/day is 1e4 m^3/day and 4e6 cm^2 is 400
// m^2.
TEST(SettlingBasin, OtherUnitsGiveTheSameAnswer) {
    harness::expect_same_answer("enveng_sedimentation_basin_sizing",
                                R"({"Q": "15000 m^3/day", "v0": "40 m/day", "theta": "2 h"})",
                                R"({"Q": "625 m^3/h", "v0": "40000 mm/day", "theta": "120 min"})");
    harness::expect_same_answer("enveng_ideal_basin_removal",
                                R"({"vs": "0.5 m/h", "Q": "10000 m^3/day", "A": "400 m^2"})",
                                R"({"vs": "12 m/day", "Q": "1e7 L/day", "A": "4e6 cm^2"})");
}

// A particle settling at least as fast as the overflow rate is removed completely; at the tie
// min(1.0, 1.0) keeps the cap.
TEST(SettlingBasin, RemovalIsCappedAtOne) {
    // At 0.0005 m/s against v0 = 0.0002893525 m/s the ratio is about 1.73 and is cut to 1.0. The
    // second case gives vs the same decimal as v0, so the ratio itself is 1.0.
    const SolvedCase cases[] = {
        {"faster than the overflow rate",
         "enveng_ideal_basin_removal",
         R"({"vs": "0.0005 m/s", "Q": "0.115741 m^3/s", "A": "400 m^2"})",
         {{"v0", 0.0002893525}, {"R", 1.0}}},
        {"exactly the overflow rate",
         "enveng_ideal_basin_removal",
         R"({"vs": "0.0002893525 m/s", "Q": "0.115741 m^3/s", "A": "400 m^2"})",
         {{"v0", 0.0002893525}, {"R", 1.0}}},
    };
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

TEST(SettlingBasin, RefusalsThroughSolve) {
    const std::string sizing = kSizingName;
    const std::string removal = kRemovalName;
    // Zero and negative inputs are refused as INVALID_INPUT before any arithmetic. The last three
    // cases reach the formulas: a division by zero surfaces as INTERNAL_ERROR and an infinite area
    // as a refusal.
    const RefusedCase cases[] = {
        {"sizing, Q = 0", "enveng_sedimentation_basin_sizing",
         R"({"Q": "0 m^3/s", "v0": "0.000462963 m/s", "theta": "7200 s"})", "INVALID_INPUT",
         sizing + "Q, v0 and theta must be a positive number."},
        {"sizing, negative theta", "enveng_sedimentation_basin_sizing",
         R"({"Q": "0.173611 m^3/s", "v0": "0.000462963 m/s", "theta": "-1 s"})", "INVALID_INPUT",
         sizing + "Q, v0 and theta must be a positive number."},
        {"removal, A = 0", "enveng_ideal_basin_removal",
         R"({"vs": "0.000138889 m/s", "Q": "0.115741 m^3/s", "A": "0 m^2"})", "INVALID_INPUT",
         removal + "vs, Q and A must be a positive number."},
        {"removal, negative vs", "enveng_ideal_basin_removal",
         R"({"vs": "-0.001 m/s", "Q": "0.115741 m^3/s", "A": "400 m^2"})", "INVALID_INPUT",
         removal + "vs, Q and A must be a positive number."},
        // Q / v0 underflows to 0.0 and depth = V / A divides by zero.
        {"sizing, A underflows", "enveng_sedimentation_basin_sizing",
         R"({"Q": "1e-300 m^3/s", "v0": "1e300 m/s", "theta": "7200 s"})", "INTERNAL_ERROR",
         harness::kInternalError},
        // Q / A underflows to 0.0 and vs / v0 divides by zero.
        {"removal, v0 underflows", "enveng_ideal_basin_removal",
         R"({"vs": "0.001 m/s", "Q": "1e-300 m^3/s", "A": "1e300 m^2"})", "INTERNAL_ERROR",
         harness::kInternalError},
        // The procedure returns an infinite area; the engine does not call that a success.
        {"sizing, A overflows", "enveng_sedimentation_basin_sizing",
         R"({"Q": "1e300 m^3/s", "v0": "1e-300 m/s", "theta": "7200 s"})", "INVALID_INPUT",
         sizing + "A is not a finite number for these inputs."},
    };
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

TEST(SettlingBasin, NonFiniteInputsAreRefused) {
    const DirectRefusal cases[] = {
        {"sizing, infinite theta", "enveng_sedimentation_basin_sizing",
         floats({0.173611, 0.000462963, kInf}), "Q, v0 and theta must be a positive number"},
        {"removal, NaN vs", "enveng_ideal_basin_removal", floats({kNaN, 0.115741, 400.0}),
         "vs, Q and A must be a positive number"},
    };
    for (const DirectRefusal& c : cases) harness::expect_direct_refusal(c);
}

// Results beyond the double range are returned as they come, not as errors of the procedure.
TEST(SettlingBasin, OverflowingResultsAreReturnedAsTheyCome) {
    // The overflowing sizing inputs also appear among the solve refusals. Called directly, 1e300 /
    // 1e-300 gives A = inf, while V = 1e300 * 7200 = 7.2e303 stays finite, depth = V / inf = 0.0
    // and D follows A to inf. For removal, v0 = inf and R = 1.0 / inf = 0.0.
    const std::pair<const char*, ov::PyValues> calls[] = {
        {"enveng_sedimentation_basin_sizing", floats({1e300, 1e-300, 7200.0})},
        {"enveng_ideal_basin_removal", floats({1.0, 1e300, 1e-300})},
    };
    const char* expected[] = {
        "{'A': inf, 'V': 7.2e+303, 'depth': 0.0, 'D': inf}",
        "{'v0': inf, 'R': 0.0}",
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE(calls[i].first);
        // The Python repr of the returned dict is compared as text, so key order and number
        // formatting must match exactly.
        const ov::PyResult r = harness::call_procedure(calls[i].first, calls[i].second);
        ASSERT_TRUE(r.ok()) << r.error().message();
        EXPECT_EQ(ov::py_repr(r.value()), expected[i]);
    }
}

}  // namespace
