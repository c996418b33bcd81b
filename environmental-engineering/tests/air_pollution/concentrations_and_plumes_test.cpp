// The air-pollution capabilities of gases, wind, stability, settling and plumes, end to end through
// `solve` with the built-in pack: both templates of each, the edge values their procedures
// document, the same inputs in other units, and every documented refusal with its message.
#include <gtest/gtest.h>

#include "harness/case_files.h"
#include "harness/debug_capture.h"
#include "harness/procedure_cases.h"

namespace {

using harness::expect_refused;
using harness::expect_same_answer;
using harness::expect_solved;
using harness::RefusedCase;
using harness::SolvedCase;

// The settling-chamber inputs in SI units; the other form below states the same values as 50 um, 2
// g/cm^3, 500 cm and 36000 m^3/h (10 m^3/s), with N as the text "1" instead of the Int 1.
const char kSettlingExample[] =
    R"({"dp": "5e-05 m", "rho_p": "2000 kg/m^3", "rho_g": "1.2 kg/m^3", "mu": "1.8e-05 Pa*s",)"
    R"( "L": "5 m", "W": "2 m", "Q": "10 m^3/s", "N": 1})";

TEST(AirPollution, SolvesTheTemplatesAndEdgeValues) {
    for (const SolvedCase& c :
         harness::solved_cases("environmental-engineering/tests/air_pollution/cases/"
                               "concentrations_and_plumes_solved.json"))
        expect_solved(c);
}

TEST(AirPollution, OtherUnitsGiveTheSameAnswer) {
    expect_same_answer(
        "enveng_ppm_to_mass_concentration",
        R"({"ppm": 0.14, "M": "0.064066 kg/mol", "T": "298.15 K", "P": "101325 Pa"})",
        R"({"ppm": 0.14, "M": "64.066 g/mol", "T": "25 degC", "P": "1 atm"})");
    // Here 0.1 mg/m^3 is 1e-07 kg/m^3, 101.325 kPa is 101325 Pa and 25 degC is 298.15 K.
    expect_same_answer(
        "enveng_mass_concentration_to_ppm",
        R"({"C": "1e-07 kg/m^3", "M": "0.046006 kg/mol", "T": "298.15 K", "P": "101325 Pa"})",
        R"({"C": "0.1 mg/m^3", "M": "46.006 g/mol", "T": "25 degC", "P": "101.325 kPa"})");
    // 36 t/h is 36000 kg over 3600 s, the 10 kg/s of the first form.
    expect_same_answer("enveng_so2_emission", R"({"m_fuel": "10 kg/s", "S": 0.02, "eta": 0.9})",
                       R"({"m_fuel": "36 t/h", "S": 0.02, "eta": 0.9})");
    // 9 km/h is 2.5 m/s, and the condition text is accepted in capitals through solve.
    expect_same_answer("enveng_stability_class", R"({"u": "2.5 m/s", "condition": "strong"})",
                       R"({"u": "9 km/h", "condition": "STRONG"})");
    expect_same_answer("enveng_settling_chamber_efficiency", kSettlingExample,
                       R"({"dp": "50 um", "rho_p": "2 g/cm^3", "rho_g": "1.2 kg/m^3",)"
                       R"( "mu": "1.8e-05 kg/m/s", "L": "500 cm", "W": "2 m", "Q": "36000 m^3/h",)"
                       R"( "N": "1"})");
    // 360 kg/h is 0.1 kg/s, 18 km/h is 5 m/s and 0.05 km is 50 m; the class and terrain texts
    // differ only in case.
    expect_same_answer(
        "enveng_max_ground_concentration_briggs",
        R"({"Q": "0.1 kg/s", "u": "5 m/s", "H": "50 m", "cls": "c", "terrain": "rural"})",
        R"({"Q": "360 kg/h", "u": "18 km/h", "H": "0.05 km", "cls": "C", "terrain": "Rural"})");
    // 126.85 degC and 16.85 degC are the 400 K and 290 K of the first form, 150 cm is 1.5 m and 3
    // km is 3000 m.
    expect_same_answer(
        "enveng_stack_plume_ground_concentration",
        R"({"Q": "0.1 kg/s", "u": "6 m/s", "vs": "10 m/s", "d": "1.5 m", "Ts": "400 K",)"
        R"( "Ta": "290 K", "hs": "50 m", "x": "3000 m", "cls": "c", "terrain": "rural"})",
        R"({"Q": "100 g/s", "u": "6 m/s", "vs": "10 m/s", "d": "150 cm", "Ts": "126.85 degC",)"
        R"( "Ta": "16.85 degC", "hs": "50 m", "x": "3 km", "cls": "c", "terrain": "rural"})");
}

TEST(AirPollution, RefusesWithTheDocumentedMessages) {
    for (const RefusedCase& c :
         harness::refused_cases("environmental-engineering/tests/air_pollution/cases/"
                                "concentrations_and_plumes_refused.json"))
        expect_refused(c);
}

// A divisor that underflows to zero is a ZeroDivision of the runtime, which ends as an internal
// error, never as a wrong number: here 2 sigma_y^2 for sigma_y = 1e-170 m.
TEST(AirPollution, UnderflowEndsAsInternalError) {
    // Squaring 1e-170 gives 1e-340, below the smallest positive double, so the product is 0.0 and
    // the division by it fails.
    harness::expect_internal_error(
        {"sigma_y of 1e-170 m", "enveng_plume_mixing_lid",
         R"({"Q": "0.1 kg/s", "u": "4 m/s", "sigma_y": "1e-170 m", "sigma_z": "600 m",)"
         R"( "H": "80 m", "Lm": "500 m", "y": "0 m", "z": "0 m"})",
         "internal error: ZeroDivision\n"});
}

// Sends three requests in one run of the command-line tool and expects one output line for each,
// read back by index in request order.
TEST(AirPollution, ThroughOvCli) {
    const std::vector<std::string> lines = harness::ov_cli_solve({
        harness::request_line("enveng_wind_power_law",
                              R"({"u1": "4 m/s", "z1": "10 m", "z2": "100 m", "p": 0.15})"),
        harness::request_line("enveng_stability_class",
                              R"({"u": "9 km/h", "condition": "strong"})"),
        harness::request_line("enveng_settling_chamber_efficiency",
                              R"({"dp": "5e-05 m", "rho_p": "2000 kg/m^3", "rho_g": "1.2 kg/m^3",)"
                              R"( "mu": "1.8e-05 Pa*s", "L": "5 m", "W": "2 m", "Q": "10 m^3/s",)"
                              R"( "N": "0"})"),
    });
    ASSERT_EQ(lines.size(), 3u);
    // The value is u1 (z2/z1)^p = 4 * 10^0.15 = 4 * 1.41254 = 5.65015 m/s, printed with the
    // request's SI inputs and the capability's description.
    EXPECT_EQ(lines[0],
              R"({"outcome":"SOLVED","message":"","value":5.65015017849,"unit":"m/s",)"
              R"("solved_for":"u2","si":[["u1",4.0],["z1",10.0],["z2",100.0],["p",0.15]],)"
              R"("values":[["u2",5.65015017849,"m/s"]],"target":"u2","phrase":"wind speed at z2",)"
              R"j("assumptions":["0 < p < 1"],"name":"Wind speed at height (power law)",)j"
              R"j("equation":"u2 = u1 (z2/z1)^p"})j");
    // Only a fragment is matched: the si list shows 9 km/h converted to 2.5 m/s, and the class
    // comes back as the text A-B with an empty unit and a null value.
    EXPECT_NE(lines[1].find(R"("value":null,"unit":"","solved_for":"stability","si":[["u",2.5]],)"
                            R"("values":[["stability","A-B",""]])"),
              std::string::npos)
        << lines[1];
    // An N of "0" is refused before solving, so the line carries only INVALID_INPUT, the message
    // and a null value and unit.
    EXPECT_EQ(lines[2], R"({"outcome":"INVALID_INPUT","message":"N: must be at least 1, got 0.",)"
                        R"("value":null,"unit":null})");
}

}  // namespace
