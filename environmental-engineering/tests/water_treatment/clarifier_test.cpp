// Loadings of a circular clarifier and the detention time of a tank: both templates of each
// capability, the refusals, and the extreme diameters and flows.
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

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each entry holds a case name, a procedure key, the JSON inputs with their units, and the
// expected outputs by symbol. Worked weir example: weir_length = pi × 20 m = 62.83 m, WL =
// 0.115741 / 62.83 = 0.0018421 m^3/(m·s), and × 86400 s/day gives 159.155. The overflow rate uses
// A = pi × 20² / 4 = 314.16 m^2. Detention is theta = 1000 / 0.138889 = 7199.994 s, and theta_h =
// theta / 3600. The first template's 10000 m^3/day is 0.1157407 m^3/s, so its outputs differ from
// the worked example only in the last digits.
const SolvedCase kTemplates[] = {
    {"weir, worked example",
     "enveng_weir_loading_rate",
     R"({"Q": "0.115741 m^3/s", "D": "20 m"})",
     {{"weir_length", 62.8318530718},
      {"WL", 0.00184207522684},
      {"WL_m3_per_m_day", 159.155299599}}},
    {"weir, first template",
     "enveng_weir_loading_rate",
     R"({"Q": "10000 m^3/day", "D": "20 m"})",
     {{"weir_length", 62.8318530718}, {"WL", 0.0018420711006}, {"WL_m3_per_m_day", 159.154943092}}},
    {"weir, second template",
     "enveng_weir_loading_rate",
     R"({"Q": "20000 m^3/day", "D": "30 m"})",
     {{"weir_length", 94.2477796077}, {"WL", 0.0024560948008}, {"WL_m3_per_m_day", 212.206590789}}},
    {"overflow, worked example",
     "enveng_overflow_rate_circular",
     R"({"Q": "0.115741 m^3/s", "D": "20 m"})",
     {{"A", 314.159265359}, {"v0", 0.000368415045368}, {"v0_m_per_day", 31.8310599198}}},
    {"overflow, first template",
     "enveng_overflow_rate_circular",
     R"({"Q": "10000 m^3/day", "D": "20 m"})",
     {{"A", 314.159265359}, {"v0", 0.00036841422012}, {"v0_m_per_day", 31.8309886184}}},
    {"overflow, second template",
     "enveng_overflow_rate_circular",
     R"({"Q": "4000 m^3/day", "D": "12 m"})",
     {{"A", 113.097335529}, {"v0", 0.000409349133467}, {"v0_m_per_day", 35.3677651315}}},
    {"detention, worked example",
     "enveng_detention_time",
     R"({"V": "1000 m^3", "Q": "0.138889 m^3/s"})",
     {{"theta", 7199.99424}, {"theta_h", 1.9999984}}},
    {"detention, first template",
     "enveng_detention_time",
     R"({"V": "1000 m^3", "Q": "500 m^3/h"})",
     {{"theta", 7200.0}, {"theta_h", 2.0}}},
    {"detention, second template",
     "enveng_detention_time",
     R"({"V": "2500 m^3", "Q": "750 m^3/h"})",
     {{"theta", 12000.0}, {"theta_h", 3.33333333333}}},
};

// Every template goes through expect_solved one at a time, so one wrong case does not stop the
// rest.
TEST(Clarifier, BothTemplatesOfEachCapability) {
    for (const SolvedCase& c : kTemplates) harness::expect_solved(c);
}

// The same kTemplates table goes through the ov-cli path, so both routes are held to identical
// expected numbers.
TEST(Clarifier, TemplatesThroughOvCli) {
    water_treatment_tests::expect_solved_through_cli(kTemplates);
}

// Each pair is one quantity in two spellings. 1e7 L/day is 10000 m^3/day and 2000 cm is 20 m. 4e6
// L/day is 4000 m^3/day and 0.012 km is 12 m. 1e6 L is 1000 m^3 and 12000 m^3/day is 500 m^3/h.
TEST(Clarifier, OtherUnitsGiveTheSameAnswer) {
    harness::expect_same_answer("enveng_weir_loading_rate",
                                R"({"Q": "10000 m^3/day", "D": "20 m"})",
                                R"({"Q": "1e7 L/day", "D": "2000 cm"})");
    harness::expect_same_answer("enveng_overflow_rate_circular",
                                R"({"Q": "4000 m^3/day", "D": "12 m"})",
                                R"({"Q": "4e6 L/day", "D": "0.012 km"})");
    harness::expect_same_answer("enveng_detention_time", R"({"V": "1000 m^3", "Q": "500 m^3/h"})",
                                R"({"V": "1e6 L", "Q": "12000 m^3/day"})");
}

