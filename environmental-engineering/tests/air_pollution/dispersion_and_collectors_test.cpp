// The dispersion, plume-rise and collector capabilities through solve with the built-in pack: both
// templates of each, the same inputs in other units, and the boundary and special values.
#include <gtest/gtest.h>

#include "harness/procedure_cases.h"

namespace {

using harness::SolvedCase;

TEST(AirDispersionAndCollectors, BothTemplatesOfEachCapability) {
    const SolvedCase cases[] = {
        {"Briggs coefficients, worked example",
         "enveng_briggs_dispersion_coefficients",
         R"({"x": "1000 m", "cls": "d", "terrain": "rural"})",
         {{"sigma_y", 76.2770071396}, {"sigma_z", 37.947331922}}},
        {"Briggs coefficients, urban A-B",
         "enveng_briggs_dispersion_coefficients",
         R"({"x": "2500 m", "cls": "b", "terrain": "urban"})",
         {{"sigma_y", 565.685424949}, {"sigma_z", 1122.49721603}}},
        {"Gaussian plume, worked example",
         "enveng_gaussian_plume_concentration",
         R"({"Q": "0.1 kg/s", "u": "4 m/s", "sigma_y": "60 m", "sigma_z": "30 m", "H": "50 m",
             "y": "20 m", "z": "0 m"})",
         {{"C", 1.04280565887e-06}, {"C_ugm3", 1042.80565887}}},
        {"Gaussian plume, second template",
         "enveng_gaussian_plume_concentration",
         R"({"Q": "500 g/s", "u": "6 m/s", "sigma_y": "150 m", "sigma_z": "80 m", "H": "100 m",
             "y": "0 m", "z": "30 m"})",
         {{"C", 1.04886709087e-06}, {"C_ugm3", 1048.86709087}}},
        {"ground centreline, worked example",
         "enveng_ground_centerline_concentration",
         R"({"Q": "0.15 kg/s", "u": "5 m/s", "sigma_y": "80 m", "sigma_z": "40 m", "H": "60 m"})",
         {{"C", 9.68813343132e-07}, {"C_ugm3", 968.813343132}}},
        {"ground centreline, ground-level source",
         "enveng_ground_centerline_concentration",
         R"({"Q": "2 g/s", "u": "3 m/s", "sigma_y": "20 m", "sigma_z": "12 m", "H": "0 m"})",
         {{"C", 8.84194128288e-07}, {"C_ugm3", 884.194128288}}},
        {"stable rise, worked example",
         "enveng_briggs_stable_plume_rise",
         R"({"vs": "15 m/s", "d": "3 m", "Ts": "420 K", "Ta": "288 K", "u": "4 m/s",
             "dtheta": "0.02 K/m", "hs": "100 m"})",
         {{"F", 104.0205375},
          {"s", 0.000681017361111},
          {"dh", 87.5535286851},
          {"H", 187.553528685}}},
        {"stable rise, second template",
         "enveng_briggs_stable_plume_rise",
         R"({"vs": "10 m/s", "d": "1.5 m", "Ts": "450 K", "Ta": "275 K", "u": "2.5 m/s",
             "dtheta": "0.035 K/m", "hs": "60 m"})",
         {{"F", 21.452046875},
          {"s", 0.00124811909091},
          {"dh", 49.4383819899},
          {"H", 109.43838199}}},
        {"Holland, worked example",
         "enveng_holland_plume_rise",
         R"({"vs": "10 m/s", "d": "2 m", "u": "4 m/s", "p": "101325 Pa", "Ts": "400 K",
             "Ta": "290 K", "hs": "50 m"})",
         {{"dh", 14.9676525}, {"H", 64.9676525}}},
        {"Holland, second template",
         "enveng_holland_plume_rise",
         R"({"vs": "20 m/s", "d": "4 m", "u": "6 m/s", "p": "95 kPa", "Ts": "450 K",
             "Ta": "280 K", "hs": "150 m"})",
         {{"dh", 71.2971851852}, {"H", 221.297185185}}},
        {"ESP efficiency, worked example",
         "enveng_esp_efficiency",
         R"({"w": "0.1 m/s", "A": "5000 m^2", "Q": "200 m^3/s"})",
         {{"eta", 0.917915001376}, {"penetration", 0.0820849986239}}},
        {"ESP efficiency, second template",
         "enveng_esp_efficiency",
         R"({"w": "0.06 m/s", "A": "2000 m^2", "Q": "100 m^3/s"})",
         {{"eta", 0.698805788088}, {"penetration", 0.301194211912}}},
        {"ESP area, worked example",
         "enveng_esp_area",
         R"({"w": "0.1 m/s", "Q": "200 m^3/s", "eta": 0.99})",
         {{"A", 9210.34037198}}},
        {"ESP area, second template",
         "enveng_esp_area",
         R"({"w": "0.08 m/s", "Q": "150 m^3/s", "eta": 0.95})",
         {{"A", 5616.99801291}}},
        {"Lapple cyclone, worked example",
         "enveng_cyclone_lapple",
         R"({"mu": "1.8e-05 Pa*s", "W": "0.25 m", "Ne": 6, "Vi": "15 m/s",
             "rho_p": "1500 kg/m^3", "rho_g": "1.2 kg/m^3", "dp": "1e-05 m"})",
         {{"d50", 6.9126486021e-06}, {"eta", 0.676659984169}}},
        {"Lapple cyclone, second template",
         "enveng_cyclone_lapple",
         R"({"mu": "1.85e-05 Pa*s", "W": "0.4 m", "Ne": 5, "Vi": "20 m/s",
             "rho_p": "2400 kg/m^3", "rho_g": "1.1 kg/m^3", "dp": "5 um"})",
         {{"d50", 6.64723615568e-06}, {"eta", 0.361346094226}}},
        {"box model, worked example",
         "enveng_box_model",
         R"j({"q": "4e-09 kg/(m^2*s)", "L": "15000 m", "u": "3 m/s", "Hm": "600 m",
             "Cb": "2e-08 kg/m^3", "C0": "2e-08 kg/m^3", "t": "7200 s"})j",
         {{"C", 4.54357413773e-08}, {"C_ss", 5.33333333333e-08}, {"C_ugm3", 45.4357413773}}},
        {"box model, second template",
         "enveng_box_model",
         R"j({"q": "10 ug/(m^2*s)", "L": "20000 m", "u": "2 m/s", "Hm": "400 m",
             "Cb": "10 ug/m^3", "C0": "50 ug/m^3", "t": "1.5 h"})j",
         {{"C", 1.37622867001e-07}, {"C_ss", 2.6e-07}, {"C_ugm3", 137.622867001}}},
    };
    for (const SolvedCase& c : cases) harness::expect_solved(c);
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
    const SolvedCase cases[] = {
        {"x = 100 m is in range: the straight line 0.2 x",
         "enveng_briggs_dispersion_coefficients",
         R"({"x": "100 m", "cls": "a", "terrain": "rural"})",
         {{"sigma_y", 21.8908181846}, {"sigma_z", 20.0}}},
        {"x = 10 km is in range; urban F is urban E",
         "enveng_briggs_dispersion_coefficients",
         R"({"x": "10000 m", "cls": "f", "terrain": "urban"})",
         {{"sigma_y", 491.93495505}, {"sigma_z", 200.0}}},
        {"urban A is urban B",
         "enveng_briggs_dispersion_coefficients",
         R"({"x": "2500 m", "cls": "a", "terrain": "urban"})",
         {{"sigma_y", 565.685424949}, {"sigma_z", 1122.49721603}}},
        {"a negative y is accepted",
         "enveng_gaussian_plume_concentration",
         R"({"Q": "0.1 kg/s", "u": "4 m/s", "sigma_y": "60 m", "sigma_z": "30 m", "H": "50 m",
             "y": "-20 m", "z": "0 m"})",
         {{"C", 1.04280565887e-06}, {"C_ugm3", 1042.80565887}}},
        {"hs = 0 gives H = dh",
         "enveng_holland_plume_rise",
         R"({"vs": "10 m/s", "d": "2 m", "u": "4 m/s", "p": "101325 Pa", "Ts": "400 K",
             "Ta": "290 K", "hs": "0 m"})",
         {{"dh", 14.9676525}, {"H", 14.9676525}}},
        {"t = 0 gives C0 exactly",
         "enveng_box_model",
         R"j({"q": "4e-09 kg/(m^2*s)", "L": "15000 m", "u": "3 m/s", "Hm": "600 m",
             "Cb": "2e-08 kg/m^3", "C0": "2e-08 kg/m^3", "t": "0 s"})j",
         {{"C", 2e-08}, {"C_ss", 5.33333333333e-08}, {"C_ugm3", 20.0}}},
        {"q = 0 gives the background",
         "enveng_box_model",
         R"j({"q": "0 kg/(m^2*s)", "L": "15000 m", "u": "3 m/s", "Hm": "600 m",
             "Cb": "2e-08 kg/m^3", "C0": "5e-08 kg/m^3", "t": "1e7 s"})j",
         {{"C", 2e-08}, {"C_ss", 2e-08}, {"C_ugm3", 20.0}}},
        {"a long time gives the steady state",
         "enveng_box_model",
         R"j({"q": "4e-09 kg/(m^2*s)", "L": "15000 m", "u": "3 m/s", "Hm": "600 m",
             "Cb": "2e-08 kg/m^3", "C0": "0 kg/m^3", "t": "1e7 s"})j",
         {{"C", 5.33333333333e-08}, {"C_ss", 5.33333333333e-08}, {"C_ugm3", 53.3333333333}}},
        {"w A / Q beyond 54 ln 2: all collected",
         "enveng_esp_efficiency",
         R"({"w": "1 m/s", "A": "40 m^2", "Q": "1 m^3/s"})",
         {{"eta", 1.0}, {"penetration", 0.0}}},
        {"a tiny eta needs no area",
         "enveng_esp_area",
         R"({"w": "0.1 m/s", "Q": "200 m^3/s", "eta": 5e-17})",
         {{"A", 0.0}}},
        {"a fractional number of turns",
         "enveng_cyclone_lapple",
         R"({"mu": "1.8e-05 Pa*s", "W": "0.25 m", "Ne": 5.5, "Vi": "15 m/s",
             "rho_p": "1500 kg/m^3", "rho_g": "1.2 kg/m^3", "dp": "1e-05 m"})",
         {{"d50", 7.22002599059e-06}, {"eta", 0.657337836314}}},
        {"large particles: all collected",
         "enveng_cyclone_lapple",
         R"({"mu": "1.8e-05 Pa*s", "W": "0.25 m", "Ne": 6, "Vi": "15 m/s",
             "rho_p": "1500 kg/m^3", "rho_g": "1.2 kg/m^3", "dp": "1000 m"})",
         {{"d50", 6.9126486021e-06}, {"eta", 1.0}}},
    };
    for (const SolvedCase& c : cases) harness::expect_solved(c);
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
