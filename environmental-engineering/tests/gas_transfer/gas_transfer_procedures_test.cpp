// The gas-transfer capabilities end to end through `solve` with the built-in pack: the templates,
// the edge values their procedures document, the same inputs in other units, and every documented
// refusal with its message.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "harness/debug_capture.h"
#include "harness/procedure_cases.h"

namespace {

using harness::expect_refused;
using harness::expect_same_answer;
using harness::expect_solved;
using harness::RefusedCase;
using harness::SolvedCase;

TEST(GasTransfer, SolvesTheTemplatesAndEdgeValues) {
    const SolvedCase cases[] = {
        // Henry's constant in its six forms
        {"conversion, worked example",
         "enveng_henry_constant_conversion",
         R"({"H": 0.0055, "form": "atm_m3_per_mol", "T": "298.15 K"})",
         {{"H_pa_m3_per_mol", 557.2875},
          {"H_atm_m3_per_mol", 0.0055},
          {"H_dimensionless", 0.22480724488},
          {"H_atm", 304.395245},
          {"H_mol_per_m3_pa", 0.00179440593948},
          {"H_m_per_atm", 0.181818181818}}},
        {"conversion, second template",
         "enveng_henry_constant_conversion",
         R"({"H": 0.25, "form": "dimensionless", "T": "288.15 K"})",
         {{"H_pa_m3_per_mol", 598.953100855},
          {"H_atm_m3_per_mol", 0.00591120750906},
          {"H_dimensionless", 0.25},
          {"H_atm", 327.153355994},
          {"H_mol_per_m3_pa", 0.00166957980278},
          {"H_m_per_atm", 0.169170173517}}},
        // Equilibrium concentration
        {"equilibrium, worked example",
         "enveng_henry_law_equilibrium",
         R"({"p": "0.21 atm", "H": "0.79 atm*m^3/mol", "M": "31.9988 g/mol"})",
         {{"C", 0.26582278481}, {"C_mass", 0.00850601012658}, {"C_mgL", 8.50601012658}}},
        {"equilibrium without M: C alone",
         "enveng_henry_law_equilibrium",
         R"({"p": "0.001 atm", "H": "0.0055 atm*m^3/mol"})",
         {{"C", 0.181818181818}}},
        // Temperature dependence
        {"van 't Hoff, worked example",
         "enveng_henry_temperature_dependence",
         R"j({"Hcp": "1.3e-05 mol/(m^3*Pa)", "B": 1500, "T": "283.15 K", "Tref": "298.15 K"})j",
         {{"Hcp_T", 1.69703919571e-05}, {"Hpc_T", 58926.1581304}}},
        {"van 't Hoff, second template",
         "enveng_henry_temperature_dependence",
         R"j({"Hcp": "0.0018 mol/(m^3*Pa)", "B": 3200, "T": "308.15 K", "Tref": "298.15 K"})j",
         {{"Hcp_T", 0.00127059723203}, {"Hpc_T", 787.031464255}}},
        {"van 't Hoff, T = Tref",
         "enveng_henry_temperature_dependence",
         R"j({"Hcp": "1.3e-05 mol/(m^3*Pa)", "B": 1500, "T": "298.15 K", "Tref": "298.15 K"})j",
         {{"Hcp_T", 1.3e-05}, {"Hpc_T", 76923.0769231}}},
        {"van 't Hoff, B = 0",
         "enveng_henry_temperature_dependence",
         R"j({"Hcp": "1.3e-05 mol/(m^3*Pa)", "B": 0, "T": "200 K", "Tref": "298.15 K"})j",
         {{"Hcp_T", 1.3e-05}, {"Hpc_T", 76923.0769231}}},
        {"van 't Hoff, a negative B lowers it below Tref",
         "enveng_henry_temperature_dependence",
         R"j({"Hcp": "1.3e-05 mol/(m^3*Pa)", "B": -1500, "T": "283.15 K", "Tref": "298.15 K"})j",
         {{"Hcp_T", 9.95852072404e-06}, {"Hpc_T", 100416.520456}}},
        // Two-film transfer
        {"two-film, worked example",
         "enveng_two_film_transfer",
         R"({"kl": "2e-05 m/s", "kg": "0.005 m/s", "H": 0.2, "C": "1 mg/L", "Cg": "0 ug/m^3"})",
         {{"KL", 1.96078431373e-05},
          {"flux", 1.96078431373e-08},
          {"liquid_resistance_fraction", 0.980392156863}}},
        {"two-film, second template",
         "enveng_two_film_transfer",
         R"({"kl": "5e-05 m/s", "kg": "0.002 m/s", "H": 0.005, "C": "0.5 mg/L",)"
         R"( "Cg": "20 ug/m^3"})",
         {{"KL", 8.33333333333e-06},
          {"flux", 4.13333333333e-09},
          {"liquid_resistance_fraction", 0.166666666667}}},
        {"two-film, no concentration: no flux",
         "enveng_two_film_transfer",
         R"({"kl": "2e-05 m/s", "kg": "0.005 m/s", "H": 0.2, "C": "0 kg/m^3", "Cg": "0 kg/m^3"})",
         {{"KL", 1.96078431373e-05},
          {"flux", 0.0},
          {"liquid_resistance_fraction", 0.980392156863}}},
        {"two-film, the gas dissolves",
         "enveng_two_film_transfer",
         R"({"kl": "2e-05 m/s", "kg": "0.005 m/s", "H": 0.2, "C": "0.001 kg/m^3",)"
         R"( "Cg": "0.001 kg/m^3"})",
         {{"KL", 1.96078431373e-05},
          {"flux", -7.8431372549e-08},
          {"liquid_resistance_fraction", 0.980392156863}}},
        // Air stripping
        {"stripping, worked example",
         "enveng_air_stripping_tower",
         R"({"Qw": "0.05 m^3/s", "Qa": "1.5 m^3/s", "H": 0.2, "Cin": "200 ug/L", "Cout": "5 ug/L",)"
         R"( "HTU": "1 m"})",
         {{"R", 6.0}, {"NTU", 4.2138545266}, {"Z", 4.2138545266}, {"air_to_water_min", 4.875}}},
        {"stripping, second template",
         "enveng_air_stripping_tower",
         R"({"Qw": "0.1 m^3/s", "Qa": "2 m^3/s", "H": 0.5, "Cin": "1000 ug/L", "Cout": "10 ug/L",)"
         R"( "HTU": "0.8 m"})",
         {{"R", 10.0}, {"NTU", 5.00102240513}, {"Z", 4.0008179241}, {"air_to_water_min", 1.98}}},
        {"stripping, R = 1: the limit Cin/Cout - 1",
         "enveng_air_stripping_tower",
         R"({"Qw": "0.05 m^3/s", "Qa": "0.25 m^3/s", "H": 0.2, "Cin": "0.0002 kg/m^3",)"
         R"( "Cout": "5e-06 kg/m^3", "HTU": "1 m"})",
         {{"R", 1.0}, {"NTU", 39.0}, {"Z", 39.0}, {"air_to_water_min", 4.875}}},
        {"stripping, R 4e-8 from 1: the general formula",
         "enveng_air_stripping_tower",
         R"({"Qw": "0.05 m^3/s", "Qa": "0.25000001 m^3/s", "H": 0.2, "Cin": "0.0002 kg/m^3",)"
         R"( "Cout": "5e-06 kg/m^3", "HTU": "1 m"})",
         {{"R", 1.00000004},
          {"NTU", 38.9999695802},
          {"Z", 38.9999695802},
          {"air_to_water_min", 4.875}}},
    };
    for (const SolvedCase& c : cases) expect_solved(c);
}

// Each rounded output of the worked example, fed back with its own form, gives Hpc again; the
// 12-digit rounding of three of the outputs shows in the last digit.
TEST(GasTransfer, ConversionRoundTrip) {
    struct Case {
        const char* form;
        const char* H;
        double H_pa_m3_per_mol;
    };
    const Case cases[] = {
        {"pa_m3_per_mol", "557.2875", 557.2875},
        {"atm_m3_per_mol", "0.0055", 557.2875},
        {"dimensionless", "0.22480724488", 557.287500001},
        {"atm", "304.395245", 557.2875},
        {"mol_per_m3_pa", "0.00179440593948", 557.287500001},
        {"m_per_atm", "0.181818181818", 557.287500001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const ov::Answer answer = harness::solve_json(
            "enveng_henry_constant_conversion",
            std::string(R"({"H": )") + c.H + R"(, "form": ")" + c.form + R"(", "T": "298.15 K"})");
        ASSERT_EQ(answer.outcome, ov::kSolved) << answer.message;
        ASSERT_EQ(answer.values[0].name, "H_pa_m3_per_mol");
        EXPECT_EQ(answer.values[0].value.as_double(), c.H_pa_m3_per_mol);
    }
}

TEST(GasTransfer, OtherUnitsGiveTheSameAnswer) {
    expect_same_answer("enveng_henry_constant_conversion",
                       R"({"H": 0.0055, "form": "atm_m3_per_mol", "T": "298.15 K"})",
                       R"({"H": 0.0055, "form": "ATM_M3_PER_MOL", "T": "25 degC"})");
    expect_same_answer(
        "enveng_henry_law_equilibrium",
        R"({"p": "0.21 atm", "H": "0.79 atm*m^3/mol", "M": "31.9988 g/mol"})",
        R"({"p": "21278.25 Pa", "H": "80046.75 Pa*m^3/mol", "M": "0.0319988 kg/mol"})");
    expect_same_answer(
        "enveng_henry_temperature_dependence",
        R"j({"Hcp": "1.3e-05 mol/(m^3*Pa)", "B": 1500, "T": "283.15 K", "Tref": "298.15 K"})j",
        R"j({"Hcp": "1.3e-05 mol/(m^3*Pa)", "B": 1500, "T": "10 degC", "Tref": "25 degC"})j");
    expect_same_answer(
        "enveng_two_film_transfer",
        R"({"kl": "2e-05 m/s", "kg": "0.005 m/s", "H": 0.2, "C": "1 mg/L", "Cg": "0 ug/m^3"})",
        R"({"kl": "0.002 cm/s", "kg": "0.5 cm/s", "H": 0.2, "C": "0.001 kg/m^3",)"
        R"( "Cg": "0 kg/m^3"})");
    expect_same_answer("enveng_air_stripping_tower",
                       R"({"Qw": "0.05 m^3/s", "Qa": "1.5 m^3/s", "H": 0.2, "Cin": "200 ug/L",)"
                       R"( "Cout": "5 ug/L", "HTU": "1 m"})",
                       R"({"Qw": "50 L/s", "Qa": "5400 m^3/h", "H": 0.2, "Cin": "0.2 mg/L",)"
                       R"( "Cout": "0.005 mg/L", "HTU": "100 cm"})");
}

TEST(GasTransfer, RefusesWithTheDocumentedMessages) {
    const std::string conversion = "Henry's law constant conversion between forms: ";
    const std::string equilibrium =
        "Dissolved concentration in equilibrium with a gas (Henry's law): ";
    const std::string dependence = "Temperature dependence of Henry's constant (van 't Hoff): ";
    const std::string two_film =
        "Overall liquid-phase transfer coefficient and flux (two-film theory): ";
    const std::string stripping =
        "Packed-tower air stripping: stripping factor, transfer units and height: ";
    const char* tower =
        R"({"Qw": "0.05 m^3/s", "Qa": "%s m^3/s", "H": 0.2, "Cin": "0.0002 kg/m^3",)"
        R"( "Cout": "%s kg/m^3", "HTU": "%s m"})";
    auto stripping_inputs = [tower](const char* Qa, const char* Cout, const char* HTU) {
        char text[256];
        std::snprintf(text, sizeof text, tower, Qa, Cout, HTU);
        return std::string(text);
    };
    const RefusedCase cases[] = {
        {"conversion, T is checked for every form", "enveng_henry_constant_conversion",
         R"({"H": 557.2875, "form": "pa_m3_per_mol", "T": "0 K"})", "INVALID_INPUT",
         conversion + "H and T must be a positive number."},
        {"conversion, a negative solubility constant", "enveng_henry_constant_conversion",
         R"({"H": -0.0018, "form": "mol_per_m3_pa", "T": "298.15 K"})", "INVALID_INPUT",
         conversion + "H and T must be a positive number."},
        {"conversion, an unknown form", "enveng_henry_constant_conversion",
         R"({"H": 0.0055, "form": "bar", "T": "298.15 K"})", "INVALID_INPUT",
         "form: one of pa_m3_per_mol, atm_m3_per_mol, dimensionless, atm, mol_per_m3_pa, "
         "m_per_atm; got 'bar'."},
        {"equilibrium, M = 0 is given, not absent", "enveng_henry_law_equilibrium",
         R"({"p": "0.21 atm", "H": "0.79 atm*m^3/mol", "M": "0 g/mol"})", "INVALID_INPUT",
         equilibrium + "the molar mass M must be a positive number."},
        {"equilibrium, p before M", "enveng_henry_law_equilibrium",
         R"({"p": "0 atm", "H": "0.79 atm*m^3/mol", "M": "0 g/mol"})", "INVALID_INPUT",
         equilibrium + "p and H must be a positive number."},
        {"van 't Hoff, zero Hcp", "enveng_henry_temperature_dependence",
         R"j({"Hcp": "0 mol/(m^3*Pa)", "B": 1500, "T": "283.15 K", "Tref": "298.15 K"})j",
         "INVALID_INPUT", dependence + "Hcp, T and Tref must be a positive number."},
        {"van 't Hoff, an infinite B", "enveng_henry_temperature_dependence",
         R"j({"Hcp": "1.3e-05 mol/(m^3*Pa)", "B": 1e400, "T": "283.15 K", "Tref": "298.15 K"})j",
         "INVALID_INPUT", dependence + "every input must be a finite number."},
        {"two-film, no gas film", "enveng_two_film_transfer",
         R"({"kl": "2e-05 m/s", "kg": "0 m/s", "H": 0.2, "C": "1 mg/L", "Cg": "0 ug/m^3"})",
         "INVALID_INPUT", two_film + "kl, kg and H must be a positive number."},
        {"two-film, a negative gas concentration", "enveng_two_film_transfer",
         R"({"kl": "2e-05 m/s", "kg": "0.005 m/s", "H": 0.2, "C": "1 mg/L", "Cg": "-1 ug/m^3"})",
         "INVALID_INPUT", two_film + "C and Cg must be zero or positive."},
        {"stripping, no packing", "enveng_air_stripping_tower",
         stripping_inputs("1.5", "5e-06", "0"), "INVALID_INPUT",
         stripping + "Qw, Qa, H, Cin, Cout and HTU must be a positive number."},
        {"stripping, nothing removed", "enveng_air_stripping_tower",
         stripping_inputs("1.5", "0.0002", "1"), "INVALID_INPUT",
         stripping + "the effluent concentration must be below the influent."},
        {"stripping, below the minimum air", "enveng_air_stripping_tower",
         stripping_inputs("0.2437", "5e-06", "1"), "INVALID_INPUT",
         stripping + "the air-to-water ratio is below the minimum: the removal cannot be reached."},
        {"stripping, a ratio equal to the minimum", "enveng_air_stripping_tower",
         R"({"Qw": "0.05 m^3/s", "Qa": "0.05 m^3/s", "H": 0.5, "Cin": "0.0002 kg/m^3",)"
         R"( "Cout": "0.0001 kg/m^3", "HTU": "1 m"})",
         "INVALID_INPUT",
         stripping + "the air-to-water ratio is below the minimum: the removal cannot be reached."},
        {"stripping, at the minimum rounding passes the check", "enveng_air_stripping_tower",
         stripping_inputs("0.24375", "5e-06", "1"), "INVALID_INPUT",
         stripping + "math domain error."},
    };
    for (const RefusedCase& c : cases) expect_refused(c);
}

// Results beyond the double range that no input check foresees end as internal errors, as
// documented: an exponent whose exp overflows, a solubility that underflows to 0 and has no
// reciprocal, a volatility constant of 0.
TEST(GasTransfer, ResultsBeyondTheDoubleRangeEndAsInternalErrors) {
    const harness::InternalErrorCase cases[] = {
        {"exp of about 6646", "enveng_henry_temperature_dependence",
         R"j({"Hcp": "1.3e-05 mol/(m^3*Pa)", "B": 1e6, "T": "100 K", "Tref": "298.15 K"})j",
         "internal error: Overflow\n"},
        {"Hcp(T) underflows", "enveng_henry_temperature_dependence",
         R"j({"Hcp": "1e-300 mol/(m^3*Pa)", "B": -1e5, "T": "100 K", "Tref": "298.15 K"})j",
         "internal error: ZeroDivision\n"},
        {"m_per_atm above 1.8e305", "enveng_henry_constant_conversion",
         R"({"H": 1e306, "form": "m_per_atm", "T": "298.15 K"})", "internal error: ZeroDivision\n"},
    };
    for (const harness::InternalErrorCase& c : cases) harness::expect_internal_error(c);
}

TEST(GasTransfer, ThroughOvCli) {
    const std::vector<std::string> lines = harness::ov_cli_solve({
        harness::request_line("enveng_henry_law_equilibrium",
                              R"({"p": "0.001 atm", "H": "0.0055 atm*m^3/mol"})"),
        harness::request_line("enveng_air_stripping_tower",
                              R"({"Qw": "0.05 m^3/s", "Qa": "1.5 m^3/s", "H": 0.2,)"
                              R"( "Cin": "200 ug/L", "Cout": "5 ug/L", "HTU": "1 m"})"),
    });
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(R"("outcome":"SOLVED","message":"","value":0.181818181818,)"
                            R"("unit":"mol/m^3","solved_for":"C","si":[["p",101.325],)"
                            R"(["H",557.2875]],"values":[["C",0.181818181818,"mol/m^3"]],)"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find(R"("values":[["R",6.0,""],["NTU",4.2138545266,""],)"
                            R"(["Z",4.2138545266,"m"],["air_to_water_min",4.875,""]])"),
              std::string::npos)
        << lines[1];
}

}  // namespace
