// The ultimate BOD, the theoretical oxygen demand of a formula, the stream reaeration formulas and
// the theta temperature correction, through solve with the built-in pack.
#include <gtest/gtest.h>

#include <string>

#include "harness/procedure_cases.h"

namespace {

using harness::DirectRefusal;
using harness::floats;
using harness::RefusedCase;
using harness::SolvedCase;
using harness::with;

TEST(OxygenDemandAndRateConstants, TemplatesAndSpecialValues) {
    const SolvedCase cases[] = {
        {"ultimate BOD, worked example",
         "enveng_ultimate_bod",
         R"({"BOD_t": "200 mg/L", "k": "0.23 1/day", "t": "5 day"})",
         {{"L0", 0.292670121889}, {"L0_mgL", 292.670121889}}},
        {"ultimate BOD, second template",
         "enveng_ultimate_bod",
         R"({"BOD_t": "12 mg/L", "k": "0.15 1/day", "t": "5 day"})",
         {{"L0", 0.0227430616128}, {"L0_mgL", 22.7430616128}}},
        {"ultimate BOD, the structured example's six-digit k",
         "enveng_ultimate_bod",
         R"({"BOD_t": "0.2 kg/m^3", "k": "2.66204e-06 1/s", "t": "432000 s"})",
         {{"L0", 0.292669948309}, {"L0_mgL", 292.669948309}}},
        {"ultimate BOD, k t above 37: L0 = BOD_t",
         "enveng_ultimate_bod",
         R"({"BOD_t": "200 mg/L", "k": "40 1/s", "t": "1 s"})",
         {{"L0", 0.2}, {"L0_mgL", 200.0}}},
        {"ThOD, glucose",
         "enveng_theoretical_oxygen_demand",
         R"({"formula": "C6H12O6", "nitrification": "no"})",
         {{"thod", 1.0657037672}, {"o2_per_mol", 6.0}, {"molar_mass", 180.15588}}},
        {"ThOD, biomass nitrified",
         "enveng_theoretical_oxygen_demand",
         R"({"formula": "C5H7O2N", "nitrification": "yes"})",
         {{"thod", 1.98021864202}, {"o2_per_mol", 7.0}, {"molar_mass", 113.11458}}},
        {"ThOD, biomass to ammonia",
         "enveng_theoretical_oxygen_demand",
         R"({"formula": "C5H7O2N", "nitrification": "no"})",
         {{"thod", 1.41444188716}, {"o2_per_mol", 5.0}, {"molar_mass", 113.11458}}},
        {"ThOD, repeated symbols add up",
         "enveng_theoretical_oxygen_demand",
         R"({"formula": "CH3CH2OH", "nitrification": "no"})",
         {{"thod", 2.08377796166}, {"o2_per_mol", 3.0}, {"molar_mass", 46.06844}}},
        {"ThOD, blanks around and inside",
         "enveng_theoretical_oxygen_demand",
         R"({"formula": " C6 H12 O6 ", "nitrification": "no"})",
         {{"thod", 1.0657037672}, {"o2_per_mol", 6.0}, {"molar_mass", 180.15588}}},
        {"ThOD, b = 3d passes",
         "enveng_theoretical_oxygen_demand",
         R"({"formula": "C1H3N1", "nitrification": "no"})",
         {{"thod", 1.10184076289}, {"o2_per_mol", 1.0}, {"molar_mass", 29.04122}}},
        {"ThOD, b = 3d with nitrification",
         "enveng_theoretical_oxygen_demand",
         R"({"formula": "C1H3N1", "nitrification": "yes"})",
         {{"thod", 3.30552228866}, {"o2_per_mol", 3.0}, {"molar_mass", 29.04122}}},
        {"ThOD, the nitrogen's oxygen makes the total positive",
         "enveng_theoretical_oxygen_demand",
         R"({"formula": "CH3NO3", "nitrification": "yes"})",
         {{"thod", 0.623034285564}, {"o2_per_mol", 1.5}, {"molar_mass", 77.03942}}},
        {"ThOD, the choice in capitals reaches the procedure in lower case",
         "enveng_theoretical_oxygen_demand",
         R"({"formula": "C5H7O2N", "nitrification": "YES"})",
         {{"thod", 1.98021864202}, {"o2_per_mol", 7.0}, {"molar_mass", 113.11458}}},
        {"ThOD, a thirty-digit carbon count",
         "enveng_theoretical_oxygen_demand",
         R"({"formula": "C123456789012345678901234567890H4", "nitrification": "no"})",
         {{"thod", 2.66419109627},
          {"o2_per_mol", 1.23456789012e+29},
          {"molar_mass", 1.48280245579e+30}}},
        {"reaeration, O'Connor-Dobbins",
         "enveng_reaeration_coefficient",
         R"({"method": "o_connor_dobbins", "u": "0.3 m/s", "H": "2 m"})",
         {{"ka", 8.80834754085e-06}, {"ka_per_day", 0.76104122753}}},
        {"reaeration, Churchill, second template",
         "enveng_reaeration_coefficient",
         R"({"method": "churchill", "u": "0.8 m/s", "H": "1.5 m"})",
         {{"ka", 2.36442926549e-05}, {"ka_per_day", 2.04286688538}}},
        {"reaeration, Churchill on the worked stream",
         "enveng_reaeration_coefficient",
         R"({"method": "churchill", "u": "0.3 m/s", "H": "2 m"})",
         {{"ka", 5.48415730933e-06}, {"ka_per_day", 0.473831191526}}},
        {"reaeration, Owens-Gibbs on the worked stream",
         "enveng_reaeration_coefficient",
         R"({"method": "owens_gibbs", "u": "0.3 m/s", "H": "2 m"})",
         {{"ka", 7.62366209076e-06}, {"ka_per_day", 0.658684404642}}},
        {"theta model, worked example",
         "enveng_rate_constant_temperature",
         R"({"k20": "0.23 1/day", "theta": 1.047, "T": "25 degC"})",
         {{"kT", 3.34924950558e-06}, {"kT_per_day", 0.289375157283}}},
        {"theta model, second template",
         "enveng_rate_constant_temperature",
         R"({"k20": "0.4 1/day", "theta": 1.024, "T": "10 degC"})",
         {{"kT", 3.65213382047e-06}, {"kT_per_day", 0.315544362088}}},
        {"theta model, 20 degC gives k20",
         "enveng_rate_constant_temperature",
         R"({"k20": "0.23 1/day", "theta": 1.047, "T": "293.15 K"})",
         {{"kT", 2.66203703704e-06}, {"kT_per_day", 0.23}}},
        {"theta model, -5 degC is in range",
         "enveng_rate_constant_temperature",
         R"({"k20": "0.23 1/day", "theta": 1.047, "T": "268.15 K"})",
         {{"kT", 8.44397719204e-07}, {"kT_per_day", 0.0729559629392}}},
        {"theta model, 60 degC is in range",
         "enveng_rate_constant_temperature",
         R"({"k20": "0.23 1/day", "theta": 1.047, "T": "333.15 K"})",
         {{"kT", 1.67140370561e-05}, {"kT_per_day", 1.44409280165}}},
        {"theta just above 0.9",
         "enveng_rate_constant_temperature",
         R"({"k20": "0.23 1/day", "theta": 0.9000001, "T": "25 degC"})",
         {{"kT", 1.57190712328e-06}, {"kT_per_day", 0.135812775452}}},
        {"theta just below 1.2",
         "enveng_rate_constant_temperature",
         R"({"k20": "0.23 1/day", "theta": 1.1999999, "T": "25 degC"})",
         {{"kT", 6.62399724e-06}, {"kT_per_day", 0.572313361536}}},
    };
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

TEST(OxygenDemandAndRateConstants, OtherUnitsGiveTheSameValues) {
    harness::expect_same_answer("enveng_ultimate_bod",
                                R"({"BOD_t": "200 mg/L", "k": "0.23 1/day", "t": "5 day"})",
                                R"({"BOD_t": "0.2 kg/m^3", "k": "2.662037037037037e-06 1/s",
                                    "t": "120 h"})");
    harness::expect_same_answer("enveng_reaeration_coefficient",
                                R"({"method": "churchill", "u": "0.8 m/s", "H": "1.5 m"})",
                                R"({"method": "Churchill", "u": "80 cm/s", "H": "150 cm"})");
    harness::expect_same_answer(
        "enveng_rate_constant_temperature",
        R"({"k20": "0.23 1/day", "theta": 1.047, "T": "25 degC"})",
        R"({"k20": "2.662037037037037e-06 1/s", "theta": 1.047, "T": "298.15 K"})");
}

TEST(OxygenDemandAndRateConstants, Refusals) {
    const std::string bod = "Ultimate BOD from a BOD test: ";
    const std::string thod = "Theoretical oxygen demand of an organic compound: ";
    const std::string reaeration =
        "Stream reaeration coefficient (O'Connor-Dobbins, Churchill, Owens-Gibbs): ";
    const std::string theta = "Temperature correction of a rate constant (theta model): ";
    const auto formula = [](const std::string& f, const char* nitrification = "no") {
        return R"({"formula": ")" + f + R"(", "nitrification": ")" + nitrification + R"("})";
    };
    const std::string not_a_symbol =
        "the formula may contain only element symbols and counts (C, H, O, N).";
    const std::string theta_range = "theta must lie between 0.9 and 1.2 (typical 1.024 to 1.135).";
    const std::string T_range = "the temperature must lie between -5 and 60 degC.";
    const RefusedCase cases[] = {
        {"BOD_t = 0", "enveng_ultimate_bod",
         R"({"BOD_t": "0 mg/L", "k": "0.23 1/day", "t": "5 day"})", "INVALID_INPUT",
         bod + "BOD_t, k and t must be a positive number."},
        {"k = 0", "enveng_ultimate_bod", R"({"BOD_t": "200 mg/L", "k": "0 1/day", "t": "5 day"})",
         "INVALID_INPUT", bod + "BOD_t, k and t must be a positive number."},
        {"t = 0", "enveng_ultimate_bod", R"({"BOD_t": "200 mg/L", "k": "0.23 1/day", "t": "0 s"})",
         "INVALID_INPUT", bod + "BOD_t, k and t must be a positive number."},
        {"lower case", "enveng_theoretical_oxygen_demand", formula("c6h12o6"), "INVALID_INPUT",
         thod + not_a_symbol},
        {"a lower-case group", "enveng_theoretical_oxygen_demand", formula("CH3cooh"),
         "INVALID_INPUT", thod + not_a_symbol},
        {"chlorine", "enveng_theoretical_oxygen_demand", formula("C6H12Cl"), "INVALID_INPUT",
         thod + "only C, H, O and N are allowed."},
        {"Ch is one symbol", "enveng_theoretical_oxygen_demand", formula("Ch4"), "INVALID_INPUT",
         thod + "only C, H, O and N are allowed."},
        {"no hydrogen", "enveng_theoretical_oxygen_demand", formula("CO2"), "INVALID_INPUT",
         thod + "the compound must contain carbon and hydrogen."},
        {"a carbon count of 0", "enveng_theoretical_oxygen_demand", formula("C0H4"),
         "INVALID_INPUT", thod + "the compound must contain carbon and hydrogen."},
        {"no carbon", "enveng_theoretical_oxygen_demand", formula("NH3"), "INVALID_INPUT",
         thod + "the compound must contain carbon and hydrogen."},
        {"blank", "enveng_theoretical_oxygen_demand", formula("   "), "INVALID_INPUT",
         thod + "give a molecular formula such as C6H12O6."},
        {"b < 3d", "enveng_theoretical_oxygen_demand", formula("CHN", "yes"), "INVALID_INPUT",
         thod + "too little hydrogen to form ammonia from the nitrogen."},
        {"exactly no oxygen needed", "enveng_theoretical_oxygen_demand", formula("CH2O3"),
         "INVALID_INPUT", thod + "the compound needs no oxygen to be oxidised."},
        {"less than none without nitrification", "enveng_theoretical_oxygen_demand",
         formula("CH3NO3"), "INVALID_INPUT", thod + "the compound needs no oxygen to be oxidised."},
        {"a count beyond int()'s 4300 digits", "enveng_theoretical_oxygen_demand",
         formula("CH" + std::string(4301, '9')), "INVALID_INPUT",
         thod + "Exceeds the limit (4300 digits) for integer string conversion: value has 4301 "
                "digits; use sys.set_int_max_str_digits() to increase the limit."},
        {"a choice the engine does not know", "enveng_theoretical_oxygen_demand",
         formula("C6H12O6", "maybe"), "INVALID_INPUT",
         "nitrification: one of yes, no; got 'maybe'."},
        {"a method the engine does not know", "enveng_reaeration_coefficient",
         R"({"method": "manning", "u": "0.3 m/s", "H": "2 m"})", "INVALID_INPUT",
         "method: one of o_connor_dobbins, churchill, owens_gibbs; got 'manning'."},
        {"u = 0", "enveng_reaeration_coefficient",
         R"({"method": "churchill", "u": "0 m/s", "H": "2 m"})", "INVALID_INPUT",
         reaeration + "u and H must be a positive number."},
        {"H = 0", "enveng_reaeration_coefficient",
         R"({"method": "owens_gibbs", "u": "0.3 m/s", "H": "0 m"})", "INVALID_INPUT",
         reaeration + "u and H must be a positive number."},
        {"k20 before theta and T", "enveng_rate_constant_temperature",
         R"({"k20": "0 1/day", "theta": 2, "T": "100 degC"})", "INVALID_INPUT",
         theta + "k20 and theta must be a positive number."},
        {"a negative theta gets the positive message", "enveng_rate_constant_temperature",
         R"({"k20": "0.23 1/day", "theta": -1, "T": "25 degC"})", "INVALID_INPUT",
         theta + "k20 and theta must be a positive number."},
        {"theta = 0.9", "enveng_rate_constant_temperature",
         R"({"k20": "0.23 1/day", "theta": 0.9, "T": "25 degC"})", "INVALID_INPUT",
         theta + theta_range},
        {"theta = 1.2 before T", "enveng_rate_constant_temperature",
         R"({"k20": "0.23 1/day", "theta": 1.2, "T": "100 degC"})", "INVALID_INPUT",
         theta + theta_range},
        {"T below -5 degC", "enveng_rate_constant_temperature",
         R"({"k20": "0.23 1/day", "theta": 1.047, "T": "268.14 K"})", "INVALID_INPUT",
         theta + T_range},
        {"T above 60 degC", "enveng_rate_constant_temperature",
         R"({"k20": "0.23 1/day", "theta": 1.047, "T": "333.16 K"})", "INVALID_INPUT",
         theta + T_range},
    };
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

// Inputs that pass every check but leave the double range in the arithmetic end as internal errors,
// as documented, never as a success or a crash.
TEST(OxygenDemandAndRateConstants, ExtremeValidInputsEndAsInternalErrors) {
    const std::string internal = harness::kInternalError;
    const RefusedCase cases[] = {
        {"k t below about 5.6e-17: a zero divisor", "enveng_ultimate_bod",
         R"({"BOD_t": "200 mg/L", "k": "1e-20 1/s", "t": "1 s"})", "INTERNAL_ERROR", internal},
        {"a 400-digit carbon count overflows the float arithmetic",
         "enveng_theoretical_oxygen_demand",
         R"({"formula": "C)" + std::string(400, '9') + R"(H4", "nitrification": "no"})",
         "INTERNAL_ERROR", internal},
        {"a depth whose power overflows", "enveng_reaeration_coefficient",
         R"({"method": "o_connor_dobbins", "u": "0.3 m/s", "H": "1e250 m"})", "INTERNAL_ERROR",
         internal},
        {"a depth whose power underflows to 0", "enveng_reaeration_coefficient",
         R"({"method": "o_connor_dobbins", "u": "0.3 m/s", "H": "1e-250 m"})", "INTERNAL_ERROR",
         internal},
    };
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

// The method text first, then u and H.
ov::PyValues method_args(const char* method, double u, double H) {
    ov::PyValues args = with({}, {method});
    for (const ov::PyValue& x : floats({u, H})) args.push_back(x);
    return args;
}

// Choices that the engine's coercion refuses or lower-cases first, given to the procedures
// directly: each tests the text again itself, exactly and after its earlier checks.
TEST(OxygenDemandAndRateConstants, ChoicesTestedAgainByTheProcedures) {
    const DirectRefusal cases[] = {
        {"method names are case-sensitive", "enveng_reaeration_coefficient",
         method_args("Churchill", 0.3, 2.0), "method: o_connor_dobbins, churchill or owens_gibbs"},
        {"the method before u and H", "enveng_reaeration_coefficient",
         method_args("manning", 0.0, -2.0), "method: o_connor_dobbins, churchill or owens_gibbs"},
        {"a bad nitrification text", "enveng_theoretical_oxygen_demand",
         with({}, {"C6H12O6", "YES"}), "nitrification: yes or no"},
        {"the formula before the nitrification text", "enveng_theoretical_oxygen_demand",
         with({}, {"CO2", "maybe"}), "the compound must contain carbon and hydrogen"},
        {"the nitrification text before b >= 3d", "enveng_theoretical_oxygen_demand",
         with({}, {"CHN", "maybe"}), "nitrification: yes or no"},
    };
    for (const DirectRefusal& c : cases) harness::expect_direct_refusal(c);
}

}  // namespace
