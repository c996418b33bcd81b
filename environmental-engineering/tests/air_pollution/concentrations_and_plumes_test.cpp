// The air-pollution capabilities of gases, wind, stability, settling and plumes, end to end through
// `solve` with the built-in pack: both templates of each, the edge values their procedures
// document, the same inputs in other units, and every documented refusal with its message.
#include <gtest/gtest.h>

#include "harness/debug_capture.h"
#include "harness/procedure_cases.h"

namespace {

using harness::expect_refused;
using harness::expect_same_answer;
using harness::expect_solved;
using harness::RefusedCase;
using harness::SolvedCase;

const char kSettlingExample[] =
    R"({"dp": "5e-05 m", "rho_p": "2000 kg/m^3", "rho_g": "1.2 kg/m^3", "mu": "1.8e-05 Pa*s",)"
    R"( "L": "5 m", "W": "2 m", "Q": "10 m^3/s", "N": 1})";

TEST(AirPollution, SolvesTheTemplatesAndEdgeValues) {
    const SolvedCase cases[] = {
        // Gas concentrations and SO2 emission
        {"ppm to mass, worked example",
         "enveng_ppm_to_mass_concentration",
         R"({"ppm": 0.14, "M": "0.064066 kg/mol", "T": "298.15 K", "P": "101325 Pa"})",
         {{"C", 3.66609115103e-07}, {"C_ugm3", 366.609115103}, {"C_mgm3", 0.366609115103}}},
        {"ppm to mass, second template",
         "enveng_ppm_to_mass_concentration",
         R"({"ppm": 9, "M": "28.01 g/mol", "T": "293.15 K", "P": "95 kPa"})",
         {{"C", 9.82551085915e-06}, {"C_ugm3", 9825.51085915}, {"C_mgm3", 9.82551085915}}},
        {"mass to ppm, worked example",
         "enveng_mass_concentration_to_ppm",
         R"({"C": "1e-07 kg/m^3", "M": "0.046006 kg/mol", "T": "298.15 K", "P": "101325 Pa"})",
         {{"ppm", 0.0531787238557}, {"ppb", 53.1787238557}}},
        {"mass to ppm, second template",
         "enveng_mass_concentration_to_ppm",
         R"({"C": "1e-05 kg/m^3", "M": "0.02801 kg/mol", "T": "288.15 K", "P": "90000 Pa"})",
         {{"ppm", 9.50379786354}, {"ppb", 9503.79786354}}},
        {"SO2, worked example",
         "enveng_so2_emission",
         R"({"m_fuel": "10 kg/s", "S": 0.02, "eta": 0.9})",
         {{"E", 0.0399587088726},
          {"E_uncontrolled", 0.399587088726},
          {"E_kg_per_day", 3452.43244659}}},
        {"SO2, second template: eta 0 gives E = E_uncontrolled",
         "enveng_so2_emission",
         R"({"m_fuel": "9 t/h", "S": 0.008, "eta": 0})",
         {{"E", 0.0399587088726},
          {"E_uncontrolled", 0.0399587088726},
          {"E_kg_per_day", 3452.43244659}}},
        {"SO2, all sulfur",
         "enveng_so2_emission",
         R"({"m_fuel": "10 kg/s", "S": 1, "eta": 0.9})",
         {{"E", 1.99793544363}, {"E_uncontrolled", 19.9793544363}, {"E_kg_per_day", 172621.62233}}},
        // Wind profile and stability class
        {"wind, worked example",
         "enveng_wind_power_law",
         R"({"u1": "4 m/s", "z1": "10 m", "z2": "100 m", "p": 0.15})",
         {{"u2", 5.65015017849}}},
        {"wind, second template",
         "enveng_wind_power_law",
         R"({"u1": "2.5 m/s", "z1": "10 m", "z2": "60 m", "p": 0.35})",
         {{"u2", 4.68050750881}}},
        {"wind, z2 = z1",
         "enveng_wind_power_law",
         R"({"u1": "4 m/s", "z1": "10 m", "z2": "10 m", "p": 0.15})",
         {{"u2", 4.0}}},
        {"stability, worked example",
         "enveng_stability_class",
         R"({"u": "2.5 m/s", "condition": "strong"})",
         {{"stability", "A-B"}}},
        {"stability, second template",
         "enveng_stability_class",
         R"({"u": "4 m/s", "condition": "night_clear"})",
         {{"stability", "E"}}},
        {"stability, km/h",
         "enveng_stability_class",
         R"({"u": "9 km/h", "condition": "strong"})",
         {{"stability", "A-B"}}},
        {"stability, choice matched loosely",
         "enveng_stability_class",
         R"({"u": "2.5 m/s", "condition": "Strong "})",
         {{"stability", "A-B"}}},
        {"stability, overcast at night below 2 m/s",
         "enveng_stability_class",
         R"({"u": "1.5 m/s", "condition": "overcast"})",
         {{"stability", "D"}}},
        {"stability, band edge 2",
         "enveng_stability_class",
         R"({"u": "2 m/s", "condition": "moderate"})",
         {{"stability", "B"}}},
        {"stability, band edge 3",
         "enveng_stability_class",
         R"({"u": "3 m/s", "condition": "moderate"})",
         {{"stability", "B-C"}}},
        {"stability, band edge 5",
         "enveng_stability_class",
         R"({"u": "5 m/s", "condition": "moderate"})",
         {{"stability", "C-D"}}},
        {"stability, band edge 6",
         "enveng_stability_class",
         R"({"u": "6 m/s", "condition": "moderate"})",
         {{"stability", "D"}}},
        // Settling chamber
        {"settling, worked example",
         "enveng_settling_chamber_efficiency",
         kSettlingExample,
         {{"vt", 0.151246389043}, {"eta", 0.151246389043}, {"Re", 0.504154630144}}},
        {"settling, second template",
         "enveng_settling_chamber_efficiency",
         R"({"dp": "30 um", "rho_p": "2500 kg/m^3", "rho_g": "1.2 kg/m^3", "mu": "1.85e-05 Pa*s",)"
         R"( "L": "6 m", "W": "3 m", "Q": "20 m^3/s", "N": 2})",
         {{"vt", 0.0662293432973}, {"eta", 0.119212817935}, {"Re", 0.128878722092}}},
        {"settling, capped at 1",
         "enveng_settling_chamber_efficiency",
         R"({"dp": "5e-05 m", "rho_p": "2000 kg/m^3", "rho_g": "1.2 kg/m^3", "mu": "1.8e-05 Pa*s",)"
         R"( "L": "5 m", "W": "2 m", "Q": "1 m^3/s", "N": 1})",
         {{"vt", 0.151246389043}, {"eta", 1.0}, {"Re", 0.504154630144}}},
        {"settling, two trays double eta",
         "enveng_settling_chamber_efficiency",
         R"({"dp": "5e-05 m", "rho_p": "2000 kg/m^3", "rho_g": "1.2 kg/m^3", "mu": "1.8e-05 Pa*s",)"
         R"( "L": "5 m", "W": "2 m", "Q": "10 m^3/s", "N": "2"})",
         {{"vt", 0.151246389043}, {"eta", 0.302492778086}, {"Re", 0.504154630144}}},
        // Maximum ground-level concentration
        {"max ratio, worked example",
         "enveng_max_ground_concentration_ratio",
         R"({"Q": "0.1 kg/s", "u": "5 m/s", "H": "100 m", "k": 2})",
         {{"C_max", 2.34199326097e-07},
          {"C_max_ugm3", 234.199326097},
          {"sigma_z_max", 70.7106781187}}},
        {"max ratio, second template",
         "enveng_max_ground_concentration_ratio",
         R"({"Q": "1200 g/s", "u": "3.5 m/s", "H": "150 m", "k": 1.6})",
         {{"C_max", 2.23046977236e-06},
          {"C_max_ugm3", 2230.46977236},
          {"sigma_z_max", 106.066017178}}},
        {"max Briggs, worked example",
         "enveng_max_ground_concentration_briggs",
         R"({"Q": "0.1 kg/s", "u": "5 m/s", "H": "50 m", "cls": "c", "terrain": "rural"})",
         {{"x_max", 459.39307575},
          {"C_max", 1.33356818615e-06},
          {"C_max_ugm3", 1333.56818615},
          {"sigma_y", 49.4110278085},
          {"sigma_z", 35.1712053156}}},
        {"max Briggs, second template",
         "enveng_max_ground_concentration_briggs",
         R"({"Q": "300 g/s", "u": "4 m/s", "H": "80 m", "cls": "d", "terrain": "urban"})",
         {{"x_max", 431.271622094},
          {"C_max", 2.44678825472e-06},
          {"C_max_ugm3", 2446.78825472},
          {"sigma_y", 63.7254392202},
          {"sigma_z", 56.8144210912}}},
        {"max Briggs, maximum near 100 m",
         "enveng_max_ground_concentration_briggs",
         R"({"Q": "0.1 kg/s", "u": "5 m/s", "H": "20 m", "cls": "c", "terrain": "rural"})",
         {{"x_max", 179.534050219},
          {"C_max", 8.44213884647e-06},
          {"C_max_ugm3", 8442.13884647},
          {"sigma_y", 19.5738188154},
          {"sigma_z", 14.1116069458}}},
        {"max Briggs, maximum near 10 km",
         "enveng_max_ground_concentration_briggs",
         R"({"Q": "0.1 kg/s", "u": "5 m/s", "H": "2000 m", "cls": "A", "terrain": "rural"})",
         {{"x_max", 7482.72323106},
          {"C_max", 1.39890551484e-09},
          {"C_max_ugm3", 1.39890551484},
          {"sigma_y", 1245.02428188},
          {"sigma_z", 1496.54464621}}},
        // Gaussian plume from the stability class and from the stack
        {"plume from class, worked example",
         "enveng_plume_concentration_stability",
         R"({"Q": "0.2 kg/s", "u": "5 m/s", "H": "80 m", "x": "2000 m", "y": "0 m", "z": "0 m",)"
         R"( "cls": "c", "terrain": "rural"})",
         {{"C", 3.93568708537e-07},
          {"C_ugm3", 393.568708537},
          {"sigma_y", 200.831604419},
          {"sigma_z", 135.224680757}}},
        {"plume from class, second template",
         "enveng_plume_concentration_stability",
         R"({"Q": "50 g/s", "u": "3 m/s", "H": "40 m", "x": "800 m", "y": "30 m", "z": "2 m",)"
         R"( "cls": "d", "terrain": "urban"})",
         {{"C", 4.21799828485e-07},
          {"C_ugm3", 421.799828485},
          {"sigma_y", 111.409699812},
          {"sigma_z", 100.578969135}}},
        {"plume from class, x = 100 m",
         "enveng_plume_concentration_stability",
         R"({"Q": "0.2 kg/s", "u": "5 m/s", "H": "80 m", "x": "100 m", "y": "0 m", "z": "0 m",)"
         R"( "cls": "c", "terrain": "rural"})",
         {{"C", 1.0420046144e-26},
          {"C_ugm3", 1.0420046144e-17},
          {"sigma_y", 10.9454090923},
          {"sigma_z", 7.92118034381}}},
        {"plume from class, x = 10 km",
         "enveng_plume_concentration_stability",
         R"({"Q": "0.2 kg/s", "u": "5 m/s", "H": "80 m", "x": "10 km", "y": "0 m", "z": "0 m",)"
         R"( "cls": "c", "terrain": "rural"})",
         {{"C", 3.49131194621e-08},
          {"C_ugm3", 34.9131194621},
          {"sigma_y", 777.817459305},
          {"sigma_z", 461.880215352}}},
        {"plume from class, negative y",
         "enveng_plume_concentration_stability",
         R"({"Q": "0.2 kg/s", "u": "5 m/s", "H": "80 m", "x": "2000 m", "y": "-50 m", "z": "0 m",)"
         R"( "cls": "c", "terrain": "rural"})",
         {{"C", 3.81558402616e-07},
          {"C_ugm3", 381.558402616},
          {"sigma_y", 200.831604419},
          {"sigma_z", 135.224680757}}},
        {"stack plume, worked example",
         "enveng_stack_plume_ground_concentration",
         R"({"Q": "0.1 kg/s", "u": "6 m/s", "vs": "10 m/s", "d": "1.5 m", "Ts": "400 K",)"
         R"( "Ta": "290 K", "hs": "50 m", "x": "3000 m", "cls": "c", "terrain": "rural"})",
         {{"H", 77.447199633},
          {"sigma_y", 289.429146371},
          {"sigma_z", 189.73665961},
          {"C", 8.88844532169e-08},
          {"C_ugm3", 88.8844532169}}},
        {"stack plume, second template",
         "enveng_stack_plume_ground_concentration",
         R"({"Q": "50 g/s", "u": "4 m/s", "vs": "8 m/s", "d": "1 m", "Ts": "380 K",)"
         R"( "Ta": "285 K", "hs": "30 m", "x": "2000 m", "cls": "d", "terrain": "urban"})",
         {{"H", 47.6492147684},
          {"sigma_y", 238.5139176},
          {"sigma_z", 221.359436212},
          {"C", 7.36354105169e-08},
          {"C_ugm3", 73.6354105169}}},
        {"stack plume, flux above 55",
         "enveng_stack_plume_ground_concentration",
         R"({"Q": "0.1 kg/s", "u": "6 m/s", "vs": "15 m/s", "d": "3 m", "Ts": "420 K",)"
         R"( "Ta": "288 K", "hs": "50 m", "x": "3000 m", "cls": "c", "terrain": "rural"})",
         {{"H", 154.697946251},
          {"sigma_y", 289.429146371},
          {"sigma_z", 189.73665961},
          {"C", 6.92873565509e-08},
          {"C_ugm3", 69.2873565509}}},
        {"stack plume, zero emission",
         "enveng_stack_plume_ground_concentration",
         R"({"Q": "0 kg/s", "u": "6 m/s", "vs": "10 m/s", "d": "1.5 m", "Ts": "400 K",)"
         R"( "Ta": "290 K", "hs": "50 m", "x": "3000 m", "cls": "c", "terrain": "rural"})",
         {{"H", 77.447199633},
          {"sigma_y", 289.429146371},
          {"sigma_z", 189.73665961},
          {"C", 0.0},
          {"C_ugm3", 0.0}}},
        // Plume below an inversion lid
        {"lid, worked example",
         "enveng_plume_mixing_lid",
         R"({"Q": "0.1 kg/s", "u": "4 m/s", "sigma_y": "900 m", "sigma_z": "600 m", "H": "80 m",)"
         R"( "Lm": "500 m", "y": "0 m", "z": "0 m"})",
         {{"C", 2.2195314983e-08}, {"C_ugm3", 22.195314983}, {"C_mixed", 2.21634600223e-08}}},
        {"lid, second template",
         "enveng_plume_mixing_lid",
         R"({"Q": "200 g/s", "u": "3 m/s", "sigma_y": "400 m", "sigma_z": "250 m", "H": "120 m",)"
         R"( "Lm": "800 m", "y": "100 m", "z": "10 m"})",
         {{"C", 1.83184642955e-07}, {"C_ugm3", 183.184642955}, {"C_mixed", 8.05558576673e-08}}},
        {"lid, sigma_z ten mixing heights: the mixed limit",
         "enveng_plume_mixing_lid",
         R"({"Q": "0.1 kg/s", "u": "4 m/s", "sigma_y": "900 m", "sigma_z": "5000 m", "H": "80 m",)"
         R"( "Lm": "500 m", "y": "0 m", "z": "0 m"})",
         {{"C", 2.21634600223e-08}, {"C_ugm3", 22.1634600223}, {"C_mixed", 2.21634600223e-08}}},
        {"lid, small sigma_z: the ground-reflected plume",
         "enveng_plume_mixing_lid",
         R"({"Q": "0.1 kg/s", "u": "4 m/s", "sigma_y": "900 m", "sigma_z": "50 m", "H": "80 m",)"
         R"( "Lm": "500 m", "y": "0 m", "z": "0 m"})",
         {{"C", 4.91677897012e-08}, {"C_ugm3", 49.1677897012}, {"C_mixed", 2.21634600223e-08}}},
        {"lid, source and receptor at the lid",
         "enveng_plume_mixing_lid",
         R"({"Q": "0.1 kg/s", "u": "4 m/s", "sigma_y": "900 m", "sigma_z": "600 m", "H": "500 m",)"
         R"( "Lm": "500 m", "y": "0 m", "z": "500 m"})",
         {{"C", 2.21998114064e-08}, {"C_ugm3", 22.1998114064}, {"C_mixed", 2.21634600223e-08}}},
    };
    for (const SolvedCase& c : cases) expect_solved(c);
}

TEST(AirPollution, OtherUnitsGiveTheSameAnswer) {
    expect_same_answer(
        "enveng_ppm_to_mass_concentration",
        R"({"ppm": 0.14, "M": "0.064066 kg/mol", "T": "298.15 K", "P": "101325 Pa"})",
        R"({"ppm": 0.14, "M": "64.066 g/mol", "T": "25 degC", "P": "1 atm"})");
    expect_same_answer(
        "enveng_mass_concentration_to_ppm",
        R"({"C": "1e-07 kg/m^3", "M": "0.046006 kg/mol", "T": "298.15 K", "P": "101325 Pa"})",
        R"({"C": "0.1 mg/m^3", "M": "46.006 g/mol", "T": "25 degC", "P": "101.325 kPa"})");
    expect_same_answer("enveng_so2_emission", R"({"m_fuel": "10 kg/s", "S": 0.02, "eta": 0.9})",
                       R"({"m_fuel": "36 t/h", "S": 0.02, "eta": 0.9})");
    expect_same_answer("enveng_stability_class", R"({"u": "2.5 m/s", "condition": "strong"})",
                       R"({"u": "9 km/h", "condition": "STRONG"})");
    expect_same_answer("enveng_settling_chamber_efficiency", kSettlingExample,
                       R"({"dp": "50 um", "rho_p": "2 g/cm^3", "rho_g": "1.2 kg/m^3",)"
                       R"( "mu": "1.8e-05 kg/m/s", "L": "500 cm", "W": "2 m", "Q": "36000 m^3/h",)"
                       R"( "N": "1"})");
    expect_same_answer(
        "enveng_max_ground_concentration_briggs",
        R"({"Q": "0.1 kg/s", "u": "5 m/s", "H": "50 m", "cls": "c", "terrain": "rural"})",
        R"({"Q": "360 kg/h", "u": "18 km/h", "H": "0.05 km", "cls": "C", "terrain": "Rural"})");
    expect_same_answer(
        "enveng_stack_plume_ground_concentration",
        R"({"Q": "0.1 kg/s", "u": "6 m/s", "vs": "10 m/s", "d": "1.5 m", "Ts": "400 K",)"
        R"( "Ta": "290 K", "hs": "50 m", "x": "3000 m", "cls": "c", "terrain": "rural"})",
        R"({"Q": "100 g/s", "u": "6 m/s", "vs": "10 m/s", "d": "150 cm", "Ts": "126.85 degC",)"
        R"( "Ta": "16.85 degC", "hs": "50 m", "x": "3 km", "cls": "c", "terrain": "rural"})");
}

TEST(AirPollution, RefusesWithTheDocumentedMessages) {
    const RefusedCase cases[] = {
        {"zero ppm", "enveng_ppm_to_mass_concentration",
         R"({"ppm": 0, "M": "0.064066 kg/mol", "T": "298.15 K", "P": "101325 Pa"})",
         "INVALID_INPUT",
         "Gas concentration: ppm (by volume) to mass concentration: ppm, M, T and P must be a "
         "positive number."},
        {"zero kelvin", "enveng_mass_concentration_to_ppm",
         R"({"C": "1e-07 kg/m^3", "M": "0.046006 kg/mol", "T": "0 K", "P": "101325 Pa"})",
         "INVALID_INPUT",
         "Gas concentration: mass concentration to ppm (by volume): C, M, T and P must be a "
         "positive number."},
        {"eta of 1", "enveng_so2_emission", R"({"m_fuel": "10 kg/s", "S": 0.02, "eta": 1})",
         "INVALID_INPUT",
         "Sulfur dioxide emission from fuel sulfur: the control efficiency eta must be a fraction "
         "between 0 and 1."},
        {"S of 0", "enveng_so2_emission", R"({"m_fuel": "10 kg/s", "S": 0, "eta": 0.9})",
         "INVALID_INPUT",
         "Sulfur dioxide emission from fuel sulfur: the sulfur fraction S must be a fraction "
         "between 0 and 1."},
        {"m_fuel first", "enveng_so2_emission", R"({"m_fuel": "0 kg/s", "S": 5, "eta": 7})",
         "INVALID_INPUT",
         "Sulfur dioxide emission from fuel sulfur: the fuel rate m_fuel must be a positive "
         "number."},
        {"S too large for a double", "enveng_so2_emission",
         R"({"m_fuel": "10 kg/s", "S": 1e400, "eta": 0.9})", "INVALID_INPUT",
         "Sulfur dioxide emission from fuel sulfur: every input must be a finite number."},
        {"p of 1", "enveng_wind_power_law",
         R"({"u1": "4 m/s", "z1": "10 m", "z2": "100 m", "p": 1})", "INVALID_INPUT",
         "Wind speed at height (power law): the exponent p must lie between 0 and 1."},
        {"p of 0 after the heights", "enveng_wind_power_law",
         R"({"u1": "4 m/s", "z1": "0 m", "z2": "100 m", "p": 0})", "INVALID_INPUT",
         "Wind speed at height (power law): u1, z1 and z2 must be a positive number."},
        {"missing u1", "enveng_wind_power_law", R"({"z1": "10 m", "z2": "100 m", "p": 0.15})",
         "NEEDS_INPUT",
         "enveng_wind_power_law needs u1 (measured wind speed). Example: "
         "solve('enveng_wind_power_law', u1='4 m/s', z1='10 m', z2='100 m', p=0.15)."},
        {"night below 2 m/s", "enveng_stability_class",
         R"({"u": "1.5 m/s", "condition": "night_clear"})", "INVALID_INPUT",
         "Pasquill-Turner atmospheric stability class: the table gives no class for a night with "
         "a surface wind below 2 m/s."},
        {"cloudy night below 2 m/s", "enveng_stability_class",
         R"({"u": "1.5 m/s", "condition": "night_cloudy"})", "INVALID_INPUT",
         "Pasquill-Turner atmospheric stability class: the table gives no class for a night with "
         "a surface wind below 2 m/s."},
        {"no wind", "enveng_stability_class", R"({"u": "0 m/s", "condition": "strong"})",
         "INVALID_INPUT",
         "Pasquill-Turner atmospheric stability class: the surface wind speed u must be a "
         "positive number."},
        {"N of 0", "enveng_settling_chamber_efficiency",
         R"({"dp": "5e-05 m", "rho_p": "2000 kg/m^3", "rho_g": "1.2 kg/m^3", "mu": "1.8e-05 Pa*s",)"
         R"( "L": "5 m", "W": "2 m", "Q": "10 m^3/s", "N": "0"})",
         "INVALID_INPUT", "N: must be at least 1, got 0."},
        {"70 um particles", "enveng_settling_chamber_efficiency",
         R"({"dp": "70 um", "rho_p": "2000 kg/m^3", "rho_g": "1.2 kg/m^3", "mu": "1.8e-05 Pa*s",)"
         R"( "L": "5 m", "W": "2 m", "Q": "10 m^3/s", "N": 1})",
         "INVALID_INPUT",
         "Gravity settling chamber collection efficiency: Stokes' law needs a particle Reynolds "
         "number below 1."},
        {"particles as light as the gas", "enveng_settling_chamber_efficiency",
         R"({"dp": "5e-05 m", "rho_p": "1.2 kg/m^3", "rho_g": "1.2 kg/m^3", "mu": "1.8e-05 Pa*s",)"
         R"( "L": "5 m", "W": "2 m", "Q": "10 m^3/s", "N": 1})",
         "INVALID_INPUT",
         "Gravity settling chamber collection efficiency: the particles must be denser than the "
         "gas."},
        {"zero ratio", "enveng_max_ground_concentration_ratio",
         R"({"Q": "0.1 kg/s", "u": "5 m/s", "H": "100 m", "k": 0})", "INVALID_INPUT",
         "Maximum ground-level concentration (constant sigma_y/sigma_z): Q, u, H and the ratio "
         "k = sigma_y/sigma_z must be a positive number."},
        {"maximum closer than 100 m", "enveng_max_ground_concentration_briggs",
         R"({"Q": "0.1 kg/s", "u": "5 m/s", "H": "10 m", "cls": "c", "terrain": "rural"})",
         "INVALID_INPUT",
         "Maximum ground-level concentration and its distance (Briggs coefficients): the maximum "
         "lies closer than 100 m: outside the range of the Briggs coefficients."},
        {"maximum beyond 10 km", "enveng_max_ground_concentration_briggs",
         R"({"Q": "0.1 kg/s", "u": "5 m/s", "H": "100 m", "cls": "f", "terrain": "rural"})",
         "INVALID_INPUT",
         "Maximum ground-level concentration and its distance (Briggs coefficients): the maximum "
         "lies beyond 10 km: outside the range of the Briggs coefficients."},
        {"class a, 3000 m high", "enveng_max_ground_concentration_briggs",
         R"({"Q": "0.1 kg/s", "u": "5 m/s", "H": "3000 m", "cls": "a", "terrain": "rural"})",
         "INVALID_INPUT",
         "Maximum ground-level concentration and its distance (Briggs coefficients): the maximum "
         "lies beyond 10 km: outside the range of the Briggs coefficients."},
        {"x below 100 m", "enveng_plume_concentration_stability",
         R"({"Q": "0.2 kg/s", "u": "5 m/s", "H": "80 m", "x": "99 m", "y": "0 m", "z": "0 m",)"
         R"( "cls": "c", "terrain": "rural"})",
         "INVALID_INPUT",
         "Gaussian plume concentration from the stability class: the Briggs coefficients hold for "
         "x between 100 m and 10 km."},
        {"x just above 10 km", "enveng_plume_concentration_stability",
         R"({"Q": "0.2 kg/s", "u": "5 m/s", "H": "80 m", "x": "10000.001 m", "y": "0 m",)"
         R"( "z": "0 m", "cls": "c", "terrain": "rural"})",
         "INVALID_INPUT",
         "Gaussian plume concentration from the stability class: the Briggs coefficients hold for "
         "x between 100 m and 10 km."},
        {"zero emission from class", "enveng_plume_concentration_stability",
         R"({"Q": "0 kg/s", "u": "5 m/s", "H": "80 m", "x": "2000 m", "y": "0 m", "z": "0 m",)"
         R"( "cls": "c", "terrain": "rural"})",
         "INVALID_INPUT",
         "Gaussian plume concentration from the stability class: Q and u must be a positive "
         "number."},
        {"Ts = Ta", "enveng_stack_plume_ground_concentration",
         R"({"Q": "0.1 kg/s", "u": "0 m/s", "vs": "10 m/s", "d": "1.5 m", "Ts": "290 K",)"
         R"( "Ta": "290 K", "hs": "50 m", "x": "3000 m", "cls": "c", "terrain": "rural"})",
         "INVALID_INPUT",
         "Stack plume: effective height, dispersion and ground-level concentration: the stack gas "
         "must be warmer than the air (Ts > Ta) for a buoyant plume."},
        {"class e for the stack", "enveng_stack_plume_ground_concentration",
         R"({"Q": "0.1 kg/s", "u": "6 m/s", "vs": "10 m/s", "d": "1.5 m", "Ts": "400 K",)"
         R"( "Ta": "290 K", "hs": "50 m", "x": "3000 m", "cls": "e", "terrain": "rural"})",
         "INVALID_INPUT", "cls: one of a, b, c, d; got 'e'."},
        {"source above the lid", "enveng_plume_mixing_lid",
         R"({"Q": "0.1 kg/s", "u": "4 m/s", "sigma_y": "900 m", "sigma_z": "600 m",)"
         R"( "H": "500.001 m", "Lm": "500 m", "y": "0 m", "z": "0 m"})",
         "INVALID_INPUT",
         "Gaussian plume trapped below an inversion lid (multiple reflections): the source and "
         "the receptor must lie below the mixing height."},
        {"receptor above the lid", "enveng_plume_mixing_lid",
         R"({"Q": "0.1 kg/s", "u": "4 m/s", "sigma_y": "900 m", "sigma_z": "600 m",)"
         R"( "H": "80 m", "Lm": "500 m", "y": "0 m", "z": "501 m"})",
         "INVALID_INPUT",
         "Gaussian plume trapped below an inversion lid (multiple reflections): the source and "
         "the receptor must lie below the mixing height."},
        {"sigma_z beyond ten mixing heights", "enveng_plume_mixing_lid",
         R"({"Q": "0.1 kg/s", "u": "4 m/s", "sigma_y": "900 m", "sigma_z": "5000.01 m",)"
         R"( "H": "80 m", "Lm": "500 m", "y": "0 m", "z": "0 m"})",
         "INVALID_INPUT",
         "Gaussian plume trapped below an inversion lid (multiple reflections): sigma_z may be at "
         "most ten mixing heights (use the uniformly mixed limit beyond)."},
        {"negative receptor height", "enveng_plume_mixing_lid",
         R"({"Q": "0.1 kg/s", "u": "4 m/s", "sigma_y": "900 m", "sigma_z": "600 m",)"
         R"( "H": "80 m", "Lm": "500 m", "y": "0 m", "z": "-1 m"})",
         "INVALID_INPUT",
         "Gaussian plume trapped below an inversion lid (multiple reflections): H and z must be "
         "zero or positive."},
    };
    for (const RefusedCase& c : cases) expect_refused(c);
}

// A divisor that underflows to zero is a ZeroDivision of the runtime, which ends as an internal
// error, never as a wrong number: here 2 sigma_y^2 for sigma_y = 1e-170 m.
TEST(AirPollution, UnderflowEndsAsInternalError) {
    harness::DebugLines debug;
    expect_refused({"sigma_y of 1e-170 m", "enveng_plume_mixing_lid",
                    R"({"Q": "0.1 kg/s", "u": "4 m/s", "sigma_y": "1e-170 m", "sigma_z": "600 m",)"
                    R"( "H": "80 m", "Lm": "500 m", "y": "0 m", "z": "0 m"})",
                    "INTERNAL_ERROR",
                    "Internal error: this is a defect in the engine, not a property of your "
                    "question. Please report it with the question."});
    EXPECT_EQ(debug.text(), "internal error: ZeroDivision\n");
}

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
    EXPECT_EQ(lines[0],
              R"({"outcome":"SOLVED","message":"","value":5.65015017849,"unit":"m/s",)"
              R"("solved_for":"u2","si":[["u1",4.0],["z1",10.0],["z2",100.0],["p",0.15]],)"
              R"("values":[["u2",5.65015017849,"m/s"]],"target":"u2","phrase":"wind speed at z2",)"
              R"j("assumptions":["0 < p < 1"],"name":"Wind speed at height (power law)",)j"
              R"j("equation":"u2 = u1 (z2/z1)^p"})j");
    EXPECT_NE(lines[1].find(R"("value":null,"unit":"","solved_for":"stability","si":[["u",2.5]],)"
                            R"("values":[["stability","A-B",""]])"),
              std::string::npos)
        << lines[1];
    EXPECT_EQ(lines[2], R"({"outcome":"INVALID_INPUT","message":"N: must be at least 1, got 0.",)"
                        R"("value":null,"unit":null})");
}

}  // namespace
