// The dispersion, plume-rise and collector capabilities through solve with the built-in pack: both
// templates of each, the same inputs in other units, and the boundary and special values.
#include <gtest/gtest.h>

#include "harness/case_files.h"
#include "harness/procedure_cases.h"

namespace {

using harness::SolvedCase;

TEST(AirDispersionAndCollectors, BothTemplatesOfEachCapability) {
    for (const SolvedCase& c :
         harness::solved_cases("environmental-engineering/tests/air_pollution/cases/"
                               "dispersion_and_collectors_templates.json"))
        harness::expect_solved(c);
}

// The templates as the documented questions state them, in the units a user writes.
TEST(AirDispersionAndCollectors, OtherUnitsGiveTheSameValues) {
    const SolvedCase cases[] = {
        {"x in km, class in capitals",
         "enveng_briggs_dispersion_coefficients",
         R"({"x": "1 km", "cls": "D", "terrain": "Rural"})",
         {{"sigma_y", 76.2770071396}, {"sigma_z", 37.947331922}}},
        {"Q in g/s",
         "enveng_gaussian_plume_concentration",
         R"({"Q": "100 g/s", "u": "4 m/s", "sigma_y": "60 m", "sigma_z": "30 m", "H": "50 m",
             "y": "20 m", "z": "0 m"})",
         {{"C", 1.04280565887e-06}, {"C_ugm3", 1042.80565887}}},
        {"Q in kg/h",
         "enveng_gaussian_plume_concentration",
         R"({"Q": "360 kg/h", "u": "4 m/s", "sigma_y": "60 m", "sigma_z": "30 m", "H": "50 m",
             "y": "20 m", "z": "0 m"})",
         {{"C", 1.04280565887e-06}, {"C_ugm3", 1042.80565887}}},
        {"Q in g/s, centreline",
         "enveng_ground_centerline_concentration",
         R"({"Q": "150 g/s", "u": "5 m/s", "sigma_y": "80 m", "sigma_z": "40 m", "H": "60 m"})",
         {{"C", 9.68813343132e-07}, {"C_ugm3", 968.813343132}}},
        {"pressure in kPa",
         "enveng_holland_plume_rise",
         R"({"vs": "10 m/s", "d": "2 m", "u": "4 m/s", "p": "101.325 kPa", "Ts": "400 K",
             "Ta": "290 K", "hs": "50 m"})",
         {{"dh", 14.9676525}, {"H", 64.9676525}}},
        {"diameter in um",
         "enveng_cyclone_lapple",
         R"({"mu": "1.8e-05 Pa*s", "W": "0.25 m", "Ne": 6, "Vi": "15 m/s",
             "rho_p": "1500 kg/m^3", "rho_g": "1.2 kg/m^3", "dp": "10 um"})",
         {{"d50", 6.9126486021e-06}, {"eta", 0.676659984169}}},
        {"micrograms and hours",
         "enveng_box_model",
         R"j({"q": "4 ug/(m^2*s)", "L": "15000 m", "u": "3 m/s", "Hm": "600 m", "Cb": "20 ug/m^3",
             "C0": "20 ug/m^3", "t": "2 h"})j",
         {{"C", 4.54357413773e-08}, {"C_ss", 5.33333333333e-08}, {"C_ugm3", 45.4357413773}}},
    };
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

TEST(AirDispersionAndCollectors, BoundaryAndSpecialValues) {
    for (const SolvedCase& c :
         harness::solved_cases("environmental-engineering/tests/air_pollution/cases/"
                               "dispersion_and_collectors_edges.json"))
        harness::expect_solved(c);
}

