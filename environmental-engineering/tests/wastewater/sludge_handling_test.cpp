// Sludge production, settleability, wet sludge volume and thickening through solve: the edges of
// each allowed range and the refusals in check order.
#include <gtest/gtest.h>

#include <string>

#include "harness/procedure_cases.h"

namespace {

using harness::RefusedCase;
using harness::SolvedCase;

// Each refusal row below expects one of these prefixes followed by the reason.
const std::string kProduction = "Waste biomass production (observed yield): ";
const std::string kSvi = "Sludge volume index (SVI): ";
const std::string kVolume = "Volume of wet sludge from dry solids: ";
const std::string kThickening = "Sludge volume after thickening or dewatering: ";

// With kd 0 the observed yield equals Y, so Px = 0.5 · 10000 m^3/day · 0.25 kg/m^3 = 1250 kg/day =
// 0.0144676 kg/s.
TEST(SludgeHandling, EdgesOfTheAllowedRanges) {
    // SVI is V30 in mL/L per g/L of MLSS: 1000 / 2.5 = 400 mL/g, and here the return-solids
    // estimate equals the MLSS. Wet volume is Ms / (1000 Ssl Ps) = 1000 / 1000 = 1 m^3/day.
    // Thickening gives V2 = V1 P1 / P2 = 100 · 0.01 / 1 = 1 m^3/day, with reduction 1 - P1/P2 =
    // 0.99.
    const SolvedCase cases[] = {
        {"no decay and no effluent substrate: Px = Y Q S0",
         "enveng_sludge_production",
         R"({"Y": 0.5, "kd": "0 1/day", "SRT": "10 day", "Q": "10000 m^3/day",)"
         R"( "S0": "250 mg/L", "S": "0 mg/L"})",
         {{"Y_obs", 0.5}, {"Px", 0.0144675925926}, {"Px_kg_per_day", 1250.0}}},
        {"settled volume of exactly 1000 mL/L",
         "enveng_sludge_volume_index",
         R"({"V30": 1000, "MLSS": "2500 mg/L"})",
         {{"SVI", 400.0}, {"Xr_estimate", 2.5}, {"Xr_estimate_mgL", 2500.0}}},
        {"dry solids: Ps of exactly 1",
         "enveng_sludge_volume",
         R"({"Ms": "1000 kg/day", "Ps": 1, "Ssl": 1.0})",
         {{"V", 1.15740740741e-05}, {"V_m3_per_day", 1.0}}},
        {"thickened to dry solids: P2 of exactly 1",
         "enveng_sludge_thickening",
         R"({"V1": "100 m^3/day", "P1": 0.01, "P2": 1})",
         {{"V2", 1.15740740741e-05}, {"reduction", 0.99}}},
    };
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

// Fractions must lie in (0, 1]: Ps of 0 and of 4 are refused, while Ps and P2 of exactly 1 pass in
// the table above. A V30 of 1000.5 is refused while 1000 passes, so the settled-volume bound
// includes 1000.
TEST(SludgeHandling, RefusalsInCheckOrder) {
    // Rows with two faults show the check order, e.g. Y of 0 beats a negative kd and zero MLSS
    // beats the 1000 mL/L bound. Equal P1 and P2 are refused like P1 above P2, so thickening must
    // strictly raise the solids fraction.
    const RefusedCase cases[] = {
        {"positive inputs before kd", "enveng_sludge_production",
         R"({"Y": 0, "kd": "-0.06 1/day", "SRT": "10 day", "Q": "10000 m^3/day",)"
         R"( "S0": "250 mg/L", "S": "5 mg/L"})",
         "INVALID_INPUT", kProduction + "Y, SRT, Q and S0 must be a positive number."},
        {"negative kd before S above S0", "enveng_sludge_production",
         R"({"Y": 0.5, "kd": "-0.06 1/day", "SRT": "10 day", "Q": "10000 m^3/day",)"
         R"( "S0": "250 mg/L", "S": "300 mg/L"})",
         "INVALID_INPUT", kProduction + "kd and S must be zero or positive."},
        {"S equal to S0", "enveng_sludge_production",
         R"({"Y": 0.5, "kd": "0.06 1/day", "SRT": "10 day", "Q": "10000 m^3/day",)"
         R"( "S0": "250 mg/L", "S": "250 mg/L"})",
         "INVALID_INPUT", kProduction + "the effluent substrate must be below the influent."},
        {"settled volume of 0", "enveng_sludge_volume_index", R"({"V30": 0, "MLSS": "2500 mg/L"})",
         "INVALID_INPUT", kSvi + "V30 and MLSS must be a positive number."},
        {"zero MLSS before the 1000 mL/L bound", "enveng_sludge_volume_index",
         R"({"V30": 1500, "MLSS": "0 mg/L"})", "INVALID_INPUT",
         kSvi + "V30 and MLSS must be a positive number."},
        {"settled volume just above 1000 mL/L", "enveng_sludge_volume_index",
         R"({"V30": 1000.5, "MLSS": "2500 mg/L"})", "INVALID_INPUT",
         kSvi + "the settled volume cannot exceed 1000 mL/L."},
        {"zero specific gravity before the fraction", "enveng_sludge_volume",
         R"({"Ms": "1000 kg/day", "Ps": 4, "Ssl": 0})", "INVALID_INPUT",
         kVolume + "Ms and Ssl must be a positive number."},
        {"Ps of 0", "enveng_sludge_volume", R"({"Ms": "1000 kg/day", "Ps": 0, "Ssl": 1.02})",
         "INVALID_INPUT", kVolume + "the solids fraction Ps must be a fraction between 0 and 1."},
        {"Ps as a percentage", "enveng_sludge_volume",
         R"({"Ms": "1000 kg/day", "Ps": 4, "Ssl": 1.02})", "INVALID_INPUT",
         kVolume + "the solids fraction Ps must be a fraction between 0 and 1."},
        {"zero V1 first", "enveng_sludge_thickening", R"({"V1": "0 m^3/day", "P1": 0, "P2": 5})",
         "INVALID_INPUT", kThickening + "V1 must be a positive number."},
        {"P1 of 0 before P2", "enveng_sludge_thickening",
         R"({"V1": "100 m^3/day", "P1": 0, "P2": 5})", "INVALID_INPUT",
         kThickening + "P1 must be a fraction between 0 and 1."},
        {"P2 in percent before the comparison", "enveng_sludge_thickening",
         R"({"V1": "100 m^3/day", "P1": 0.01, "P2": 5})", "INVALID_INPUT",
         kThickening + "P2 must be a fraction between 0 and 1."},
        {"equal fractions", "enveng_sludge_thickening",
         R"({"V1": "100 m^3/day", "P1": 0.05, "P2": 0.05})", "INVALID_INPUT",
         kThickening + "thickening must raise the solids fraction (P2 > P1)."},
        {"P1 above P2", "enveng_sludge_thickening",
         R"({"V1": "100 m^3/day", "P1": 0.06, "P2": 0.05})", "INVALID_INPUT",
         kThickening + "thickening must raise the solids fraction (P2 > P1)."},
    };
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

}  // namespace
