// The hypochlorous-acid fraction and the chlorine dose and feed: templates through ov-cli, the
// bounds of pH and of the temperature correlation, a given pKa that is not finite, and the
// refusals in the order of the checks.
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "harness/procedure_cases.h"
#include "solved_through_cli.h"

namespace {

using harness::DirectRefusal;
using harness::floats;
using harness::RefusedCase;
using harness::SolvedCase;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// (pH, pKa, T) as the dispatcher passes them, an absent input as None.
ov::PyValues hocl_args(double pH, std::optional<double> pKa, std::optional<double> T) {
    // Positional order is pH, pKa, T. A set optional becomes a Float and an empty one None, so a
    // case can leave out pKa or T.
    return {ov::new_float(pH), pKa ? ov::new_float(*pKa) : ov::new_none(),
            T ? ov::new_float(*T) : ov::new_none()};
}

TEST(FreeChlorine, TemplatesThroughOvCli) {
    // alpha_HOCl = 1/(1 + 10^(pH − pKa)): 10^(7 − 7.54) = 0.2884 and 1/1.2884 = 0.7762, and
    // alpha_OCl is the remainder to 1. When T is given, the pKa output is the value computed from
    // T. The dose is demand plus residual, 2.5 + 0.5 = 3 mg/L = 0.003 kg/m^3. feed = dose × Q =
    // 0.003 × 0.231481 = 0.000694443 kg/s, or 59.99988 kg/day. The product divides feed by purity:
    // 12.5 / 0.65 = 19.23 kg/day.
    const SolvedCase cases[] = {
        {"HOCl, worked example",
         "enveng_hypochlorous_acid_fraction",
         R"({"pH": 7, "pKa": 7.54})",
         {{"alpha_HOCl", 0.776154575342}, {"alpha_OCl", 0.223845424658}, {"pKa", 7.54}}},
        {"HOCl, pKa from 25 degC",
         "enveng_hypochlorous_acid_fraction",
         R"({"pH": 7, "T": "25 degC"})",
         {{"alpha_HOCl", 0.774809271901}, {"alpha_OCl", 0.225190728099}, {"pKa", 7.53664430404}}},
        {"HOCl, second template",
         "enveng_hypochlorous_acid_fraction",
         R"({"pH": 7.5, "T": "15 degC"})",
         {{"alpha_HOCl", 0.575877694447}, {"alpha_OCl", 0.424122305553}, {"pKa", 7.63283914368}}},
        {"chlorine, worked example",
         "enveng_chlorine_dose_feed",
         R"({"Q": "0.231481 m^3/s", "demand": "0.0025 kg/m^3", "residual": "0.0005 kg/m^3",
             "purity": 1})",
         {{"dose", 0.003},
          {"dose_mgL", 3.0},
          {"feed", 0.000694443},
          {"feed_kg_per_day", 59.9998752},
          {"product_kg_per_day", 59.9998752}}},
        {"chlorine, first template",
         "enveng_chlorine_dose_feed",
         R"({"Q": "20000 m^3/day", "demand": "2.5 mg/L", "residual": "0.5 mg/L", "purity": 1})",
         {{"dose", 0.003},
          {"dose_mgL", 3.0},
          {"feed", 0.000694444444444},
          {"feed_kg_per_day", 60.0},
          {"product_kg_per_day", 60.0}}},
        {"chlorine, second template",
         "enveng_chlorine_dose_feed",
         R"({"Q": "5000 m^3/day", "demand": "1.8 mg/L", "residual": "0.7 mg/L", "purity": 0.65})",
         {{"dose", 0.0025},
          {"dose_mgL", 2.5},
          {"feed", 0.000144675925926},
          {"feed_kg_per_day", 12.5},
          {"product_kg_per_day", 19.2307692308}}},
    };
    // These cases go only through the ov-cli path here, not through expect_solved.
    water_treatment_tests::expect_solved_through_cli(cases);
}