// F = g vs d^2 (Ts - Ta) / (4 Ts) = 0.612915625 vs with d = 1 m, Ts = 400 K, Ta = 300 K: the
// distance to final rise jumps from 49 F^0.625 (about 599.7 m) to 119 F^0.4 (about 591.1 m) at 55.
TEST(AirDispersionAndCollectors, BriggsDistanceFormulaChangesAtFiftyFive) {
    const auto x_f_at = [](const char* vs) {
        const ov::Answer a = harness::solve_json(
            "enveng_briggs_plume_rise",
            std::string(R"({"vs": ")") + vs +
                R"( m/s", "d": "1 m", "Ts": "400 K", "Ta": "300 K", "u": "5 m/s", "hs": "0 m"})");
        EXPECT_EQ(a.outcome, ov::kSolved) << a.message;
        EXPECT_LT(a.values.at(0).value.as_double(), 55.0 + 0.1);
        return a.values.at(1).value.as_double();
    };
    const double below = x_f_at("89.73");  // F = 54.997
    const double above = x_f_at("89.74");  // F = 55.003
    EXPECT_GT(below, 599.0);
    EXPECT_LT(below, 600.0);
    EXPECT_GT(above, 591.0);
    EXPECT_LT(above, 592.0);
}

// Every worked example through the test driver, request text in and answer line out.
TEST(AirDispersionAndCollectors, WorkedExamplesThroughTheDriver) {
    const std::pair<std::string, std::string> requests[] = {
        {"enveng_briggs_dispersion_coefficients",
         R"({"x": "1000 m", "cls": "d", "terrain": "rural"})"},
        {"enveng_gaussian_plume_concentration",
         R"({"Q": "0.1 kg/s", "u": "4 m/s", "sigma_y": "60 m", "sigma_z": "30 m", "H": "50 m", "y": "20 m", "z": "0 m"})"},
        {"enveng_ground_centerline_concentration",
         R"({"Q": "0.15 kg/s", "u": "5 m/s", "sigma_y": "80 m", "sigma_z": "40 m", "H": "60 m"})"},
        {"enveng_briggs_plume_rise",
         R"({"vs": "15 m/s", "d": "3 m", "Ts": "420 K", "Ta": "288 K", "u": "5 m/s", "hs": "100 m"})"},
        {"enveng_briggs_stable_plume_rise",
         R"({"vs": "15 m/s", "d": "3 m", "Ts": "420 K", "Ta": "288 K", "u": "4 m/s", "dtheta": "0.02 K/m", "hs": "100 m"})"},
        {"enveng_holland_plume_rise",
         R"({"vs": "10 m/s", "d": "2 m", "u": "4 m/s", "p": "101325 Pa", "Ts": "400 K", "Ta": "290 K", "hs": "50 m"})"},
        {"enveng_esp_efficiency", R"({"w": "0.1 m/s", "A": "5000 m^2", "Q": "200 m^3/s"})"},
        {"enveng_esp_area", R"({"w": "0.1 m/s", "Q": "200 m^3/s", "eta": 0.99})"},
        {"enveng_cyclone_lapple",
         R"({"mu": "1.8e-05 Pa*s", "W": "0.25 m", "Ne": 6, "Vi": "15 m/s", "rho_p": "1500 kg/m^3", "rho_g": "1.2 kg/m^3", "dp": "1e-05 m"})"},
        {"enveng_box_model",
         R"j({"q": "4e-09 kg/(m^2*s)", "L": "15000 m", "u": "3 m/s", "Hm": "600 m", "Cb": "2e-08 kg/m^3", "C0": "2e-08 kg/m^3", "t": "7200 s"})j"},
    };
    const char* primaries[] = {
        R"("value":76.2770071396,)",    R"("value":1.04280565887e-6,)",
        R"("value":9.68813343132e-7,)", R"("value":125.637535501,)",
        R"("value":87.5535286851,)",    R"("value":14.9676525,)",
        R"("value":0.917915001376,)",   R"("value":9210.34037198,)",
        R"("value":0.676659984169,)",   R"("value":4.54357413773e-8,)",
    };
    std::vector<std::string> lines;
    for (const auto& [key, inputs] : requests) lines.push_back(harness::request_line(key, inputs));
    const std::vector<std::string> answers = harness::ov_cli_solve(lines);
    ASSERT_EQ(answers.size(), std::size(requests));
    for (std::size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE(requests[i].first);
        EXPECT_EQ(answers[i].rfind(R"({"outcome":"SOLVED","message":"",)", 0), 0u) << answers[i];
        EXPECT_NE(answers[i].find(primaries[i]), std::string::npos) << answers[i];
    }
}

}  // namespace
