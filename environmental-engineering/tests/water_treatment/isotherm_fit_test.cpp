// The Langmuir and Freundlich isotherm fits: the templates through ov-cli, the exact-line
// and three-point edges, and every refusal in the order the data checks run.
#include <gtest/gtest.h>

#include <limits>

#include "harness/procedure_cases.h"
#include "solved_through_cli.h"

namespace {

using harness::float_list;

using harness::DirectRefusal;
using harness::RefusedCase;
using harness::SolvedCase;

// Used only by the direct-call cases below, since JSON text has no literal for NaN or infinity.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Langmuir rows fit the line Ce/qe = 1/(qmax b) + Ce/qmax, and Freundlich rows fit log qe = log K
// + (1/n) log Ce. n is reported as the inverse of inv_n, e.g. 1 / 0.483576 ≈ 2.0679. The second
// Langmuir template passes its lists as JSON strings, and they are accepted.
TEST(IsothermFit, TemplatesThroughOvCli) {
    const SolvedCase cases[] = {
        {"Langmuir, worked example",
         "enveng_langmuir_fit",
         R"({"Ce": [0.5, 1.0, 2.0, 5.0, 10.0], "qe": [40.0, 66.0, 97.0, 133.0, 152.0]})",
         {{"qmax", 177.900483764}, {"b", 0.589675737336}, {"r2", 0.999972823331}}},
        {"Langmuir, second template, lists as text",
         "enveng_langmuir_fit",
         R"({"Ce": "[2, 6, 15, 40]", "qe": "[20, 42, 66, 85]"})",
         {{"qmax", 102.998151779}, {"b", 0.118021164379}, {"r2", 0.999894329783}}},
        {"Freundlich, worked example",
         "enveng_freundlich_fit",
         R"({"Ce": [0.5, 1, 2, 5, 10], "qe": [28, 40, 55, 86, 120]})",
         {{"K", 39.4762342855},
          {"inv_n", 0.483576413036},
          {"n", 2.06792550886},
          {"r2", 0.999809339847}}},
        {"Freundlich, second template",
         "enveng_freundlich_fit",
         R"({"Ce": [1.2, 3.5, 8, 20], "qe": [12, 19.5, 27, 41]})",
         {{"K", 11.1445806716},
          {"inv_n", 0.433303339928},
          {"n", 2.30785204694},
          {"r2", 0.999278484569}}},
    };
    water_treatment_tests::expect_solved_through_cli(cases);
}

// For three points, Ce/qe is 0.1, 0.1333 and 0.2 against Ce = 1, 2, 4. The slope of 1/30 gives
// qmax = 30, and the intercept 0.0667 = 1/(qmax b) gives b = 0.5. In the Freundlich rows, log10 Ce
// = 1, 2, 3 against log10 qe ≈ −1, −0.699, −0.301 gives a slope of 0.3495 and an intercept of
// about −1.366, so K = 10^−1.366 ≈ 0.0431 stays positive. qe = 2 Ce gives K = 2 and inv_n = 1
// exactly.
TEST(IsothermFit, Edges) {
    const SolvedCase cases[] = {
        // Ce/qe = 0.1 + 0.1 Ce exactly: r2 and b come out one rounding step above 1 and are
        // reported as 1.0.
        {"exact Langmuir line",
         "enveng_langmuir_fit",
         R"({"Ce": [1, 2, 3, 4], "qe": [5, 6.666666666666667, 7.5, 8]})",
         {{"qmax", 10.0}, {"b", 1.0}, {"r2", 1.0}}},
        {"three points are enough",
         "enveng_langmuir_fit",
         R"({"Ce": [1, 2, 4], "qe": [10, 15, 20]})",
         {{"qmax", 30.0}, {"b", 0.5}, {"r2", 1.0}}},
        {"a negative log intercept still gives a positive K",
         "enveng_freundlich_fit",
         R"({"Ce": [10, 100, 1000], "qe": [0.1, 0.2, 0.5]})",
         {{"K", 0.0430886938006},
          {"inv_n", 0.349485002168},
          {"n", 2.86135311615},
          {"r2", 0.993633143803}}},
        {"fifty points",
         "enveng_freundlich_fit",
         R"({"Ce": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,
                    26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50],
             "qe": [2,4,6,8,10,12,14,16,18,20,22,24,26,28,30,32,34,36,38,40,42,44,46,48,50,
                    52,54,56,58,60,62,64,66,68,70,72,74,76,78,80,82,84,86,88,90,92,94,96,98,100]})",
         {{"K", 2.0}, {"inv_n", 1.0}, {"n", 1.0}, {"r2", 1.0}}},
    };
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

