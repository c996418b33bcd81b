// The Langmuir and Freundlich adsorbent doses: templates through ov-cli, the same doses in
// other units, the edges and the refusals in the order of the checks.
#include <gtest/gtest.h>

#include <limits>

#include "harness/procedure_cases.h"
#include "solved_through_cli.h"

namespace {

using harness::DirectRefusal;
using harness::floats;
using harness::RefusedCase;
using harness::SolvedCase;

// These are for the direct calls, where NaN and infinity reach the procedures as floats.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Concentrations are converted before the isotherm, which works in mg/L here: 0.001 kg/m^3 is 1
// mg/L, so the worked example and the first template agree. Langmuir: qe = 150 × 0.8 × 1/(1 + 0.8)
// ≈ 66.667, and the dose is (10 − 1)/66.667 = 0.135 kg/m^3, or 135 mg/L. Freundlich: qe = 120 ×
// 0.5^(1/3) ≈ 95.244, and the dose is 4.5/95.244 ≈ 0.047247.
TEST(AdsorbentDose, TemplatesThroughOvCli) {
    const SolvedCase cases[] = {
        {"Langmuir, worked example",
         "enveng_langmuir_carbon_dose",
         R"({"C0": "0.01 kg/m^3", "Ce": "0.001 kg/m^3", "qmax": 150, "b": 0.8})",
         {{"qe", 66.6666666667}, {"dose", 0.135}, {"dose_mgL", 135.0}}},
        {"Langmuir, first template",
         "enveng_langmuir_carbon_dose",
         R"({"C0": "10 mg/L", "Ce": "1 mg/L", "qmax": 150, "b": 0.8})",
         {{"qe", 66.6666666667}, {"dose", 0.135}, {"dose_mgL", 135.0}}},
        {"Langmuir, second template",
         "enveng_langmuir_carbon_dose",
         R"({"C0": "20 mg/L", "Ce": "4 mg/L", "qmax": 300, "b": 0.3})",
         {{"qe", 163.636363636}, {"dose", 0.0977777777778}, {"dose_mgL", 97.7777777778}}},
        // The unrounded dose is 0.18000000000000005.
        {"Freundlich, worked example",
         "enveng_freundlich_carbon_dose",
         R"({"C0": "0.01 kg/m^3", "Ce": "0.001 kg/m^3", "K": 50, "n": 2})",
         {{"qe", 50.0}, {"dose", 0.18}, {"dose_mgL", 180.0}}},
        {"Freundlich, first template",
         "enveng_freundlich_carbon_dose",
         R"({"C0": "10 mg/L", "Ce": "1 mg/L", "K": 50, "n": 2})",
         {{"qe", 50.0}, {"dose", 0.18}, {"dose_mgL", 180.0}}},
        {"Freundlich, second template",
         "enveng_freundlich_carbon_dose",
         R"({"C0": "5 mg/L", "Ce": "0.5 mg/L", "K": 120, "n": 3})",
         {{"qe", 95.2440631181}, {"dose", 0.0472470393711}, {"dose_mgL", 47.2470393711}}},
    };
    // The whole table goes to water_treatment_tests::expect_solved_through_cli at once, rather
    // than case by case.
    water_treatment_tests::expect_solved_through_cli(cases);
}

// 0.02 g/L is 20 mg/L and 4000 ug/L is 4 mg/L. 0.005 kg/m^3 is 5 mg/L and 500 ug/L is 0.5 mg/L.
TEST(AdsorbentDose, OtherUnitsGiveTheSameAnswer) {
    harness::expect_same_answer("enveng_langmuir_carbon_dose",
                                R"({"C0": "20 mg/L", "Ce": "4 mg/L", "qmax": 300, "b": 0.3})",
                                R"({"C0": "0.02 g/L", "Ce": "4000 ug/L", "qmax": 300, "b": 0.3})");
    harness::expect_same_answer("enveng_freundlich_carbon_dose",
                                R"({"C0": "5 mg/L", "Ce": "0.5 mg/L", "K": 120, "n": 3})",
                                R"({"C0": "0.005 kg/m^3", "Ce": "500 ug/L", "K": 120, "n": 3})");
}

// With Ce just below C0, qe = 150 × 0.8 × 9.9/(1 + 7.92) ≈ 133.18. The dose is (10 − 9.9)/133.18 ≈
// 0.000751 kg/m^3, small but still solved. With Ce = 1 mg/L, 1^(1/n) = 1 for any n, so even n =
// 0.35 gives qe = K = 50.
TEST(AdsorbentDose, Edges) {
    const SolvedCase cases[] = {
        {"Ce just below C0",
         "enveng_langmuir_carbon_dose",
         R"({"C0": "0.01 kg/m^3", "Ce": "0.0099 kg/m^3", "qmax": 150, "b": 0.8})",
         {{"qe", 133.183856502}, {"dose", 0.000750841750842}, {"dose_mgL", 0.750841750842}}},
        {"Ce of 1 mg/L gives qe = K whatever n",
         "enveng_freundlich_carbon_dose",
         R"({"C0": "0.01 kg/m^3", "Ce": "0.001 kg/m^3", "K": 50, "n": 0.35})",
         {{"qe", 50.0}, {"dose", 0.18}, {"dose_mgL", 180.0}}},
    };
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

// C0 = 0 with Ce = 1 mg/L breaks two rules yet reports the positivity one, so positivity is
// checked before the order of C0 and Ce. Ce equal to C0 counts as not below. The text "1e999"
// reads as infinity and falls under the positive-number rule.
TEST(AdsorbentDose, RefusalsThroughSolve) {
    const std::string langmuir = "Adsorbent dose from the Langmuir isotherm: ";
    const std::string freundlich = "Activated carbon dose from the Freundlich isotherm: ";
    const std::string below = "the target concentration must be below the initial concentration.";
    // The tiny-n cases expect the shared internal-error message rather than a capability refusal.
    const std::string internal = harness::kInternalError;
    const RefusedCase cases[] = {
        {"Ce equal to C0", "enveng_langmuir_carbon_dose",
         R"({"C0": "10 mg/L", "Ce": "10 mg/L", "qmax": 150, "b": 0.8})", "INVALID_INPUT",
         langmuir + below},
        {"Ce above C0", "enveng_freundlich_carbon_dose",
         R"({"C0": "10 mg/L", "Ce": "12 mg/L", "K": 50, "n": 2})", "INVALID_INPUT",
         freundlich + below},
        {"C0 = 0, before the order of C0 and Ce", "enveng_langmuir_carbon_dose",
         R"({"C0": "0 mg/L", "Ce": "1 mg/L", "qmax": 150, "b": 0.8})", "INVALID_INPUT",
         langmuir + "C0, Ce, qmax and b must be a positive number."},
        {"Ce = 0", "enveng_langmuir_carbon_dose",
         R"({"C0": "10 mg/L", "Ce": "0 mg/L", "qmax": 150, "b": 0.8})", "INVALID_INPUT",
         langmuir + "C0, Ce, qmax and b must be a positive number."},
        {"negative b", "enveng_langmuir_carbon_dose",
         R"({"C0": "10 mg/L", "Ce": "1 mg/L", "qmax": 150, "b": -0.8})", "INVALID_INPUT",
         langmuir + "C0, Ce, qmax and b must be a positive number."},
        {"n = 0", "enveng_freundlich_carbon_dose",
         R"({"C0": "10 mg/L", "Ce": "1 mg/L", "K": 50, "n": 0})", "INVALID_INPUT",
         freundlich + "C0, Ce, K and n must be a positive number."},
        {"infinite K", "enveng_freundlich_carbon_dose",
         R"({"C0": "10 mg/L", "Ce": "1 mg/L", "K": "1e999", "n": 2})", "INVALID_INPUT",
         freundlich + "C0, Ce, K and n must be a positive number."},
        // 10.0 ** 1000.0 overflows; 0.1 ** 1000.0 gives qe = 0.0 and the dose divides by zero.
        // Both are results beyond the float range, not faults of the inputs.
        {"a tiny n above 1 mg/L", "enveng_freundlich_carbon_dose",
         R"({"C0": "0.02 kg/m^3", "Ce": "0.01 kg/m^3", "K": 50, "n": 0.001})", "INTERNAL_ERROR",
         internal},
        {"a tiny n below 1 mg/L", "enveng_freundlich_carbon_dose",
         R"({"C0": "0.02 kg/m^3", "Ce": "0.0001 kg/m^3", "K": 50, "n": 0.001})", "INTERNAL_ERROR",
         internal},
    };
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

// NaN and infinity passed straight to the procedures fall under the same positive-number rule as
// zero or negative inputs.
TEST(AdsorbentDose, NotANumberCalledDirectly) {
    const DirectRefusal cases[] = {
        {"NaN qmax", "enveng_langmuir_carbon_dose", floats({0.01, 0.001, kNaN, 0.8}),
         "C0, Ce, qmax and b must be a positive number"},
        {"infinite C0", "enveng_freundlich_carbon_dose", floats({kInf, 0.001, 50.0, 2.0}),
         "C0, Ce, K and n must be a positive number"},
    };
    for (const DirectRefusal& c : cases) harness::expect_direct_refusal(c);
}

}  // namespace
