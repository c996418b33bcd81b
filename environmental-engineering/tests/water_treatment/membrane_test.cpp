// Osmotic pressure and the membrane mass balance: templates through ov-cli, the same
// unit in other units, a solute-free permeate, and the refusals in the order of the checks.
#include <gtest/gtest.h>

#include <limits>

#include "harness/procedure_cases.h"
#include "solved_through_cli.h"

namespace {

using harness::DirectRefusal;
using harness::floats;
using harness::RefusedCase;
using harness::SolvedCase;

// Used only by the direct-call test at the end, since JSON numbers cannot be NaN or infinity.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Osmotic pressure is pi = i (C/M) R T. Here 35 kg/m^3 over 0.05844 kg/mol is about 598.9 mol/m^3;
// times i = 2, R ≈ 8.314 and 298.15 K, that gives about 2.969e6 Pa, and pi_bar is pi divided by
// 1e5. 25 degC reads as 298.15 K, so the first template matches the worked example.
TEST(Membrane, TemplatesThroughOvCli) {
    // For the first mass-balance template: recovery Qp/Qf = 750/1000 = 0.75; rejection 1 − Cp/Cf =
    // 1 − 50/2000 = 0.975; flux J = Qp/A = (750/86400)/1500 ≈ 5.787e-6 m/s, which is 20.83 L/(m²
    // h); Qc = Qf − Qp = 250 m^3/day; and Cc = (Qf Cf − Qp Cp)/Qc = (2000 − 37.5)/250 = 7.85
    // kg/m^3. The worked example's rounded flows give a recovery just under 0.75.
    const SolvedCase cases[] = {
        {"osmotic, worked example",
         "enveng_osmotic_pressure",
         R"({"C": "35 kg/m^3", "M": "0.05844 kg/mol", "i": 2, "T": "298.15 K"})",
         {{"pi", 2969318.82396}, {"pi_bar", 29.6931882396}}},
        {"osmotic, first template",
         "enveng_osmotic_pressure",
         R"({"C": "35 g/L", "M": "58.44 g/mol", "i": 2, "T": "25 degC"})",
         {{"pi", 2969318.82396}, {"pi_bar", 29.6931882396}}},
        {"osmotic, second template",
         "enveng_osmotic_pressure",
         R"({"C": "2 g/L", "M": "58.44 g/mol", "i": 2, "T": "15 degC"})",
         {{"pi", 163984.421863}, {"pi_bar", 1.63984421863}}},
        {"mass balance, worked example",
         "enveng_membrane_mass_balance",
         R"({"Qf": "0.0115741 m^3/s", "Qp": "0.00868056 m^3/s", "Cf": "2 kg/m^3",
             "Cp": "0.05 kg/m^3", "A": "1500 m^2"})",
         {{"recovery", 0.749998704003},
          {"rejection", 0.975},
          {"J", 5.78704e-06},
          {"J_LMH", 20.833344},
          {"Qc", 0.00289354},
          {"Cc", 7.8499595651},
          {"Cc_mgL", 7849.9595651}}},
        {"mass balance, first template",
         "enveng_membrane_mass_balance",
         R"({"Qf": "1000 m^3/day", "Qp": "750 m^3/day", "Cf": "2000 mg/L", "Cp": "50 mg/L",
             "A": "1500 m^2"})",
         {{"recovery", 0.75},
          {"rejection", 0.975},
          {"J", 5.78703703704e-06},
          {"J_LMH", 20.8333333333},
          {"Qc", 0.00289351851852},
          {"Cc", 7.85},
          {"Cc_mgL", 7850.0}}},
        {"mass balance, second template",
         "enveng_membrane_mass_balance",
         R"({"Qf": "4000 m^3/day", "Qp": "3200 m^3/day", "Cf": "1500 mg/L", "Cp": "30 mg/L",
             "A": "5000 m^2"})",
         {{"recovery", 0.8},
          {"rejection", 0.98},
          {"J", 7.40740740741e-06},
          {"J_LMH", 26.6666666667},
          {"Qc", 0.00925925925926},
          {"Cc", 7.38},
          {"Cc_mgL", 7380.0}}},
    };
    water_treatment_tests::expect_solved_through_cli(cases);
}