// The rows fix the order: lengths first (a list holding a zero concentration but of unequal length
// draws the lengths message), then positivity, then variation, then the sign of the fitted line.
TEST(IsothermFit, RefusalsThroughSolve) {
    // These are plain char pointers, so each message is built by operator+ with a std::string on
    // the right; that is why the long reasons below are wrapped in std::string.
    const char* const langmuir = "Langmuir isotherm constants fitted to adsorption data: ";
    const char* const freundlich = "Freundlich isotherm constants fitted to adsorption data: ";
    const std::string lengths = "give at least three points (Ce and qe of equal length).";
    const std::string positive = "every concentration and loading must be positive.";
    const std::string vary = "the data must vary.";
    // A constant Ce/qe of 0.5 leaves the Langmuir ordinate without spread, which brings the
    // variation message. In the sign rows, Ce/qe = 1, 0.5, 0.333 falls (a negative slope), while
    // Ce/qe = 0.1, 0.3, 0.5 rises by 0.2 per unit from an intercept of −0.1. The Freundlich
    // loadings 8, 4, 2 halve as Ce doubles, a slope of −1 in log space.
    const RefusedCase cases[] = {
        {"five concentrations, four loadings", "enveng_langmuir_fit",
         R"({"Ce": [1, 2, 3, 4, 5], "qe": [1, 2, 3, 4]})", "INVALID_INPUT", langmuir + lengths},
        {"lengths before values", "enveng_freundlich_fit",
         R"({"Ce": [0, 2, 3, 4], "qe": [1, 2, 3]})", "INVALID_INPUT", freundlich + lengths},
        {"a zero loading", "enveng_langmuir_fit", R"({"Ce": [1, 2, 3], "qe": [1, 0, 3]})",
         "INVALID_INPUT", langmuir + positive},
        {"no logarithm of a zero loading", "enveng_freundlich_fit",
         R"({"Ce": [1, 2, 3], "qe": [1, 2, 0]})", "INVALID_INPUT", freundlich + positive},
        {"a negative concentration", "enveng_freundlich_fit",
         R"({"Ce": [1, -2, 3], "qe": [1, 2, 3]})", "INVALID_INPUT", freundlich + positive},
        {"a constant ratio Ce/qe", "enveng_langmuir_fit", R"({"Ce": [1, 2, 4], "qe": [2, 4, 8]})",
         "INVALID_INPUT", langmuir + vary},
        {"all Ce equal, Langmuir", "enveng_langmuir_fit", R"({"Ce": [2, 2, 2], "qe": [1, 2, 3]})",
         "INVALID_INPUT", langmuir + vary},
        {"all Ce equal, Freundlich", "enveng_freundlich_fit",
         R"({"Ce": [2, 2, 2], "qe": [1, 2, 3]})", "INVALID_INPUT", freundlich + vary},
        {"all qe equal", "enveng_freundlich_fit", R"({"Ce": [1, 2, 3], "qe": [5, 5, 5]})",
         "INVALID_INPUT", freundlich + vary},
        {"negative Langmuir slope", "enveng_langmuir_fit", R"({"Ce": [1, 2, 3], "qe": [1, 4, 9]})",
         "INVALID_INPUT",
         langmuir + std::string("the data do not follow a Langmuir isotherm (the linearised "
                                "slope and intercept must be positive).")},
        {"negative Langmuir intercept", "enveng_langmuir_fit",
         R"({"Ce": [1, 2, 3], "qe": [10, 6.666666666666667, 6]})", "INVALID_INPUT",
         langmuir + std::string("the data do not follow a Langmuir isotherm (the linearised "
                                "slope and intercept must be positive).")},
        {"falling loadings", "enveng_freundlich_fit", R"({"Ce": [1, 2, 4], "qe": [8, 4, 2]})",
         "INVALID_INPUT", freundlich + std::string("the loading must rise with concentration.")},
        // log10 K = 600: 10.0 ** 600 leaves the float range, a result beyond reach rather than a
        // fault of the data.
        {"K beyond the float range", "enveng_freundlich_fit",
         R"({"Ce": [1e-300, 2e-300, 4e-300], "qe": [1e300, 2e300, 4e300]})", "INTERNAL_ERROR",
         harness::kInternalError},
    };
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

// Values the engine's own reading refuses first (two points, NaN), given to the procedures as the
// dispatcher would pass them.
TEST(IsothermFit, DataChecksCalledDirectly) {
    // Each case gives the two lists as float_list values, and its expected text is the reason
    // alone, without the prefix and closing full stop of the solve rows. NaN and infinity fail the
    // positivity check with the same message as a zero. Two points and empty lists fail the length
    // check.
    const DirectRefusal cases[] = {
        {"two points",
         "enveng_langmuir_fit",
         {float_list({1.0, 2.0}), float_list({1.0, 2.0})},
         "give at least three points (Ce and qe of equal length)"},
        {"empty lists",
         "enveng_freundlich_fit",
         {float_list({}), float_list({})},
         "give at least three points (Ce and qe of equal length)"},
        {"NaN concentration",
         "enveng_freundlich_fit",
         {float_list({kNaN, 2.0, 3.0}), float_list({1.0, 2.0, 3.0})},
         "every concentration and loading must be positive"},
        {"infinite loading",
         "enveng_langmuir_fit",
         {float_list({1.0, 2.0, 3.0}), float_list({1.0, kInf, 3.0})},
         "every concentration and loading must be positive"},
    };
    for (const DirectRefusal& c : cases) harness::expect_direct_refusal(c);
}

}  // namespace
