// Chick's law, the Chick-Watson law and log removal: templates through ov-cli, the edges
// (zero contact time, an underflowing survival, the bounds of n) and the refusals in order.
#include <gtest/gtest.h>

#include "harness/procedure_cases.h"
#include "solved_through_cli.h"

namespace {

using harness::RefusedCase;
using harness::SolvedCase;

// Chick's law gives N = N0 e^(-k t). In the first template, k t = 0.2 1/min × 30 min = 6, so the
// survival is e^-6 ≈ 0.0024788, N ≈ 2478.75 from N0 = 1e6, and the log removal is 6 / ln 10 ≈
// 2.6058. The worked example's k of 0.00333333 1/s sits just below 1/300, so its N comes out
// slightly higher.
TEST(Inactivation, TemplatesThroughOvCli) {
    // The Chick-Watson rows take C in mg/L and t in minutes. In the second template, 0.05 × 2^1.2
    // × 20 ≈ 2.297, so the survival is e^-2.297 ≈ 0.1005 and the log inactivation is 2.297 / ln 10
    // ≈ 0.9977. Log removal is log10(N0 / N): 250000 / 40 = 6250 gives 3.796, and the percent
    // removal is (1 − 40/250000) × 100 = 99.984.
    const SolvedCase cases[] = {
        {"Chick, worked example",
         "enveng_chick_law",
         R"({"N0": 1e+06, "k": "0.00333333 1/s", "t": "1800 s"})",
         {{"N", 2478.76704922},
          {"survival", 0.00247876704922},
          {"log_removal", 2.60576428565},
          {"percent_removal", 99.7521232951}}},
        {"Chick, first template (k = 1/300 per second)",
         "enveng_chick_law",
         R"({"N0": 1000000, "k": "0.2 1/min", "t": "30 min"})",
         {{"N", 2478.75217667},
          {"survival", 0.00247875217667},
          {"log_removal", 2.60576689142},
          {"percent_removal", 99.7521247823}}},
        {"Chick, second template",
         "enveng_chick_law",
         R"({"N0": 50000, "k": "0.1 1/min", "t": "20 min"})",
         {{"N", 6766.76416183},
          {"survival", 0.135335283237},
          {"log_removal", 0.868588963807},
          {"percent_removal", 86.4664716763}}},
        {"Chick-Watson, worked example",
         "enveng_chick_watson",
         R"({"k": 0.1, "n": 1, "C": "0.001 kg/m^3", "t": "1800 s"})",
         {{"survival", 0.0497870683679}, {"log_inactivation", 1.30288344571}}},
        {"Chick-Watson, first template",
         "enveng_chick_watson",
         R"({"k": 0.1, "n": 1, "C": "1 mg/L", "t": "30 min"})",
         {{"survival", 0.0497870683679}, {"log_inactivation", 1.30288344571}}},
        {"Chick-Watson, second template",
         "enveng_chick_watson",
         R"({"k": 0.05, "n": 1.2, "C": "2 mg/L", "t": "20 min"})",
         {{"survival", 0.100520186597}, {"log_inactivation", 0.997746713893}}},
        {"log removal, worked example",
         "enveng_log_removal",
         R"({"N0": 1e+06, "N": 100})",
         {{"log_removal", 4.0}, {"percent_removal", 99.99}}},
        {"log removal, second template",
         "enveng_log_removal",
         R"({"N0": 250000, "N": 40})",
         {{"log_removal", 3.79588001734}, {"percent_removal", 99.984}}},
    };
    water_treatment_tests::expect_solved_through_cli(cases);
}

// Each pair states the same quantities in other units: 0.1 1/min is 6 1/h, 20 min is 1200 s and 2
// mg/L is 0.002 kg/m^3, so both readings must reach one answer once converted.
TEST(Inactivation, OtherUnitsGiveTheSameAnswer) {
    harness::expect_same_answer("enveng_chick_law",
                                R"({"N0": 50000, "k": "0.1 1/min", "t": "20 min"})",
                                R"({"N0": 50000, "k": "6 1/h", "t": "1200 s"})");
    harness::expect_same_answer("enveng_chick_watson",
                                R"({"k": 0.05, "n": 1.2, "C": "2 mg/L", "t": "20 min"})",
                                R"({"k": 0.05, "n": 1.2, "C": "0.002 kg/m^3", "t": "1200 s"})");
}

// Zero contact time gives a survival of e^0 = 1, N = N0 and no removal under both laws. At the
// bounds of n, with C = 2 mg/L and t = 30 min, k C^n t is 0.1 × 2^0.3 × 30 ≈ 3.69 and 0.1 × 8 × 30
// = 24, so the survival falls from about 0.0249 to e^-24 ≈ 3.8e-11, and both bounds are accepted.
TEST(Inactivation, Edges) {
    // Halving the count gives log10(200/100) = log10 2 ≈ 0.30103 and a percent removal of 50.
    const SolvedCase cases[] = {
        {"no contact time",
         "enveng_chick_law",
         R"({"N0": 1e+06, "k": "0.00333333 1/s", "t": "0 s"})",
         {{"N", 1000000.0}, {"survival", 1.0}, {"log_removal", 0.0}, {"percent_removal", 0.0}}},
        // e^-746 underflows to 0, while k t / ln 10 stays finite.
        {"survival underflows",
         "enveng_chick_law",
         R"({"N0": 1e+06, "k": "1 1/s", "t": "746 s"})",
         {{"N", 0.0}, {"survival", 0.0}, {"log_removal", 323.9836835}, {"percent_removal", 100.0}}},
        {"n at its lower bound",
         "enveng_chick_watson",
         R"({"k": 0.1, "n": 0.3, "C": "0.002 kg/m^3", "t": "1800 s"})",
         {{"survival", 0.024886414171}, {"log_inactivation", 1.60403767543}}},
        {"n at its upper bound",
         "enveng_chick_watson",
         R"({"k": 0.1, "n": 3, "C": "0.002 kg/m^3", "t": "1800 s"})",
         {{"survival", 3.77513454428e-11}, {"log_inactivation", 10.4230675657}}},
        {"1 mg/L makes n irrelevant",
         "enveng_chick_watson",
         R"({"k": 0.1, "n": 2.5, "C": "1 mg/L", "t": "30 min"})",
         {{"survival", 0.0497870683679}, {"log_inactivation", 1.30288344571}}},
        {"Chick-Watson without contact time",
         "enveng_chick_watson",
         R"({"k": 0.1, "n": 1, "C": "0.002 kg/m^3", "t": "0 s"})",
         {{"survival", 1.0}, {"log_inactivation", 0.0}}},
        {"half removed",
         "enveng_log_removal",
         R"({"N0": 200, "N": 100})",
         {{"log_removal", 0.301029995664}, {"percent_removal", 50.0}}},
    };
    // Unlike the templates, these rows go through expect_solved one at a time rather than through
    // the ov-cli helper.
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

// The cases fix the order of the checks. For Chick's law, N0 = 0 with a negative t draws the
// positivity message, so N0 and k are tested before t. For Chick-Watson, n = 0 draws the
// positivity message rather than the range one, and n = 5 with t = -1 s draws the time message, so
// the order is positivity, then t ≥ 0, then 0.3 ≤ n ≤ 3.
TEST(Inactivation, RefusalsThroughSolve) {
    // Each expected message is the procedure's name, a colon and the reason, so these prefixes are
    // joined to the reasons in the rows.
    const std::string chick = "Microbial inactivation by Chick's law (first order): ";
    const std::string watson = "Disinfection by the Chick-Watson law: ";
    const std::string removal = "Log removal and percentage removal: ";
    // Shared by the two rows just outside the range, 0.29 and 3.01; the bounds themselves are
    // solved in Edges.
    const std::string dilution = "the coefficient of dilution n must lie between 0.3 and 3.";
    const RefusedCase cases[] = {
        {"negative t", "enveng_chick_law", R"({"N0": 1e+06, "k": "0.2 1/min", "t": "-1 s"})",
         "INVALID_INPUT", chick + "the contact time t must be zero or positive."},
        {"k = 0", "enveng_chick_law", R"({"N0": 1e+06, "k": "0 1/s", "t": "30 min"})",
         "INVALID_INPUT", chick + "N0 and k must be a positive number."},
        {"N0 = 0, before t", "enveng_chick_law", R"({"N0": 0, "k": "0.2 1/min", "t": "-1 s"})",
         "INVALID_INPUT", chick + "N0 and k must be a positive number."},
        {"n below 0.3", "enveng_chick_watson",
         R"({"k": 0.1, "n": 0.29, "C": "2 mg/L", "t": "30 min"})", "INVALID_INPUT",
         watson + dilution},
        {"n above 3", "enveng_chick_watson",
         R"({"k": 0.1, "n": 3.01, "C": "2 mg/L", "t": "30 min"})", "INVALID_INPUT",
         watson + dilution},
        {"n = 0", "enveng_chick_watson", R"({"k": 0.1, "n": 0, "C": "2 mg/L", "t": "30 min"})",
         "INVALID_INPUT", watson + "k, n and C must be a positive number."},
        {"t before the range of n", "enveng_chick_watson",
         R"({"k": 0.1, "n": 5, "C": "2 mg/L", "t": "-1 s"})", "INVALID_INPUT",
         watson + "the contact time t must be zero or positive."},
        {"C = 0", "enveng_chick_watson", R"({"k": 0.1, "n": 1, "C": "0 mg/L", "t": "30 min"})",
         "INVALID_INPUT", watson + "k, n and C must be a positive number."},
        // (1000 C)^n beyond the float range: an Overflow, not an input error.
        {"a concentration beyond reach", "enveng_chick_watson",
         R"({"k": 0.1, "n": 3, "C": "1e100 kg/m^3", "t": "30 min"})", "INTERNAL_ERROR",
         harness::kInternalError},
        {"N equal to N0", "enveng_log_removal", R"({"N0": 100, "N": 100})", "INVALID_INPUT",
         removal + "the final count must be below the initial count."},
        {"N above N0", "enveng_log_removal", R"({"N0": 100, "N": 1000})", "INVALID_INPUT",
         removal + "the final count must be below the initial count."},
        {"N = 0", "enveng_log_removal", R"({"N0": 100, "N": 0})", "INVALID_INPUT",
         removal + "N0 and N must be a positive number."},
    };
    // N equal to N0 is refused just as N above N0 is, so the final count must lie strictly below
    // the initial one.
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

}  // namespace
