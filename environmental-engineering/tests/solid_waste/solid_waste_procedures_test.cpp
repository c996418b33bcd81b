// The solid-waste capabilities end to end through `solve` with the built-in pack: the templates,
// the edge values their procedures document, the same inputs in other units, and every documented
// refusal with its message.
#include <gtest/gtest.h>

#include <string>

#include "harness/debug_capture.h"
#include "harness/procedure_cases.h"

namespace {

using harness::expect_refused;
using harness::expect_same_answer;
using harness::expect_solved;
using harness::RefusedCase;
using harness::SolvedCase;

// Landfill gas inputs shared by the worked example and the other-units check, so both compare
// against one set of answers. t = 25 yr lies past the closing time tc = 20 yr, hence "after
// closing"; neighbouring cases put t at tc and at 0, the two ends of filling. In every gas case
// Q_LFG is twice Q_CH4, and Q_CH4_m3_per_year is Q_CH4 × 31557600 s: 0.155999184416 × 31557600 =
// 4922959.86.
const char kLandfillGas[] =
    R"({"M": "100000 t/yr", "L0": "100 m^3/t", "k": "0.05 1/yr", "tc": "20 yr", "t": "25 yr"})";

TEST(SolidWaste, SolvesTheTemplatesAndEdgeValues) {
    // Moisture worked example: the masses sum to 100 and their water to 28 + 1.5 + 0.3 + 4 = 33.8.
    // So the wet basis is 0.338, the dry mass 66.2 and the dry basis 33.8 / 66.2 = 0.5106. One
    // component at 0.7 gives a dry basis of 3.5 / 1.5 = 2.333, above 1 and still accepted. Dulong:
    // pure carbon gives 33.7 MJ/kg, and half carbon with half oxygen gives 7.98125 instead of
    // 16.85. A fraction sum over 1 by only 1e-13 is accepted.
    const SolvedCase cases[] = {
        // Moisture content
        {"moisture, worked example",
         "enveng_waste_moisture_content",
         R"({"m": [40, 25, 15, 20], "w": [0.7, 0.06, 0.02, 0.2]})",
         {{"moisture_wet", 0.338}, {"dry_mass", 66.2}, {"moisture_dry", 0.510574018127}}},
        {"moisture, second template",
         "enveng_waste_moisture_content",
         R"({"m": [10, 30], "w": [0.6, 0.1]})",
         {{"moisture_wet", 0.225}, {"dry_mass", 31.0}, {"moisture_dry", 0.290322580645}}},
        {"moisture, one component: dry basis above 1",
         "enveng_waste_moisture_content",
         R"({"m": [5], "w": [0.7]})",
         {{"moisture_wet", 0.7}, {"dry_mass", 1.5}, {"moisture_dry", 2.33333333333}}},
        {"moisture, a component of no mass",
         "enveng_waste_moisture_content",
         R"({"m": [0, 10], "w": [0.5, 0.2]})",
         {{"moisture_wet", 0.2}, {"dry_mass", 8.0}, {"moisture_dry", 0.25}}},
        {"moisture, dry components",
         "enveng_waste_moisture_content",
         R"({"m": [10, 30], "w": [0, 0]})",
         {{"moisture_wet", 0.0}, {"dry_mass", 40.0}, {"moisture_dry", 0.0}}},
        {"moisture, a fraction just below 1",
         "enveng_waste_moisture_content",
         R"({"m": [1], "w": [0.999999]})",
         {{"moisture_wet", 0.999999},
          {"dry_mass", 1.00000000003e-06},
          {"moisture_dry", 999998.999971}}},
        // Heating value
        {"Dulong, worked example",
         "enveng_dulong_heating_value",
         R"({"C": 0.48, "H": 0.064, "O": 0.376, "S": 0.004, "N": 0.008})",
         {{"HHV", 18643900.0}, {"HHV_kJ_per_kg", 18643.9}, {"HHV_MJ_per_kg", 18.6439}}},
        {"Dulong, second template",
         "enveng_dulong_heating_value",
         R"({"C": 0.6, "H": 0.072, "O": 0.228, "S": 0.002, "N": 0.012})",
         {{"HHV", 26438850.0}, {"HHV_kJ_per_kg", 26438.85}, {"HHV_MJ_per_kg", 26.43885}}},
        {"Dulong, pure carbon",
         "enveng_dulong_heating_value",
         R"({"C": 1, "H": 0, "O": 0, "S": 0, "N": 0})",
         {{"HHV", 33700000.0}, {"HHV_kJ_per_kg", 33700.0}, {"HHV_MJ_per_kg", 33.7}}},
        {"Dulong, a sum over 1 by 1e-13 passes",
         "enveng_dulong_heating_value",
         R"({"C": 0.5, "H": 0.5, "O": 1e-13, "S": 0, "N": 0})",
         {{"HHV", 87800000.0}, {"HHV_kJ_per_kg", 87800.0}, {"HHV_MJ_per_kg", 87.8}}},
        {"Dulong, oxygen lowers the value",
         "enveng_dulong_heating_value",
         R"({"C": 0.5, "H": 0, "O": 0.5, "S": 0, "N": 0})",
         {{"HHV", 7981250.0}, {"HHV_kJ_per_kg", 7981.25}, {"HHV_MJ_per_kg", 7.98125}}},
        // Generation and trucks
        {"generation, worked example",
         "enveng_solid_waste_generation",
         R"({"pop": 50000, "rate": 1.5, "rho": "400 kg/m^3", "Vt": "15 m^3"})",
         {{"m", 0.868055555556},
          {"m_kg_per_day", 75000.0},
          {"m_t_per_year", 27375.0},
          {"V_m3_per_day", 187.5},
          {"trucks_per_day", 13.0}}},
        {"generation, second template",
         "enveng_solid_waste_generation",
         R"({"pop": 120000, "rate": 2, "rho": "350 kg/m^3", "Vt": "20 m^3"})",
         {{"m", 2.77777777778},
          {"m_kg_per_day", 240000.0},
          {"m_t_per_year", 87600.0},
          {"V_m3_per_day", 685.714285714},
          {"trucks_per_day", 35.0}}},
        {"generation, a whole number of loads",
         "enveng_solid_waste_generation",
         R"({"pop": 50000, "rate": 1.5, "rho": "400 kg/m^3", "Vt": "12.5 m^3"})",
         {{"m", 0.868055555556},
          {"m_kg_per_day", 75000.0},
          {"m_t_per_year", 27375.0},
          {"V_m3_per_day", 187.5},
          {"trucks_per_day", 15.0}}},
        {"generation, 1e-12 of a load: no truck",
         "enveng_solid_waste_generation",
         R"({"pop": 1, "rate": 1e-12, "rho": "1 kg/m^3", "Vt": "1 m^3"})",
         {{"m", 1.15740740741e-17},
          {"m_kg_per_day", 1e-12},
          {"m_t_per_year", 3.65e-13},
          {"V_m3_per_day", 1e-12},
          {"trucks_per_day", 0.0}}},
        // Landfill life
        {"life, worked example",
         "enveng_landfill_life",
         R"({"capacity": "2000000 m^3", "M": "50000 t/yr", "rho": "600 kg/m^3", "cover": 0.25,)"
         R"( "g": 0})",
         {{"V_first_year", 104166.666667}, {"life_years", 19.2}}},
        {"life, second template",
         "enveng_landfill_life",
         R"({"capacity": "5000000 m^3", "M": "120000 t/yr", "rho": "700 kg/m^3", "cover": 0.2,)"
         R"( "g": 0.03})",
         {{"V_first_year", 205714.285714}, {"life_years", 18.5271240835}}},
        {"life, the largest growth",
         "enveng_landfill_life",
         R"({"capacity": "2000000 m^3", "M": "50000 t/yr", "rho": "600 kg/m^3", "cover": 0.25,)"
         R"( "g": 0.2})",
         {{"V_first_year", 104166.666667}, {"life_years", 8.64908543157}}},
        {"life, no cover",
         "enveng_landfill_life",
         R"({"capacity": "2000000 m^3", "M": "50000 t/yr", "rho": "600 kg/m^3", "cover": 0,)"
         R"( "g": 0})",
         {{"V_first_year", 83333.3333333}, {"life_years", 24.0}}},
        {"life, as much cover as waste",
         "enveng_landfill_life",
         R"({"capacity": "2000000 m^3", "M": "50000 t/yr", "rho": "600 kg/m^3", "cover": 1,)"
         R"( "g": 0})",
         {{"V_first_year", 166666.666667}, {"life_years", 12.0}}},
        // Landfill gas
        {"gas, worked example: after closing",
         "enveng_landfill_gas_generation",
         kLandfillGas,
         {{"Q_CH4", 0.155999184416},
          {"Q_CH4_m3_per_year", 4922959.86211},
          {"V_CH4", 101540802.758},
          {"Q_LFG", 0.311998368831}}},
        {"gas, second template: still filling",
         "enveng_landfill_gas_generation",
         R"({"M": "50000 t/yr", "L0": "170 m^3/t", "k": "0.04 1/yr", "tc": "15 yr", "t": "10 yr"})",
         {{"Q_CH4", 0.0887988823199},
          {"Q_CH4_m3_per_year", 2802279.6087},
          {"V_CH4", 14943009.7826},
          {"Q_LFG", 0.17759776464}}},
        {"gas, at closing",
         "enveng_landfill_gas_generation",
         R"({"M": "100000 t/yr", "L0": "100 m^3/t", "k": "0.05 1/yr", "tc": "20 yr",)"
         R"( "t": "20 yr"})",
         {{"Q_CH4", 0.200306917772},
          {"Q_CH4_m3_per_year", 6321205.58829},
          {"V_CH4", 73575888.2343},
          {"Q_LFG", 0.400613835544}}},
        {"gas, at opening",
         "enveng_landfill_gas_generation",
         R"({"M": "100000 t/yr", "L0": "100 m^3/t", "k": "0.05 1/yr", "tc": "20 yr", "t": "0 yr"})",
         {{"Q_CH4", 0.0}, {"Q_CH4_m3_per_year", 0.0}, {"V_CH4", 0.0}, {"Q_LFG", 0.0}}},
    };
    // Landfill life worked example: 50000 t/yr at 600 kg/m^3 is 83333.3 m^3, and a cover ratio of
    // 0.25 raises it to 104166.7 m^3 in the first year. Without growth, 2000000 m^3 then lasts
    // 19.2 years. No cover gives 24 years, and a cover of 1 doubles the yearly volume, giving 12
    // years. A growth of 0.2 is the largest accepted, as the refusals confirm.
    for (const SolvedCase& c : cases) expect_solved(c);
}

// Each call solves two inputs that differ only in how quantities are written and expects the same
// outputs. The year unit here is 31557600 s (365.25 days), so 50000 t/yr becomes 5e7 kg / 31557600
// s = 1.5844 kg/s.
TEST(SolidWaste, OtherUnitsGiveTheSameAnswer) {
    // The population may come as the string "50000", 0.4 t/m^3 equals 400 kg/m^3, and 15000 L
    // equals 15 m^3.
    expect_same_answer("enveng_solid_waste_generation",
                       R"({"pop": 50000, "rate": 1.5, "rho": "400 kg/m^3", "Vt": "15 m^3"})",
                       R"({"pop": "50000", "rate": 1.5, "rho": "0.4 t/m^3", "Vt": "15000 L"})");
    // Capacity in exponent form, M as 50000 t spread over 31557600 s, and density as 0.6 t/m^3 for
    // 600 kg/m^3.
    expect_same_answer("enveng_landfill_life",
                       R"({"capacity": "2000000 m^3", "M": "50000 t/yr", "rho": "600 kg/m^3",)"
                       R"( "cover": 0.25, "g": 0})",
                       R"({"capacity": "2e+06 m^3", "M": "1.5844043907014476 kg/s",)"
                       R"( "rho": "0.6 t/m^3", "cover": 0.25, "g": 0})");
    // Every quantity of kLandfillGas in SI base units: 1e8 kg / 31557600 s = 3.1688 kg/s, 100
    // m^3/t = 0.1 m^3/kg, and k as 0.05 / 31557600 s. tc and t are 20 and 25 times 31557600 s.
    expect_same_answer("enveng_landfill_gas_generation", kLandfillGas,
                       R"({"M": "3.168808781402895 kg/s", "L0": "0.1 m^3/kg",)"
                       R"( "k": "1.5844043907014477e-09 1/s", "tc": "631152000 s",)"
                       R"( "t": "788940000 s"})");
}

// Each refusal must carry the code INVALID_INPUT and the exact message: the procedure's title
// followed by the broken rule. Cases with two bad inputs pin which check runs first.
TEST(SolidWaste, RefusesWithTheDocumentedMessages) {
    const std::string moisture = "Moisture content of mixed solid waste: ";
    const std::string dulong =
        "Heating value of waste from its elemental composition (modified Dulong): ";
    // The zero-population case expects "pop: must be at least 1, got 0." with no title, naming the
    // input. A zero rate gets this title and the procedure's own rule.
    const std::string generation = "Municipal solid waste generation and collection trucks: ";
    const std::string life = "Landfill life with daily cover and waste growth: ";
    const std::string gas =
        "Landfill methane generation (first-order decay, constant acceptance): ";
    // Check orders pinned here: masses before fractions, the fraction sum before the carbon check,
    // C before H, and cover before growth. A fraction of exactly 1 is refused while 0.999999
    // passes, and the per cent numbers 70 and 48 fail the same range checks. 1e308 + 1e308
    // overflows to infinity, so dry_mass is refused as not finite. 1e400 lies beyond the double
    // range and fails the finite-number check.
    const RefusedCase cases[] = {
        {"moisture, a fraction of 1", "enveng_waste_moisture_content",
         R"({"m": [10, 30], "w": [1, 0.1]})", "INVALID_INPUT",
         moisture + "every moisture fraction must lie between 0 and 1."},
        {"moisture, a per cent number", "enveng_waste_moisture_content",
         R"({"m": [10], "w": [70]})", "INVALID_INPUT",
         moisture + "every moisture fraction must lie between 0 and 1."},
        {"moisture, masses before fractions", "enveng_waste_moisture_content",
         R"({"m": [-1, 10], "w": [1.5, 0.2]})", "INVALID_INPUT",
         moisture + "every mass must be zero or positive."},
        {"moisture, no mass at all", "enveng_waste_moisture_content",
         R"({"m": [0, 0], "w": [0.5, 0.5]})", "INVALID_INPUT",
         moisture + "the total mass must be positive."},
        {"moisture, a fraction missing", "enveng_waste_moisture_content",
         R"({"m": [10, 30], "w": [0.6]})", "INVALID_INPUT",
         moisture + "give one moisture fraction per component mass."},
        {"moisture, masses whose sum overflows", "enveng_waste_moisture_content",
         R"({"m": [1e308, 1e308], "w": [0.5, 0.5]})", "INVALID_INPUT",
         moisture + "dry_mass is not a finite number for these inputs."},
        {"Dulong, the sum above 1", "enveng_dulong_heating_value",
         R"({"C": 0.6, "H": 0.5, "O": 0, "S": 0, "N": 0})", "INVALID_INPUT",
         dulong + "the mass fractions cannot add to more than 1."},
        {"Dulong, the sum before the carbon", "enveng_dulong_heating_value",
         R"({"C": 0, "H": 0.6, "O": 0.6, "S": 0, "N": 0})", "INVALID_INPUT",
         dulong + "the mass fractions cannot add to more than 1."},
        {"Dulong, no carbon", "enveng_dulong_heating_value",
         R"({"C": 0, "H": 0.06, "O": 0.4, "S": 0, "N": 0})", "INVALID_INPUT",
         dulong + "the waste must contain carbon."},
        {"Dulong, no positive heating value", "enveng_dulong_heating_value",
         R"({"C": 0.1, "H": 0, "O": 0.9, "S": 0, "N": 0})", "INVALID_INPUT",
         dulong + "the composition gives no positive heating value."},
        {"Dulong, C checked first", "enveng_dulong_heating_value",
         R"({"C": 1.5, "H": -0.1, "O": 0, "S": 0, "N": 0})", "INVALID_INPUT",
         dulong + "C must be a fraction between 0 and 1."},
        {"Dulong, a per cent number", "enveng_dulong_heating_value",
         R"({"C": 48, "H": 0.064, "O": 0.376, "S": 0.004, "N": 0.008})", "INVALID_INPUT",
         dulong + "C must be a fraction between 0 and 1."},
        {"Dulong, negative oxygen", "enveng_dulong_heating_value",
         R"({"C": 0.48, "H": 0.064, "O": -0.1, "S": 0.004, "N": 0.008})", "INVALID_INPUT",
         dulong + "O must be a fraction between 0 and 1."},
        {"Dulong, nitrogen beyond the doubles", "enveng_dulong_heating_value",
         R"({"C": 0.48, "H": 0.064, "O": 0.376, "S": 0.004, "N": 1e400})", "INVALID_INPUT",
         dulong + "every input must be a finite number."},
        {"generation, no population", "enveng_solid_waste_generation",
         R"({"pop": 0, "rate": 1.5, "rho": "400 kg/m^3", "Vt": "15 m^3"})", "INVALID_INPUT",
         "pop: must be at least 1, got 0."},
        {"generation, no waste", "enveng_solid_waste_generation",
         R"({"pop": 50000, "rate": 0, "rho": "400 kg/m^3", "Vt": "15 m^3"})", "INVALID_INPUT",
         generation + "rate, rho and Vt must be a positive number."},
        {"life, growth above 20 %", "enveng_landfill_life",
         R"({"capacity": "2000000 m^3", "M": "50000 t/yr", "rho": "600 kg/m^3", "cover": 0.25,)"
         R"( "g": 0.21})",
         "INVALID_INPUT", life + "the growth rate must lie between 0 and 20 % a year."},
        {"life, shrinking waste", "enveng_landfill_life",
         R"({"capacity": "2000000 m^3", "M": "50000 t/yr", "rho": "600 kg/m^3", "cover": 0.25,)"
         R"( "g": -0.01})",
         "INVALID_INPUT", life + "the growth rate must lie between 0 and 20 % a year."},
        {"life, cover before growth", "enveng_landfill_life",
         R"({"capacity": "2000000 m^3", "M": "50000 t/yr", "rho": "600 kg/m^3", "cover": 1.5,)"
         R"( "g": 0.5})",
         "INVALID_INPUT", life + "the cover ratio must lie between 0 and 1."},
        {"life, no capacity", "enveng_landfill_life",
         R"({"capacity": "0 m^3", "M": "50000 t/yr", "rho": "600 kg/m^3", "cover": 0.25,)"
         R"( "g": 0})",
         "INVALID_INPUT", life + "capacity, M and rho must be a positive number."},
        {"gas, a negative time", "enveng_landfill_gas_generation",
         R"({"M": "100000 t/yr", "L0": "100 m^3/t", "k": "0.05 1/yr", "tc": "20 yr",)"
         R"( "t": "-1 yr"})",
         "INVALID_INPUT", gas + "the time t must be zero or positive."},
        {"gas, no decay", "enveng_landfill_gas_generation",
         R"({"M": "100000 t/yr", "L0": "100 m^3/t", "k": "0 1/yr", "tc": "20 yr", "t": "25 yr"})",
         "INVALID_INPUT", gas + "M, L0, k and tc must be a positive number."},
    };
    // In the no-positive-heating-value case, 0.1 of carbon cannot outweigh 0.9 of oxygen. That
    // composition passes every range and sum check and is refused only for its result.
    for (const RefusedCase& c : cases) expect_refused(c);
}

// Values at the ends of the double range that no input check foresees end as internal errors, as
// documented: a dry mass that rounds to 0, a truck count of an infinite volume, a growth so small
// that 1 + g is 1, a first-year volume that underflows.
TEST(SolidWaste, ValuesAtTheEndsOfTheDoubleRangeEndAsInternalErrors) {
    // Each case gives the procedure, its inputs and the exact expected text, trailing newline
    // included. 5e-324 is the smallest positive double, so its tenth of dry mass rounds to 0. 1e8
    // people at 1e300 kg/day over 1e-300 kg/m^3 give an infinite volume. 1e-17 is below half the
    // spacing of doubles at 1, so 1 + g rounds to 1. 1e-320 kg/s over 1e300 kg/m^3 leaves a
    // first-year volume of 0.
    const harness::InternalErrorCase cases[] = {
        {"dry mass of 5e-324 rounds to 0", "enveng_waste_moisture_content",
         R"({"m": [5e-324], "w": [0.9]})", "internal error: ZeroDivision\n"},
        {"an infinite daily volume", "enveng_solid_waste_generation",
         R"({"pop": 100000000, "rate": 1e300, "rho": "1e-300 kg/m^3", "Vt": "15 m^3"})",
         "internal error: Overflow\n"},
        {"1 + g == 1", "enveng_landfill_life",
         R"({"capacity": "2000000 m^3", "M": "50000 t/yr", "rho": "600 kg/m^3", "cover": 0.25,)"
         R"( "g": 1e-17})",
         "internal error: ZeroDivision\n"},
        {"first-year volume underflows", "enveng_landfill_life",
         R"({"capacity": "2000000 m^3", "M": "1e-320 kg/s", "rho": "1e300 kg/m^3", "cover": 0.25,)"
         R"( "g": 0})",
         "internal error: ZeroDivision\n"},
    };
    for (const harness::InternalErrorCase& c : cases) harness::expect_internal_error(c);
}

// The truck count is an integer in the answer, not a float.
TEST(SolidWaste, ThroughOvCli) {
    // ov_cli_solve returns one output line per request line, which the size check requires before
    // lines[0] and lines[1] are read.
    const std::vector<std::string> lines = harness::ov_cli_solve({
        harness::request_line(
            "enveng_solid_waste_generation",
            R"({"pop": 50000, "rate": 1.5, "rho": "400 kg/m^3", "Vt": "15 m^3"})"),
        harness::request_line("enveng_waste_moisture_content", R"({"m": [5], "w": [0.7]})"),
    });
    ASSERT_EQ(lines.size(), 2u);
    // Each value is printed as name, number and unit. m carries kg/s, the per-day and per-year
    // figures carry an empty unit, and 13 has no fractional part.
    EXPECT_NE(lines[0].find(R"("values":[["m",0.868055555556,"kg/s"],["m_kg_per_day",75000.0,""],)"
                            R"(["m_t_per_year",27375.0,""],["V_m3_per_day",187.5,""],)"
                            R"(["trucks_per_day",13,""]])"),
              std::string::npos)
        << lines[0];
    // The dry basis 3.5 / 1.5 is printed to 12 significant digits as 2.33333333333.
    EXPECT_NE(lines[1].find(R"("values":[["moisture_wet",0.7,""],["dry_mass",1.5,""],)"
                            R"(["moisture_dry",2.33333333333,""]])"),
              std::string::npos)
        << lines[1];
}

}  // namespace
