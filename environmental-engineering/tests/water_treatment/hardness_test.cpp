// Water hardness as CaCO3: both templates, the class limits (decided on the unrounded total), the
// class text carried through the answer and its JSON although the output is declared a number,
// and the refusals.
#include <gtest/gtest.h>

#include <limits>

#include "harness/procedure_cases.h"
#include "water_treatment/solved_through_cli.h"

namespace {

using harness::DirectRefusal;
using harness::floats;
using harness::RefusedCase;
using harness::SolvedCase;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

const SolvedCase kTemplates[] = {
    {"worked example",
     "enveng_water_hardness",
     R"({"Ca": "0.06 kg/m^3", "Mg": "0.015 kg/m^3"})",
     {{"total_hardness", 211.607492876},
      {"calcium_hardness", 149.838165577},
      {"magnesium_hardness", 61.7693272989},
      {"classification", "very hard"}}},
    {"first template",
     "enveng_water_hardness",
     R"({"Ca": "60 mg/L", "Mg": "15 mg/L"})",
     {{"total_hardness", 211.607492876},
      {"calcium_hardness", 149.838165577},
      {"magnesium_hardness", 61.7693272989},
      {"classification", "very hard"}}},
    {"second template",
     "enveng_water_hardness",
     R"({"Ca": "12 mg/L", "Mg": "4 mg/L"})",
     {{"total_hardness", 46.4394537285},
      {"calcium_hardness", 29.9676331154},
      {"magnesium_hardness", 16.471820613},
      {"classification", "soft"}}},
};

TEST(Hardness, BothTemplates) {
    for (const SolvedCase& c : kTemplates) harness::expect_solved(c);
}

// The class is a text under an output declared with the kind number: the answer JSON carries it
// as a JSON string.
TEST(Hardness, TemplatesThroughOvCliWithTheClassAsText) {
    water_treatment_tests::expect_solved_through_cli(kTemplates);
    const std::vector<std::string> replies = harness::ov_cli_solve(
        {harness::request_line("enveng_water_hardness", R"({"Ca": "12 mg/L", "Mg": "4 mg/L"})")});
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_NE(replies[0].find(R"(,["classification","soft",""]])"), std::string::npos)
        << replies[0];
}

TEST(Hardness, OtherUnitsGiveTheSameAnswer) {
    harness::expect_same_answer("enveng_water_hardness", R"({"Ca": "60 mg/L", "Mg": "15 mg/L"})",
                                R"({"Ca": "0.06 g/L", "Mg": "15 g/m^3"})");
}

// Each limit belongs to the harder class. Just below a limit the total prints as the limit
// itself (12 digits) but the class is still the softer one.
TEST(Hardness, ClassLimits) {
    const SolvedCase cases[] = {
        {"no calcium, no magnesium",
         "enveng_water_hardness",
         R"({"Ca": "0 mg/L", "Mg": "0 mg/L"})",
         {{"total_hardness", 0.0},
          {"calcium_hardness", 0.0},
          {"magnesium_hardness", 0.0},
          {"classification", "soft"}}},
        {"just below 60",
         "enveng_water_hardness",
         R"({"Ca": "0.024025921474238716 kg/m^3", "Mg": "0 kg/m^3"})",
         {{"total_hardness", 60.0},
          {"calcium_hardness", 60.0},
          {"magnesium_hardness", 0.0},
          {"classification", "soft"}}},
        {"exactly 60",
         "enveng_water_hardness",
         R"({"Ca": "0.02402592147423889 kg/m^3", "Mg": "0 kg/m^3"})",
         {{"total_hardness", 60.0},
          {"calcium_hardness", 60.0},
          {"magnesium_hardness", 0.0},
          {"classification", "moderately hard"}}},
        {"just below 120",
         "enveng_water_hardness",
         R"({"Ca": "0.04805184294847743 kg/m^3", "Mg": "0 kg/m^3"})",
         {{"total_hardness", 120.0},
          {"calcium_hardness", 120.0},
          {"magnesium_hardness", 0.0},
          {"classification", "moderately hard"}}},
        {"exactly 120",
         "enveng_water_hardness",
         R"({"Ca": "0.04805184294847778 kg/m^3", "Mg": "0 kg/m^3"})",
         {{"total_hardness", 120.0},
          {"calcium_hardness", 120.0},
          {"magnesium_hardness", 0.0},
          {"classification", "hard"}}},
        {"just below 180",
         "enveng_water_hardness",
         R"({"Ca": "0.07207776442271598 kg/m^3", "Mg": "0 kg/m^3"})",
         {{"total_hardness", 180.0},
          {"calcium_hardness", 180.0},
          {"magnesium_hardness", 0.0},
          {"classification", "hard"}}},
        {"exactly 180",
         "enveng_water_hardness",
         R"({"Ca": "0.07207776442271667 kg/m^3", "Mg": "0 kg/m^3"})",
         {{"total_hardness", 180.0},
          {"calcium_hardness", 180.0},
          {"magnesium_hardness", 0.0},
          {"classification", "very hard"}}},
    };
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

TEST(Hardness, Refusals) {
    const char* message = "Ca and Mg must be zero or positive";
    const RefusedCase through_solve[] = {
        {"negative calcium", "enveng_water_hardness", R"({"Ca": "-0.001 kg/m^3", "Mg": "15 mg/L"})",
         "INVALID_INPUT", "Water hardness as CaCO3: Ca and Mg must be zero or positive."},
        {"negative magnesium", "enveng_water_hardness", R"({"Ca": "60 mg/L", "Mg": "-1 mg/L"})",
         "INVALID_INPUT", "Water hardness as CaCO3: Ca and Mg must be zero or positive."},
    };
    for (const RefusedCase& c : through_solve) harness::expect_refused(c);
    const DirectRefusal direct[] = {
        {"infinite magnesium", "enveng_water_hardness", floats({0.06, kInf}), message},
        {"NaN calcium", "enveng_water_hardness", floats({kNaN, 0.015}), message},
    };
    for (const DirectRefusal& c : direct) harness::expect_direct_refusal(c);
}

}  // namespace