// The pairs restate the same inputs: 15 degC is 288.15 K, 2 g/L is 2000 mg/L, 4000 m^3/day over 24
// h is 166.67 m^3/h, 1500 mg/L is 1.5 kg/m^3 and 30 mg/L is 0.03 g/L.
TEST(Membrane, OtherUnitsGiveTheSameAnswer) {
    harness::expect_same_answer("enveng_osmotic_pressure",
                                R"({"C": "2 g/L", "M": "58.44 g/mol", "i": 2, "T": "15 degC"})",
                                R"({"C": "2000 mg/L", "M": "0.05844 kg/mol", "i": 2,
                                    "T": "288.15 K"})");
    harness::expect_same_answer(
        "enveng_membrane_mass_balance",
        R"({"Qf": "4000 m^3/day", "Qp": "3200 m^3/day", "Cf": "1500 mg/L", "Cp": "30 mg/L",
            "A": "5000 m^2"})",
        R"({"Qf": "166.66666666666666 m^3/h", "Qp": "133.33333333333334 m^3/h",
            "Cf": "1.5 kg/m^3", "Cp": "0.03 g/L", "A": "5000 m^2"})");
}

// With Cp = 0 the rejection is exactly 1, and Cc = Qf Cf / Qc = 2000/250 = 8 kg/m^3. At 273.15 K
// with one ion, 1/0.05844 ≈ 17.11 mol/m^3 gives about 38862 Pa.
TEST(Membrane, Edges) {
    const SolvedCase cases[] = {
        {"one ion at 0 degC",
         "enveng_osmotic_pressure",
         R"({"C": "1 kg/m^3", "M": "0.05844 kg/mol", "i": 1, "T": "273.15 K"})",
         {{"pi", 38862.0031511}, {"pi_bar", 0.388620031511}}},
        {"a permeate free of solute",
         "enveng_membrane_mass_balance",
         R"({"Qf": "1000 m^3/day", "Qp": "750 m^3/day", "Cf": "2 kg/m^3", "Cp": "0 kg/m^3",
             "A": "1500 m^2"})",
         {{"recovery", 0.75},
          {"rejection", 1.0},
          {"J", 5.78703703704e-06},
          {"J_LMH", 20.8333333333},
          {"Qc", 0.00289351851852},
          {"Cc", 8.0},
          {"Cc_mgL", 8000.0}}},
    };
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

