// Every wastewater template through solve with the built-in pack and through ov-cli, and the
// worked examples stated in other units of the same kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/answer.h"
#include "harness/procedure_cases.h"
#include "template_cases.h"

namespace {

using harness::expect_same_answer;

TEST(WastewaterTemplates, EveryTemplateSolves) {
    for (const harness::SolvedCase& c : wastewater_tests::template_cases()) {
        harness::expect_solved(c);
    }
}

// ov-cli writes, line for line, the answer that solve gives in process.
TEST(WastewaterTemplates, OvCliAnswersEveryTemplate) {
    const std::vector<harness::SolvedCase>& cases = wastewater_tests::template_cases();
    std::vector<std::string> lines;
    for (const harness::SolvedCase& c : cases)
        lines.push_back(harness::request_line(c.key, c.inputs));
    const std::vector<std::string> answers = harness::ov_cli_solve(lines);
    ASSERT_EQ(answers.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(answers[i].rfind(R"({"outcome":"SOLVED","message":"",)", 0), 0u) << answers[i];
        EXPECT_EQ(answers[i],
                  ov::answer_to_json(harness::solve_json(cases[i].key, cases[i].inputs)));
    }
}

TEST(WastewaterTemplates, OtherUnitsGiveTheSameValues) {
    expect_same_answer(
        "enveng_activated_sludge_cstr_design",
        R"({"Y": 0.5, "k": "5 1/day", "Ks": "60 mg/L", "kd": "0.06 1/day", "SRT": "10 day", "HRT": "6 h", "S0": "250 mg/L"})",
        R"({"Y": 0.5, "k": "0.208333333333333333 1/h", "Ks": "0.06 kg/m^3", "kd": "6.94444444444444444e-7 1/s", "SRT": "240 h", "HRT": "360 min", "S0": "250 g/m^3"})");
    expect_same_answer(
        "enveng_minimum_srt",
        R"({"Y": 0.5, "k": "5 1/day", "Ks": "60 mg/L", "kd": "0.06 1/day", "S0": "250 mg/L"})",
        R"({"Y": 0.5, "k": "5.78703703703703704e-5 1/s", "Ks": "60 g/m^3", "kd": "0.0025 1/h", "S0": "0.25 g/L"})");
    expect_same_answer(
        "enveng_monod_growth_rate",
        R"({"mu_max": "5 1/day", "Ks": "40 mg/L", "S": "100 mg/L", "kd": "0.1 1/day"})",
        R"({"mu_max": "0.208333333333333333 1/h", "Ks": "0.04 kg/m^3", "S": "0.1 g/L", "kd": "1.15740740740740741e-6 1/s"})");
    expect_same_answer(
        "enveng_solids_retention_time",
        R"({"V": "3000 m^3", "X": "2500 mg/L", "Qw": "100 m^3/day", "Xw": "10000 mg/L", "Qe": "9900 m^3/day", "Xe": "15 mg/L"})",
        R"({"V": "3000000 L", "X": "2.5 kg/m^3", "Qw": "100000 L/day", "Xw": "10 g/L", "Qe": "412.5 m^3/h", "Xe": "15 g/m^3"})");
    expect_same_answer(
        "enveng_food_to_microorganism_ratio",
        R"({"Q": "10000 m^3/day", "S0": "200 mg/L", "V": "3000 m^3", "X": "2500 mg/L"})",
        R"({"Q": "416.666666666666667 m^3/h", "S0": "0.2 kg/m^3", "V": "3e6 L", "X": "2.5 g/L"})");
    expect_same_answer("enveng_hrt_organic_loading",
                       R"({"Q": "2500 m^3/day", "S0": "350 mg/L", "V": "800 m^3"})",
                       R"({"Q": "2.5e6 L/day", "S0": "0.35 kg/m^3", "V": "800000 L"})");
    expect_same_answer("enveng_return_sludge_ratio",
                       R"({"X": "3000 mg/L", "Xr": "10000 mg/L", "Q": "10000 m^3/day"})",
                       R"({"X": "3 g/L", "Xr": "10 kg/m^3", "Q": "1e7 L/day"})");
    expect_same_answer(
        "enveng_sludge_production",
        R"({"Y": 0.5, "kd": "0.06 1/day", "SRT": "10 day", "Q": "10000 m^3/day", "S0": "250 mg/L", "S": "5 mg/L"})",
        R"({"Y": 0.5, "kd": "0.0025 1/h", "SRT": "864000 s", "Q": "1e7 L/day", "S0": "0.25 kg/m^3", "S": "5 g/m^3"})");
    expect_same_answer("enveng_sludge_volume_index", R"({"V30": 300, "MLSS": "2500 mg/L"})",
                       R"({"V30": 300, "MLSS": "2.5 g/L"})");
    expect_same_answer("enveng_sludge_volume", R"({"Ms": "1000 kg/day", "Ps": 0.04, "Ssl": 1.02})",
                       R"({"Ms": "1 t/day", "Ps": 0.04, "Ssl": 1.02})");
    expect_same_answer("enveng_sludge_thickening",
                       R"({"V1": "100 m^3/day", "P1": 0.01, "P2": 0.05})",
                       R"({"V1": "100000 L/day", "P1": 0.01, "P2": 0.05})");
    expect_same_answer(
        "enveng_aeration_oxygen_requirement",
        R"({"Q": "10000 m^3/day", "S0": "250 mg/L", "S": "5 mg/L", "f": 0.68, "Px": "800 kg/day"})",
        R"({"Q": "1e7 L/day", "S0": "0.25 kg/m^3", "S": "5 g/m^3", "f": 0.68, "Px": "0.8 t/day"})");
    expect_same_answer(
        "enveng_aeration_do_curve",
        R"({"Cs": "9.1 mg/L", "C0": "1 mg/L", "KLa": "10 1/h", "t": "10 min"})",
        R"({"Cs": "0.0091 kg/m^3", "C0": "1 g/m^3", "KLa": "240 1/day", "t": "600 s"})");
    expect_same_answer(
        "enveng_field_oxygen_transfer",
        R"({"SOTR": "250 kg/h", "alpha": 0.5, "beta": 0.98, "theta": 1.024, "CsT": "10.08 mg/L", "Cs20": "9.09 mg/L", "CL": "1.5 mg/L", "T": "12 degC", "Fp": 0.9})",
        R"({"SOTR": "6000 kg/day", "alpha": 0.5, "beta": 0.98, "theta": 1.024, "CsT": "10.08 g/m^3", "Cs20": "0.00909 kg/m^3", "CL": "1.5 g/m^3", "T": "285.15 K", "Fp": 0.9})");
    expect_same_answer(
        "enveng_kla_two_point",
        R"({"Cs": "9.1 mg/L", "C1": "2 mg/L", "C2": "6 mg/L", "t1": "2 min", "t2": "10 min"})",
        R"({"Cs": "0.0091 kg/m^3", "C1": "2 g/m^3", "C2": "0.006 g/L", "t1": "120 s", "t2": "600 s"})");
    expect_same_answer(
        "enveng_kla_regression",
        R"({"t": "[2, 4, 6, 8, 10, 12]", "C": "[2.5, 4.1, 5.4, 6.3, 7, 7.6]", "Cs": "9.1 mg/L"})",
        R"({"t": "[2, 4, 6, 8, 10, 12]", "C": "[2.5, 4.1, 5.4, 6.3, 7, 7.6]", "Cs": "0.0091 kg/m^3"})");
    expect_same_answer("enveng_nrc_trickling_filter",
                       R"({"W": "800 kg/day", "V": "1000 m^3", "R": 2})",
                       R"({"W": "0.8 t/day", "V": "1000000 L", "R": 2})");
    expect_same_answer(
        "enveng_anaerobic_methane_yield",
        R"({"COD": "5000 kg/day", "Px": "300 kg/day", "T": "308.15 K", "P": "101.325 kPa"})",
        R"({"COD": "5 t/day", "Px": "12.5 kg/h", "T": "35 degC", "P": "1 atm"})");
}

}  // namespace
