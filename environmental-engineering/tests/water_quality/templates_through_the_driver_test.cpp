// Both templates of every water-quality capability through the test driver, request text in and
// answer line out, with the inputs as the question reader reads the templates (vectors as their
// list texts); and a refusal and an internal error in the same stream.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/procedure_cases.h"

namespace {

// One template call is described by three things. The first is the capability key. The second is
// its inputs as request JSON, with keys in sorted order and vectors given as list texts such as
// "[1, 2, 3]". The third is a piece of text that must appear in the answer line.
struct DriverCase {
    const char* key;
    const char* inputs;
    const char* primary;  // the primary output as the answer line writes it
};

// There are two templates per capability. BOD dilution: (8.5 − 4)/0.05 = 90 mg/L = 0.09 kg/m^3.
// With the seed correction: ((8.8 − 3.6) − (8.9 − 8.3) × 0.98)/0.02 = 4.612/0.02 = 230.6 mg/L =
// 0.2306. Rate at temperature: 0.23 × 1.047^5 / 86400 ≈ 3.349e-6 1/s. Primaries are in SI units,
// except several streams, which keeps the bare numbers it was given.
TEST(WaterQualityDriver, EveryTemplateSolves) {
    // Small values print in the answer line either as plain decimals, such as 0.0000349162011173,
    // or with an exponent, such as 3.34924950558e-6. Each primary is written exactly as the line
    // is expected to print it.
    const DriverCase cases[] = {
        {"enveng_bod_dilution_test", R"({"D1": "8.5 mg/L", "D2": "4 mg/L", "P": 0.05})",
         R"("value":0.09,)"},
        {"enveng_bod_dilution_test",
         R"({"B1": "8.9 mg/L", "B2": "8.3 mg/L", "D1": "8.8 mg/L", "D2": "3.6 mg/L", "P": 0.02, "f": 0.98})",
         R"("value":0.2306,)"},
        {"enveng_bod_exerted", R"({"L0": "250 mg/L", "k": "0.23 1/day", "t": "5 day"})",
         R"("value":0.170840807655,)"},
        {"enveng_bod_exerted", R"({"L0": "30 mg/L", "k": "0.1 1/day", "t": "3 day"})",
         R"("value":0.00777545337955,)"},
        {"enveng_bod_rate_fit",
         R"({"t": "[1, 2, 3, 5, 7, 10]", "y": "[41, 74, 98, 132, 152, 168]"})",
         R"("value":0.259410833463,)"},
        {"enveng_bod_rate_fit", R"({"t": "[2, 4, 6, 8, 10]", "y": "[11, 18, 22, 24, 26]"})",
         R"("value":0.252256685844,)"},
        {"enveng_do_saturation", R"({"S": 0, "T": "20 degC"})", R"("value":0.00909242604289,)"},
        {"enveng_do_saturation", R"({"S": 35, "T": "10 degC"})", R"("value":0.00902425916979,)"},
        {"enveng_lake_steady_state",
         R"({"Q": "10 m^3/s", "V": "10000000 m^3", "W": "100 kg/day", "k": "0.2 1/day"})",
         R"("value":0.0000349162011173,)"},
        {"enveng_lake_steady_state",
         R"({"Q": "3 m^3/s", "V": "5000000 m^3", "W": "20 kg/day", "k": "0.05 1/day"})",
         R"("value":0.0000392772977219,)"},
        {"enveng_lake_transient",
         R"({"C0": "0 mg/L", "Q": "10 m^3/s", "V": "10000000 m^3", "W": "100 kg/day", "k": "0.2 1/day", "t": "5 day"})",
         R"("value":0.0000265771374756,)"},
        {"enveng_lake_transient",
         R"({"C0": "10 mg/L", "Q": "5 m^3/s", "V": "20000000 m^3", "W": "10 kg/day", "k": "0.1 1/day", "t": "20 day"})",
         R"("value":0.000882359920549,)"},
        {"enveng_mixing_several_streams", R"({"C": "[3, 120, 40]", "Q": "[2, 0.5, 1]"})",
         R"("value":30.2857142857,)"},
        {"enveng_mixing_several_streams", R"({"C": "[12, 25]", "Q": "[10, 4]"})",
         R"("value":15.7142857143,)"},
        {"enveng_mixing_two_streams",
         R"({"Cr": "2 mg/L", "Cw": "200 mg/L", "Qr": "5 m^3/s", "Qw": "0.5 m^3/s"})",
         R"("value":0.02,)"},
        {"enveng_mixing_two_streams",
         R"({"Cr": "1.5 mg/L", "Cw": "30 mg/L", "Qr": "10 m^3/s", "Qw": "1.2 m^3/s"})",
         R"("value":0.00455357142857,)"},
        {"enveng_oxygen_sag_distance",
         R"({"D0": "1 mg/L", "DOsat": "9.1 mg/L", "L0": "10 mg/L", "ka": "0.46 1/day", "kd": "0.23 1/day", "v": "0.3 m/s", "x": "30 km"})",
         R"("value":0.00672187678895,)"},
        {"enveng_oxygen_sag_distance",
         R"({"D0": "0.5 mg/L", "DOsat": "8.8 mg/L", "L0": "12 mg/L", "ka": "0.7 1/day", "kd": "0.35 1/day", "v": "0.2 m/s", "x": "15 km"})",
         R"("value":0.0062073766705,)"},
        {"enveng_pollutant_load", R"({"C": "30 mg/L", "Q": "0.5 m^3/s"})", R"("value":0.015,)"},
        {"enveng_pollutant_load", R"({"C": "0.4 mg/L", "Q": "2 m^3/s"})", R"("value":0.0008,)"},
        {"enveng_rate_constant_temperature",
         R"({"T": "25 degC", "k20": "0.23 1/day", "theta": 1.047})",
         R"("value":3.34924950558e-6,)"},
        {"enveng_rate_constant_temperature",
         R"({"T": "10 degC", "k20": "0.4 1/day", "theta": 1.024})", R"("value":3.65213382047e-6,)"},
        {"enveng_reaeration_coefficient",
         R"({"H": "2 m", "method": "o_connor_dobbins", "u": "0.3 m/s"})",
         R"("value":8.80834754085e-6,)"},
        {"enveng_reaeration_coefficient",
         R"({"H": "1.5 m", "method": "churchill", "u": "0.8 m/s"})",
         R"("value":0.0000236442926549,)"},
        {"enveng_river_first_order_decay",
         R"({"C0": "20 mg/L", "k": "0.3 1/day", "u": "0.25 m/s", "x": "40 km"})",
         R"("value":0.0114750684147,)"},
        {"enveng_river_first_order_decay",
         R"({"C0": "5 mg/L", "k": "1 1/day", "u": "0.5 m/s", "x": "10 km"})",
         R"("value":0.00396678693585,)"},
        {"enveng_streeter_phelps_critical_point",
         R"({"D0": "1 mg/L", "DOsat": "9.1 mg/L", "L0": "10 mg/L", "ka": "0.46 1/day", "kd": "0.23 1/day"})",
         R"("value":0.00277777777778,)"},
        {"enveng_streeter_phelps_critical_point",
         R"({"D0": "2 mg/L", "DOsat": "8.8 mg/L", "L0": "12 mg/L", "ka": "0.7 1/day", "kd": "0.35 1/day"})",
         R"("value":0.0036,)"},
        {"enveng_streeter_phelps_deficit",
         R"({"D0": "1 mg/L", "DOsat": "9.1 mg/L", "L0": "10 mg/L", "ka": "0.46 1/day", "kd": "0.23 1/day", "t": "2 day"})",
         R"("value":0.00637383491469,)"},
        {"enveng_streeter_phelps_deficit",
         R"({"D0": "1.5 mg/L", "DOsat": "8.4 mg/L", "L0": "8 mg/L", "ka": "0.3 1/day", "kd": "0.3 1/day", "t": "1.5 day"})",
         R"("value":0.00514809642673,)"},
        {"enveng_theoretical_oxygen_demand", R"({"formula": "C6H12O6", "nitrification": "no"})",
         R"("value":1.0657037672,)"},
        {"enveng_theoretical_oxygen_demand", R"({"formula": "C5H7O2N", "nitrification": "yes"})",
         R"("value":1.98021864202,)"},
        {"enveng_ultimate_bod", R"({"BOD_t": "200 mg/L", "k": "0.23 1/day", "t": "5 day"})",
         R"("value":0.292670121889,)"},
        {"enveng_ultimate_bod", R"({"BOD_t": "12 mg/L", "k": "0.15 1/day", "t": "5 day"})",
         R"("value":0.0227430616128,)"},
    };
    // All request lines are built first and sent in one call, so they share one driver run and one
    // answer stream.
    std::vector<std::string> lines;
    for (const DriverCase& c : cases) lines.push_back(harness::request_line(c.key, c.inputs));
    const std::vector<std::string> answers = harness::ov_cli_solve(lines);
    // There is one answer per request, in request order. The index i pairs each answer with its
    // case and with its request line, which serves as the trace.
    ASSERT_EQ(answers.size(), std::size(cases));
    for (std::size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        // rfind with position 0 can only match at the start, so this is a starts-with test. The
        // line must begin with SOLVED and an empty message, ahead of the outputs.
        EXPECT_EQ(answers[i].rfind(R"({"outcome":"SOLVED","message":"",)", 0), 0u) << answers[i];
        // The trailing comma in each primary ends the number, so a longer number with the same
        // leading digits does not match.
        EXPECT_NE(answers[i].find(cases[i].primary), std::string::npos) << answers[i];
    }
}

// A refusal and an internal error do not disturb the lines after them.
TEST(WaterQualityDriver, RefusalsAndInternalErrorsAnswerTheirOwnLines) {
    // Three requests go into one stream. The first is a formula containing Cl, which is outside
    // the allowed elements. The second is a rate fit over times of order 1e-14, whose expected
    // outcome is INTERNAL_ERROR. The third is a plain saturation request. Here t and y are JSON
    // lists rather than list texts.
    const std::vector<std::string> lines = {
        harness::request_line("enveng_theoretical_oxygen_demand",
                              R"({"formula": "CH3Cl", "nitrification": "no"})"),
        harness::request_line("enveng_bod_rate_fit",
                              R"({"t": [1e-14, 2e-14, 3e-14], "y": [1, 2, 3]})"),
        harness::request_line("enveng_do_saturation", R"({"T": "20 degC", "S": 0})"),
    };
    // The three requests are sent together, so the third answer shows the driver still answering
    // after the two failures before it.
    const std::vector<std::string> answers = harness::ov_cli_solve(lines);
    ASSERT_EQ(answers.size(), 3u);
    // The refusal line carries the capability's title and the rule that failed, in the same form
    // as the solve refusals.
    EXPECT_EQ(answers[0].rfind(R"({"outcome":"INVALID_INPUT","message":"Theoretical oxygen )"
                               R"(demand of an organic compound: only C, H, O and N are )"
                               R"(allowed.",)",
                               0),
              0u)
        << answers[0];
    // For the internal error only the outcome is checked, not its message.
    EXPECT_EQ(answers[1].rfind(R"({"outcome":"INTERNAL_ERROR",)", 0), 0u) << answers[1];
    // This is the same value as the S = 0, T = 20 degC template in the test above.
    EXPECT_NE(answers[2].find(R"("value":0.00909242604289,)"), std::string::npos) << answers[2];
}

}  // namespace