// With Qp above Qf and a negative Cp, the Cp message wins. With Qp above Qf and Cp above Cf, the
// flow message wins. So Cp ≥ 0 is tested before Qp < Qf, which is tested before Cp < Cf. Equal
// flows and equal concentrations are both refused, so each comparison is strict.
TEST(Membrane, RefusalsThroughSolve) {
    const std::string osmotic = "Osmotic pressure of a dilute solution (van 't Hoff): ";
    const std::string balance = "Membrane recovery, rejection, flux and concentrate: ";
    const std::string all_positive = "C, M, i and T must be a positive number.";
    const std::string flows_positive = "Qf, Qp, Cf and A must be a positive number.";
    // A molar mass of 1e999 g/mol reads as infinity and is refused by the positivity check, so
    // that check also turns away non-finite values. 0 K and a negative i draw the same message.
    const RefusedCase cases[] = {
        {"no solute", "enveng_osmotic_pressure",
         R"({"C": "0 g/L", "M": "58.44 g/mol", "i": 2, "T": "25 degC"})", "INVALID_INPUT",
         osmotic + all_positive},
        {"0 K", "enveng_osmotic_pressure",
         R"({"C": "35 g/L", "M": "58.44 g/mol", "i": 2, "T": "0 K"})", "INVALID_INPUT",
         osmotic + all_positive},
        {"negative van 't Hoff factor", "enveng_osmotic_pressure",
         R"({"C": "35 g/L", "M": "58.44 g/mol", "i": -2, "T": "25 degC"})", "INVALID_INPUT",
         osmotic + all_positive},
        {"infinite molar mass", "enveng_osmotic_pressure",
         R"({"C": "35 g/L", "M": "1e999 g/mol", "i": 2, "T": "25 degC"})", "INVALID_INPUT",
         osmotic + all_positive},
        {"equal flows", "enveng_membrane_mass_balance",
         R"({"Qf": "1000 m^3/day", "Qp": "1000 m^3/day", "Cf": "2 kg/m^3", "Cp": "0.05 kg/m^3",
             "A": "1500 m^2"})",
         "INVALID_INPUT", balance + "the permeate flow must be below the feed flow."},
        {"equal concentrations", "enveng_membrane_mass_balance",
         R"({"Qf": "1000 m^3/day", "Qp": "750 m^3/day", "Cf": "2 kg/m^3", "Cp": "2 kg/m^3",
             "A": "1500 m^2"})",
         "INVALID_INPUT", balance + "the permeate must be cleaner than the feed."},
        {"no permeate", "enveng_membrane_mass_balance",
         R"({"Qf": "1000 m^3/day", "Qp": "0 m^3/day", "Cf": "2 kg/m^3", "Cp": "0.05 kg/m^3",
             "A": "1500 m^2"})",
         "INVALID_INPUT", balance + flows_positive},
        {"no area", "enveng_membrane_mass_balance",
         R"({"Qf": "1000 m^3/day", "Qp": "750 m^3/day", "Cf": "2 kg/m^3", "Cp": "0.05 kg/m^3",
             "A": "0 m^2"})",
         "INVALID_INPUT", balance + flows_positive},
        {"negative Cp", "enveng_membrane_mass_balance",
         R"({"Qf": "1000 m^3/day", "Qp": "750 m^3/day", "Cf": "2 kg/m^3", "Cp": "-0.05 kg/m^3",
             "A": "1500 m^2"})",
         "INVALID_INPUT", balance + "the permeate concentration Cp must be zero or positive."},
        {"Cp before the flows", "enveng_membrane_mass_balance",
         R"({"Qf": "750 m^3/day", "Qp": "1000 m^3/day", "Cf": "2 kg/m^3", "Cp": "-0.05 kg/m^3",
             "A": "1500 m^2"})",
         "INVALID_INPUT", balance + "the permeate concentration Cp must be zero or positive."},
        {"flows before concentrations", "enveng_membrane_mass_balance",
         R"({"Qf": "750 m^3/day", "Qp": "1000 m^3/day", "Cf": "2 kg/m^3", "Cp": "3 kg/m^3",
             "A": "1500 m^2"})",
         "INVALID_INPUT", balance + "the permeate flow must be below the feed flow."},
    };
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

// The floats follow the order of each procedure's inputs: C, M, i, T for osmotic pressure, and Qf,
// Qp, Cf, Cp, A for the mass balance. A NaN Cp draws the Cp message, and an infinite Qf the
// positivity message.
TEST(Membrane, NotANumberCalledDirectly) {
    const DirectRefusal cases[] = {
        {"NaN temperature", "enveng_osmotic_pressure", floats({35.0, 0.05844, 2.0, kNaN}),
         "C, M, i and T must be a positive number"},
        {"NaN Cp", "enveng_membrane_mass_balance", floats({0.01, 0.008, 2.0, kNaN, 1500.0}),
         "the permeate concentration Cp must be zero or positive"},
        {"infinite feed", "enveng_membrane_mass_balance", floats({kInf, 0.008, 2.0, 0.05, 1500.0}),
         "Qf, Qp, Cf and A must be a positive number"},
    };
    for (const DirectRefusal& c : cases) harness::expect_direct_refusal(c);
}

}  // namespace