TEST(Clarifier, RefusalsThroughSolve) {
    const std::string internal = harness::kInternalError;
    // Zero and negative inputs are refused as INVALID_INPUT with the capability's own wording. In
    // the detention case 1e308 / 1e-10 = 1e318, which lies past the largest double, so theta is
    // infinite. On the solve path that becomes an input refusal, while
    // ExtremeValuesAreReturnedAsTheyCome shows the procedure called directly returns inf.
    const RefusedCase cases[] = {
        {"weir, D = 0", "enveng_weir_loading_rate", R"({"Q": "0.115741 m^3/s", "D": "0 m"})",
         "INVALID_INPUT",
         "Weir loading rate of a circular clarifier: Q and D must be a positive number."},
        {"overflow, negative Q", "enveng_overflow_rate_circular",
         R"({"Q": "-0.1 m^3/s", "D": "20 m"})", "INVALID_INPUT",
         "Surface overflow rate of a circular clarifier: Q and D must be a positive number."},
        {"detention, Q = 0", "enveng_detention_time", R"({"V": "1000 m^3", "Q": "0 m^3/s"})",
         "INVALID_INPUT", "Hydraulic detention time: V and Q must be a positive number."},
        // ((pi D) D) / 4.0 underflows to 0.0 and Q / A divides by zero.
        {"overflow, D = 1e-162 m", "enveng_overflow_rate_circular",
         R"({"Q": "0.1 m^3/s", "D": "1e-162 m"})", "INTERNAL_ERROR", internal},
        {"detention, theta overflows", "enveng_detention_time",
         R"({"V": "1e308 m^3", "Q": "1e-10 m^3/s"})", "INVALID_INPUT",
         "Hydraulic detention time: theta is not a finite number for these inputs."},
    };
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

// The arguments are given positionally in SI units (Q then D, or V then Q), so NaN and infinity
// reach the procedure without any JSON or unit parsing. Both values fail its positive-number
// check. The expected text leaves out the capability name and the closing period that the
// solve-path messages carry.
TEST(Clarifier, NonFiniteInputsAreRefused) {
    const DirectRefusal cases[] = {
        {"weir, infinite Q", "enveng_weir_loading_rate", floats({kInf, 20.0}),
         "Q and D must be a positive number"},
        {"overflow, NaN D", "enveng_overflow_rate_circular", floats({0.1, kNaN}),
         "Q and D must be a positive number"},
        {"detention, NaN V", "enveng_detention_time", floats({kNaN, 0.1}),
         "V and Q must be a positive number"},
    };
    for (const DirectRefusal& c : cases) harness::expect_direct_refusal(c);
}

// A subnormal area still divides: the overflow rate is infinite, without error.
TEST(Clarifier, ExtremeValuesAreReturnedAsTheyCome) {
    // D = 1e-161 m gives pi × (1e-161)² / 4 ≈ 7.85e-323, still a nonzero subnormal that prints as
    // 8e-323. Dividing 0.1 by it exceeds the double range and gives inf. With D = 1e-162 in
    // RefusalsThroughSolve the area reaches 0.0 instead.
    const std::pair<const char*, ov::PyValues> calls[] = {
        {"enveng_overflow_rate_circular", floats({0.1, 1e-161})},
        {"enveng_detention_time", floats({1e308, 1e-10})},
    };
    const char* expected[] = {
        "{'A': 8e-323, 'v0': inf, 'v0_m_per_day': inf}",
        "{'theta': inf, 'theta_h': inf}",
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE(calls[i].first);
        const ov::PyResult r = harness::call_procedure(calls[i].first, calls[i].second);
        // ASSERT_TRUE returns from the whole test, so a failed first call also skips the second.
        // value() is read only after ok().
        ASSERT_TRUE(r.ok()) << r.error().message();
        // The comparison is on py_repr text, so the exact spellings 'inf' and '8e-323' must match.
        EXPECT_EQ(ov::py_repr(r.value()), expected[i]);
    }
}

}  // namespace
