// The activated-sludge kinetics and operating figures through solve: the edges of each allowed
// range, the optional decay coefficient of the Monod rate, and the refusals in check order.
#include <gtest/gtest.h>

#include <string>

#include "harness/procedure_cases.h"

namespace {

using harness::RefusedCase;
using harness::SolvedCase;

// Titles of each procedure's messages; every refusal is its title followed by the broken rule, so
// the expected text is built by concatenation.
const std::string kDesign =
    "Activated sludge (complete mix) effluent substrate and biomass (Lawrence-McCarty): ";
const std::string kMinimumSrt = "Minimum (washout) solids retention time: ";
const std::string kMonod = "Monod specific growth rate: ";
const std::string kSrt = "Solids retention time (mean cell residence time): ";
const std::string kReturn = "Return activated sludge ratio: ";

// SRT equal to HRT, 864000 s or 10 days each, is accepted, while one more second of HRT is refused
// below. With kd 0.06 the observed yield is 0.5 / (1 + 0.06 × 10) = 0.3125, and S = 60 × 1.6 / (10
// × 2.44 − 1) = 4.1026 mg/L. With kd 0 the observed yield stays 0.5.
TEST(ActivatedSludge, EdgesOfTheAllowedRanges) {
    // No-decay case: S = 60 / (10 × 2.5 − 1) = 2.5 mg/L and X = 0.5 × 247.5 × 10 day / 0.25 day =
    // 4950 mg/L. The minimum SRT without decay is 1 / (2.5 × 250 / 310) = 0.496 day, or 42854.4 s.
    // A yield of 1.5, which the design procedure refuses, is accepted there.
    const SolvedCase cases[] = {
        {"SRT equal to HRT passes",
         "enveng_activated_sludge_cstr_design",
         R"({"Y": 0.5, "k": "5 1/day", "Ks": "60 mg/L", "kd": "0.06 1/day", "SRT": "864000 s",)"
         R"( "HRT": "864000 s", "S0": "250 mg/L"})",
         {{"S", 0.00410256410256},
          {"S_mgL", 4.10256410256},
          {"X", 0.0768429487179},
          {"X_mgL", 76.8429487179},
          {"Y_obs", 0.3125}}},
        {"no decay: Y_obs equals Y",
         "enveng_activated_sludge_cstr_design",
         R"({"Y": 0.5, "k": "5 1/day", "Ks": "60 mg/L", "kd": "0 1/day", "SRT": "10 day",)"
         R"( "HRT": "6 h", "S0": "250 mg/L"})",
         {{"S", 0.0025}, {"S_mgL", 2.5}, {"X", 4.95}, {"X_mgL", 4950.0}, {"Y_obs", 0.5}}},
        {"minimum SRT without decay",
         "enveng_minimum_srt",
         R"({"Y": 0.5, "k": "5 1/day", "Ks": "60 mg/L", "kd": "0 1/day", "S0": "250 mg/L"})",
         {{"SRT_min", 42854.4}, {"SRT_min_days", 0.496}}},
        {"minimum SRT sets no bound on the yield",
         "enveng_minimum_srt",
         R"({"Y": 1.5, "k": "5 1/day", "Ks": "60 mg/L", "kd": "0.06 1/day", "S0": "250 mg/L"})",
         {{"SRT_min", 14427.9250162}, {"SRT_min_days", 0.166989872872}}},
        {"Monod with kd 0: four outputs, net equal to gross",
         "enveng_monod_growth_rate",
         R"({"mu_max": "3 1/day", "Ks": "60 mg/L", "S": "10 mg/L", "kd": "0 1/day"})",
         {{"mu", 4.96031746032e-06},
          {"mu_per_day", 0.428571428571},
          {"mu_net", 4.96031746032e-06},
          {"mu_net_per_day", 0.428571428571}}},
        {"Monod net rate may be negative",
         "enveng_monod_growth_rate",
         R"({"mu_max": "3 1/day", "Ks": "60 mg/L", "S": "10 mg/L", "kd": "1 1/day"})",
         {{"mu", 4.96031746032e-06},
          {"mu_per_day", 0.428571428571},
          {"mu_net", -6.61375661376e-06},
          {"mu_net_per_day", -0.571428571429}}},
        {"SRT: all solids leave with the waste sludge",
         "enveng_solids_retention_time",
         R"({"V": "3000 m^3", "X": "2500 mg/L", "Qw": "100 m^3/day", "Xw": "10000 mg/L",)"
         R"( "Qe": "0 m^3/day", "Xe": "0 mg/L"})",
         {{"SRT", 648000.0}, {"SRT_days", 7.5}}},
        {"return sludge barely thicker: large, finite R",
         "enveng_return_sludge_ratio",
         R"({"X": "3 kg/m^3", "Xr": "3.003 kg/m^3", "Q": "10000 m^3/day"})",
         {{"R", 1000.0}, {"Qr", 115.740740741}}},
    };
    // Monod: 3 × 10 / 70 = 0.4286 per day, and the net rate subtracts kd, so kd 1 gives −0.5714.
    // The all-solids SRT is 3000 × 2500 / (100 × 10000) = 7.5 days. R = 3 / 0.003 = 1000, and Qr =
    // 1000 × 10000 m^3/day = 115.74 m^3/s.
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

// Pairs of cases fix the order: positives before kd, and the yield before the SRT–HRT comparison
// and washout. SRT (Y k − kd) of exactly 1 is refused, 1 s × (0.5 × 4 − 1)/s = 1, because it must
// exceed 1.
TEST(ActivatedSludge, RefusalsInCheckOrder) {
    // At SRT 0.5 day the product is 0.5 × (2.5 − 0.06) = 1.22, past the limit. Yet S = 60 × 1.03 /
    // 0.22 ≈ 281 mg/L, above S0 = 250, so the separate washout refusal on S applies.
    const RefusedCase cases[] = {
        {"positive inputs before kd", "enveng_activated_sludge_cstr_design",
         R"({"Y": 0.5, "k": "5 1/day", "Ks": "60 mg/L", "kd": "-0.06 1/day", "SRT": "10 day",)"
         R"( "HRT": "6 h", "S0": "0 mg/L"})",
         "INVALID_INPUT", kDesign + "Y, k, Ks, SRT, HRT and S0 must be a positive number."},
        {"negative kd", "enveng_activated_sludge_cstr_design",
         R"({"Y": 0.5, "k": "5 1/day", "Ks": "60 mg/L", "kd": "-0.06 1/day", "SRT": "10 day",)"
         R"( "HRT": "6 h", "S0": "250 mg/L"})",
         "INVALID_INPUT", kDesign + "kd must be zero or positive."},
        {"a yield of 1, before SRT and washout", "enveng_activated_sludge_cstr_design",
         R"({"Y": 1, "k": "5 1/day", "Ks": "60 mg/L", "kd": "0.06 1/day", "SRT": "1 h",)"
         R"( "HRT": "6 h", "S0": "250 mg/L"})",
         "INVALID_INPUT", kDesign + "the yield Y must be below 1."},
        {"HRT one second longer than SRT", "enveng_activated_sludge_cstr_design",
         R"({"Y": 0.5, "k": "5 1/day", "Ks": "60 mg/L", "kd": "0.06 1/day", "SRT": "864000 s",)"
         R"( "HRT": "864001 s", "S0": "250 mg/L"})",
         "INVALID_INPUT",
         kDesign +
             "the SRT cannot be shorter than the HRT in a system with sludge recycle or wasting."},
        {"SRT (Y k - kd) exactly 1", "enveng_activated_sludge_cstr_design",
         R"({"Y": 0.5, "k": "4 1/s", "Ks": "1 kg/m^3", "kd": "1 1/s", "SRT": "1 s", "HRT": "1 s",)"
         R"( "S0": "1 kg/m^3"})",
         "INVALID_INPUT",
         kDesign + "the SRT is below the washout limit (SRT (Y k - kd) must exceed 1)."},
        {"kd above Y k", "enveng_activated_sludge_cstr_design",
         R"({"Y": 0.5, "k": "5 1/day", "Ks": "60 mg/L", "kd": "2.5 1/day", "SRT": "10 day",)"
         R"( "HRT": "6 h", "S0": "250 mg/L"})",
         "INVALID_INPUT",
         kDesign + "the SRT is below the washout limit (SRT (Y k - kd) must exceed 1)."},
        {"past the washout limit, yet S above S0", "enveng_activated_sludge_cstr_design",
         R"({"Y": 0.5, "k": "5 1/day", "Ks": "60 mg/L", "kd": "0.06 1/day", "SRT": "43200 s",)"
         R"( "HRT": "6 h", "S0": "250 mg/L"})",
         "INVALID_INPUT", kDesign + "the effluent substrate would exceed the influent: washout."},
        {"minimum SRT, positive inputs before kd", "enveng_minimum_srt",
         R"({"Y": 0, "k": "5 1/day", "Ks": "60 mg/L", "kd": "-1 1/day", "S0": "250 mg/L"})",
         "INVALID_INPUT", kMinimumSrt + "Y, k, Ks and S0 must be a positive number."},
        {"minimum SRT, negative kd", "enveng_minimum_srt",
         R"({"Y": 0.5, "k": "5 1/day", "Ks": "60 mg/L", "kd": "-1 1/day", "S0": "250 mg/L"})",
         "INVALID_INPUT", kMinimumSrt + "kd must be zero or positive."},
        {"growth exactly equal to decay", "enveng_minimum_srt",
         R"({"Y": 0.5, "k": "4 1/s", "Ks": "1 kg/m^3", "kd": "1 1/s", "S0": "1 kg/m^3"})",
         "INVALID_INPUT",
         kMinimumSrt + "the organisms cannot grow on this substrate (Y k S0/(Ks + S0) <= kd)."},
        {"Monod, zero substrate before a negative kd", "enveng_monod_growth_rate",
         R"({"mu_max": "3 1/day", "Ks": "60 mg/L", "S": "0 mg/L", "kd": "-1 1/day"})",
         "INVALID_INPUT", kMonod + "mu_max, Ks and S must be a positive number."},
        {"Monod, negative kd", "enveng_monod_growth_rate",
         R"({"mu_max": "3 1/day", "Ks": "60 mg/L", "S": "10 mg/L", "kd": "-1 1/day"})",
         "INVALID_INPUT", kMonod + "the decay coefficient kd must be zero or positive."},
        {"SRT, both groups bad: the first", "enveng_solids_retention_time",
         R"({"V": "3000 m^3", "X": "2500 mg/L", "Qw": "0 m^3/day", "Xw": "10000 mg/L",)"
         R"( "Qe": "-1 m^3/day", "Xe": "15 mg/L"})",
         "INVALID_INPUT", kSrt + "V, X, Qw and Xw must be a positive number."},
        {"SRT, negative effluent flow", "enveng_solids_retention_time",
         R"({"V": "3000 m^3", "X": "2500 mg/L", "Qw": "100 m^3/day", "Xw": "10000 mg/L",)"
         R"( "Qe": "-1 m^3/day", "Xe": "15 mg/L"})",
         "INVALID_INPUT", kSrt + "Qe and Xe must be zero or positive."},
        {"F/M, zero flow", "enveng_food_to_microorganism_ratio",
         R"({"Q": "0 m^3/day", "S0": "200 mg/L", "V": "3000 m^3", "X": "2500 mg/L"})",
         "INVALID_INPUT",
         "Food-to-microorganism ratio (F/M): Q, S0, V and X must be a positive number."},
        {"HRT, zero volume", "enveng_hrt_organic_loading",
         R"({"Q": "10000 m^3/day", "S0": "200 mg/L", "V": "0 m^3"})", "INVALID_INPUT",
         "Hydraulic retention time and volumetric organic loading: Q, S0 and V must be a "
         "positive number."},
        {"return ratio, zero X before the comparison", "enveng_return_sludge_ratio",
         R"({"X": "0 mg/L", "Xr": "0 mg/L", "Q": "10000 m^3/day"})", "INVALID_INPUT",
         kReturn + "X, Xr and Q must be a positive number."},
        {"return ratio, X equal to Xr", "enveng_return_sludge_ratio",
         R"({"X": "3000 mg/L", "Xr": "3000 mg/L", "Q": "10000 m^3/day"})", "INVALID_INPUT",
         kReturn + "the return sludge must be more concentrated than the mixed liquor."},
        {"return ratio, X above Xr", "enveng_return_sludge_ratio",
         R"({"X": "3001 mg/L", "Xr": "3000 mg/L", "Q": "10000 m^3/day"})", "INVALID_INPUT",
         kReturn + "the return sludge must be more concentrated than the mixed liquor."},
    };
    // Minimum SRT refuses growth equal to decay: 0.5 × 4 × 1 / (1 + 1) = 1 = kd. The return ratio
    // refuses X equal to or above Xr, since R = X / (Xr − X). When both are zero, the
    // positive-number check refuses first.
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

}  // namespace