TEST(FreeChlorine, OtherUnitsGiveTheSameAnswer) {
    // 288.15 K is 15 degC, so both inputs must give the same pKa of 7.6328.
    harness::expect_same_answer("enveng_hypochlorous_acid_fraction",
                                R"({"pH": 7.5, "T": "15 degC"})",
                                R"({"pH": 7.5, "T": "288.15 K"})");
    // 5000 m^3/day / 86400 is 0.05787037 m^3/s. 0.0018 kg/m^3 is 1.8 mg/L and 0.0007 g/L is 0.7
    // mg/L.
    harness::expect_same_answer(
        "enveng_chlorine_dose_feed",
        R"({"Q": "5000 m^3/day", "demand": "1.8 mg/L", "residual": "0.7 mg/L", "purity": 0.65})",
        R"({"Q": "0.05787037037037037 m^3/s", "demand": "0.0018 kg/m^3",
            "residual": "0.0007 g/L", "purity": 0.65})");
}

TEST(FreeChlorine, Edges) {
    // 273.15 K and 308.15 K both solve while 273.14 K and 308.16 K are refused, so both ends of
    // the correlation range are inclusive; pH 0 and 14 likewise. At pH = pKa, 10^0 = 1 and both
    // fractions are 0.5. At pH 0, 10^−7.54 = 2.884e−8 is the OCl fraction. With purity 0.65 the
    // product is 60 / 0.65 = 92.31 kg/day. Demand may be zero: 0.0005 kg/m^3 × 20000 m^3/day = 10
    // kg/day.
    const SolvedCase cases[] = {
        {"0 degC",
         "enveng_hypochlorous_acid_fraction",
         R"({"pH": 7, "T": "273.15 K"})",
         {{"alpha_HOCl", 0.869868556859}, {"alpha_OCl", 0.130131443141}, {"pKa", 7.8250713866}}},
        {"308.15 K",
         "enveng_hypochlorous_acid_fraction",
         R"({"pH": 7, "T": "308.15 K"})",
         {{"alpha_HOCl", 0.743903700669}, {"alpha_OCl", 0.256096299331}, {"pKa", 7.46311341636}}},
        // 273.15 + 35.0 is the double nearest 308.15, so the converted 35 degC passes too.
        {"35 degC",
         "enveng_hypochlorous_acid_fraction",
         R"({"pH": 7, "T": "35 degC"})",
         {{"alpha_HOCl", 0.743903700669}, {"alpha_OCl", 0.256096299331}, {"pKa", 7.46311341636}}},
        {"pH equal to pKa",
         "enveng_hypochlorous_acid_fraction",
         R"({"pH": 7.54, "pKa": 7.54})",
         {{"alpha_HOCl", 0.5}, {"alpha_OCl", 0.5}, {"pKa", 7.54}}},
        {"pH 0",
         "enveng_hypochlorous_acid_fraction",
         R"({"pH": 0, "pKa": 7.54})",
         {{"alpha_HOCl", 0.99999997116}, {"alpha_OCl", 2.88403142479e-08}, {"pKa", 7.54}}},
        {"pH 14",
         "enveng_hypochlorous_acid_fraction",
         R"({"pH": 14, "pKa": 7.54})",
         {{"alpha_HOCl", 3.46736730226e-07}, {"alpha_OCl", 0.999999653263}, {"pKa", 7.54}}},
        {"a purity of 0.65",
         "enveng_chlorine_dose_feed",
         R"({"Q": "20000 m^3/day", "demand": "2.5 mg/L", "residual": "0.5 mg/L", "purity": 0.65})",
         {{"dose", 0.003},
          {"dose_mgL", 3.0},
          {"feed", 0.000694444444444},
          {"feed_kg_per_day", 60.0},
          {"product_kg_per_day", 92.3076923077}}},
        {"no demand, only a residual",
         "enveng_chlorine_dose_feed",
         R"({"Q": "20000 m^3/day", "demand": "0 mg/L", "residual": "0.5 mg/L", "purity": 1})",
         {{"dose", 0.0005},
          {"dose_mgL", 0.5},
          {"feed", 0.000115740740741},
          {"feed_kg_per_day", 10.0},
          {"product_kg_per_day", 10.0}}},
    };
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

TEST(FreeChlorine, RefusalsThroughSolve) {
    const std::string hocl = "Fraction of free chlorine as hypochlorous acid (pH): ";
    // The dose and feed checks run in this order: Q, then the signs of demand and residual, then
    // purity, then the positive dose. Q = 0 with purity 0 reports Q, and zero demand and residual
    // with purity 2 reports purity. Purity 1 solves and 65 is refused, so purity is a fraction up
    // to and including 1, not a per-cent figure.
    const std::string chlorine = "Chlorine dose and feed rate: ";
    const std::string either = "give either pKa or the temperature T (to compute pKa), not both.";
    const std::string correlation = "the pKa correlation holds between 0 and 35 degC.";
    const std::string pH_range = "pH must lie between 0 and 14.";
    const std::string finite = "every input must be a finite number.";
    const std::string purity =
        "the available chlorine fraction purity must be a fraction between 0 and 1.";
    // The hypochlorous-acid cases fix the order of its checks. A "1e999" pH gets the finite
    // message before its range, and pH 15 with neither pKa nor T gets the range message. An
    // infinite pKa given with T gets the either-or message. pH 14.01 with an infinite pKa gets the
    // range message. So the order is pH finite, pH range, either-or, then the given pKa's
    // finiteness.
    const RefusedCase cases[] = {
        {"just below 0 degC", "enveng_hypochlorous_acid_fraction", R"({"pH": 7, "T": "273.14 K"})",
         "INVALID_INPUT", hocl + correlation},
        {"just above 35 degC", "enveng_hypochlorous_acid_fraction", R"({"pH": 7, "T": "308.16 K"})",
         "INVALID_INPUT", hocl + correlation},
        {"pH below 0", "enveng_hypochlorous_acid_fraction", R"({"pH": -0.01, "pKa": 7.54})",
         "INVALID_INPUT", hocl + pH_range},
        {"pH above 14", "enveng_hypochlorous_acid_fraction", R"({"pH": 14.01, "pKa": 7.54})",
         "INVALID_INPUT", hocl + pH_range},
        {"both pKa and T", "enveng_hypochlorous_acid_fraction",
         R"({"pH": 7, "pKa": 7.54, "T": "25 degC"})", "INVALID_INPUT", hocl + either},
        {"neither pKa nor T", "enveng_hypochlorous_acid_fraction", R"({"pH": 7})", "INVALID_INPUT",
         hocl + either},
        {"pH range before the either-or test", "enveng_hypochlorous_acid_fraction", R"({"pH": 15})",
         "INVALID_INPUT", hocl + pH_range},
        {"an infinite pH before its range", "enveng_hypochlorous_acid_fraction",
         R"({"pH": "1e999", "pKa": 7.54})", "INVALID_INPUT", hocl + finite},
        // A given pKa that is not finite would yield NaN, or 0 and 1, fractions as an answer.
        {"an infinite pKa", "enveng_hypochlorous_acid_fraction", R"({"pH": 7, "pKa": "1e999"})",
         "INVALID_INPUT", hocl + finite},
        {"a pKa of minus infinity", "enveng_hypochlorous_acid_fraction",
         R"({"pH": 7, "pKa": "-1e999"})", "INVALID_INPUT", hocl + finite},
        {"a NaN pKa", "enveng_hypochlorous_acid_fraction", R"({"pH": 7, "pKa": "nan/1"})",
         "INVALID_INPUT", hocl + finite},
        {"the either-or test before the pKa's own", "enveng_hypochlorous_acid_fraction",
         R"({"pH": 7, "pKa": "1e999", "T": "25 degC"})", "INVALID_INPUT", hocl + either},
        {"the pH range before the pKa's test", "enveng_hypochlorous_acid_fraction",
         R"({"pH": 14.01, "pKa": "1e999"})", "INVALID_INPUT", hocl + pH_range},
        // 10.0 ** 407 leaves the float range: an Overflow, not an input error.
        {"pH - pKa above 308", "enveng_hypochlorous_acid_fraction", R"({"pH": 7, "pKa": -400})",
         "INTERNAL_ERROR", harness::kInternalError},
        {"Q = 0", "enveng_chlorine_dose_feed",
         R"({"Q": "0 m^3/s", "demand": "2.5 mg/L", "residual": "0.5 mg/L", "purity": 1})",
         "INVALID_INPUT", chlorine + "the flow Q must be a positive number."},
        {"Q before purity", "enveng_chlorine_dose_feed",
         R"({"Q": "0 m^3/s", "demand": "2.5 mg/L", "residual": "0.5 mg/L", "purity": 0})",
         "INVALID_INPUT", chlorine + "the flow Q must be a positive number."},
        {"negative demand", "enveng_chlorine_dose_feed",
         R"({"Q": "1 m^3/s", "demand": "-2.5 mg/L", "residual": "0.5 mg/L", "purity": 1})",
         "INVALID_INPUT", chlorine + "the demand and the residual must be zero or positive."},
        {"negative residual", "enveng_chlorine_dose_feed",
         R"({"Q": "1 m^3/s", "demand": "2.5 mg/L", "residual": "-0.5 mg/L", "purity": 1})",
         "INVALID_INPUT", chlorine + "the demand and the residual must be zero or positive."},
        {"purity 0", "enveng_chlorine_dose_feed",
         R"({"Q": "1 m^3/s", "demand": "2.5 mg/L", "residual": "0.5 mg/L", "purity": 0})",
         "INVALID_INPUT", chlorine + purity},
        {"purity as a per-cent number", "enveng_chlorine_dose_feed",
         R"({"Q": "1 m^3/s", "demand": "2.5 mg/L", "residual": "0.5 mg/L", "purity": 65})",
         "INVALID_INPUT", chlorine + purity},
        {"NaN purity", "enveng_chlorine_dose_feed",
         R"({"Q": "1 m^3/s", "demand": "2.5 mg/L", "residual": "0.5 mg/L", "purity": "nan/1"})",
         "INVALID_INPUT", chlorine + finite},
        {"purity before the dose", "enveng_chlorine_dose_feed",
         R"({"Q": "1 m^3/s", "demand": "0 mg/L", "residual": "0 mg/L", "purity": 2})",
         "INVALID_INPUT", chlorine + purity},
        {"no demand and no residual", "enveng_chlorine_dose_feed",
         R"({"Q": "1 m^3/s", "demand": "0 mg/L", "residual": "0 mg/L", "purity": 1})",
         "INVALID_INPUT", chlorine + "demand plus residual must be positive."},
    };
    // Each case is checked on its own, so every out-of-order message shows up separately.
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

TEST(FreeChlorine, ChecksCalledDirectly) {
    // Called directly, the arguments skip unit parsing. A NaN T gets the correlation-range
    // message, not the finite one, because NaN fails the range comparison. A NaN or infinite pKa
    // gets the finite message. A NaN residual fails the zero-or-positive test. An infinite Q is
    // refused by the flow's positive-number check, not by a finiteness one.
    const DirectRefusal cases[] = {
        {"NaN pH", "enveng_hypochlorous_acid_fraction", hocl_args(kNaN, 7.54, std::nullopt),
         "every input must be a finite number"},
        {"NaN pKa", "enveng_hypochlorous_acid_fraction", hocl_args(7.0, kNaN, std::nullopt),
         "every input must be a finite number"},
        {"infinite pKa", "enveng_hypochlorous_acid_fraction", hocl_args(7.0, kInf, std::nullopt),
         "every input must be a finite number"},
        {"NaN T fails the range", "enveng_hypochlorous_acid_fraction",
         hocl_args(7.0, std::nullopt, kNaN), "the pKa correlation holds between 0 and 35 degC"},
        {"NaN residual", "enveng_chlorine_dose_feed", floats({1.0, 0.0025, kNaN, 1.0}),
         "the demand and the residual must be zero or positive"},
        {"infinite Q", "enveng_chlorine_dose_feed", floats({kInf, 0.0025, 0.0005, 1.0}),
         "the flow Q must be a positive number"},
    };
    for (const DirectRefusal& c : cases) harness::expect_direct_refusal(c);
}

}  // namespace
