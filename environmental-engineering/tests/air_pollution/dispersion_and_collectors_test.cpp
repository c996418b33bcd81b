// The Briggs plume rise on both sides of the change of its distance formula. The dispersion,
// plume-rise and collector capabilities' templates, other units and edges are in
// cases/air_dispersion_and_collectors.json.
#include <gtest/gtest.h>

#include <string>

#include "harness/procedure_cases.h"

namespace {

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

}  // namespace
