// The NRC trickling filter and the methane yield of anaerobic digestion through solve: the edges
// of each allowed range, the standard-condition flow that ignores T and P, and the refusals in
// check order.
#include <gtest/gtest.h>

#include <string>

#include "harness/procedure_cases.h"

namespace {

using harness::RefusedCase;
using harness::SolvedCase;

// Each refusal row below expects one of these prefixes followed by the reason.
const std::string kFilter = "Trickling filter BOD removal efficiency (NRC equation): ";
const std::string kMethane = "Methane production from COD removed (anaerobic digestion): ";

// F follows (1 + R) / (1 + R/10)^2: R 0 gives 1, and R 8 gives 9 / 3.24 = 25/9. The derivative
// takes the sign of 0.8 - 0.1 R, so R 8 is the peak. At W 800 kg/day and V 1000 m^3, E rises with
// F from 0.716 to 0.808.
TEST(FilterAndDigestion, EdgesOfTheAllowedRanges) {
    // With Px 0, the standard flow is 0.35023 m^3 per kg of COD: 5000 kg/day gives 1751.16
    // m^3/day. At 308.15 K and 101325 Pa, the flow is 308.15/273.15 of that, 1975.54 m^3/day.
    const SolvedCase cases[] = {
        {"no recirculation: F of exactly 1",
         "enveng_nrc_trickling_filter",
         R"({"W": "800 kg/day", "V": "1000 m^3", "R": 0})",
         {{"F", 1.0}, {"E", 0.716121988636}, {"E_percent", 71.6121988636}}},
        {"R of 8: the largest F, 25/9",
         "enveng_nrc_trickling_filter",
         R"({"W": "800 kg/day", "V": "1000 m^3", "R": 8})",
         {{"F", 2.77777777778}, {"E", 0.807854883788}, {"E_percent", 80.7854883788}}},
        {"no biomass: all the COD goes to methane",
         "enveng_anaerobic_methane_yield",
         R"({"COD": "5000 kg/day", "Px": "0 kg/day", "T": "308.15 K", "P": "101325 Pa"})",
         {{"Q_CH4", 0.0228650586096},
          {"Q_CH4_m3_per_day", 1975.54106387},
          {"Q_CH4_stp_m3_per_day", 1751.15703909}}},
    };
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

// The flow at 0 degC and 1 atm depends on neither T nor P; the flow at T and P scales with T/P.
TEST(FilterAndDigestion, StandardFlowIgnoresTemperatureAndPressure) {
    // With Px 300, the COD left is 5000 - 1.42 · 300 = 4574 kg/day, which gives 1601.96 m^3/day at
    // 0 degC and 1 atm. 616.3 K at 2 atm has the T/P of 308.15 K at 1 atm, so the flow at T and P
    // is 1601.96 · 308.15 / 273.15 = 1807.22. P is given in atm here and in Pa elsewhere.
    const SolvedCase cases[] = {
        {"twice T at twice P: the same flows",
         "enveng_anaerobic_methane_yield",
         R"({"COD": "5000 kg/day", "Px": "300 kg/day", "T": "616.3 K", "P": "2 atm"})",
         {{"Q_CH4", 0.0209169556161},
          {"Q_CH4_m3_per_day", 1807.22496523},
          {"Q_CH4_stp_m3_per_day", 1601.95845936}}},
        {"T and P of the standard state",
         "enveng_anaerobic_methane_yield",
         R"({"COD": "5000 kg/day", "Px": "300 kg/day", "T": "0 degC", "P": "1 atm"})",
         {{"Q_CH4", 0.0185411858723},
          {"Q_CH4_m3_per_day", 1601.95845936},
          {"Q_CH4_stp_m3_per_day", 1601.95845936}}},
    };
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

// Rows with two faults show the order: a zero load beats a negative R, and a T of 0 K beats a
// negative Px. 1.42 Px equal to COD is refused as well as above it, so the COD left must be
// strictly positive.
TEST(FilterAndDigestion, RefusalsInCheckOrder) {
    const RefusedCase cases[] = {
        {"zero load before a negative R", "enveng_nrc_trickling_filter",
         R"({"W": "0 kg/day", "V": "1000 m^3", "R": -1})", "INVALID_INPUT",
         kFilter + "W and V must be a positive number."},
        {"zero volume", "enveng_nrc_trickling_filter",
         R"({"W": "800 kg/day", "V": "0 m^3", "R": 2})", "INVALID_INPUT",
         kFilter + "W and V must be a positive number."},
        {"negative R", "enveng_nrc_trickling_filter",
         R"({"W": "800 kg/day", "V": "1000 m^3", "R": -1})", "INVALID_INPUT",
         kFilter + "the recirculation ratio R must be zero or positive."},
        {"zero T before a negative Px", "enveng_anaerobic_methane_yield",
         R"({"COD": "5000 kg/day", "Px": "-1 kg/day", "T": "0 K", "P": "101325 Pa"})",
         "INVALID_INPUT", kMethane + "COD, T and P must be a positive number."},
        {"negative Px", "enveng_anaerobic_methane_yield",
         R"({"COD": "5000 kg/day", "Px": "-1 kg/day", "T": "308.15 K", "P": "101325 Pa"})",
         "INVALID_INPUT", kMethane + "Px must be zero or positive."},
        {"1.42 Px equal to COD", "enveng_anaerobic_methane_yield",
         R"({"COD": "1.42 kg/s", "Px": "1 kg/s", "T": "308.15 K", "P": "101325 Pa"})",
         "INVALID_INPUT", kMethane + "the biomass produced exceeds the COD removed."},
        {"1.42 Px above COD", "enveng_anaerobic_methane_yield",
         R"({"COD": "1.42 kg/s", "Px": "2 kg/s", "T": "308.15 K", "P": "101325 Pa"})",
         "INVALID_INPUT", kMethane + "the biomass produced exceeds the COD removed."},
    };
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

}  // namespace
