// The Streeter-Phelps procedures called directly: the switch to the limiting formulas when the two
// rates are equal, and the cost of their shared input check. The capabilities through solve are in
// cases/oxygen_sag.json, the input check's cases in cases/streeter_phelps_check.json.
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "harness/procedure_cases.h"
#include "harness/work_steps.h"
#include "topics/water_quality/streeter_phelps_check.h"

namespace {

using harness::floats;

// The check's cases are in cases/streeter_phelps_check.json; inputs that pass cost six steps.
TEST(StreeterPhelpsCheck, WorkStepsOfInputsThatPass) {
    const ov::PyValues ok = floats({1e-5, 2e-5, 0.01, 0.001, 0.0091});
    EXPECT_EQ(harness::work_of([&] {
                  return enveng::check_streeter_phelps_inputs(ok[0], ok[1], ok[2], ok[3], ok[4]);
              }),
              6u);
}

// The outputs of a direct call, in order.
std::vector<double> outputs_of(std::string_view key, const ov::PyValues& args) {
    const ov::PyResult r = harness::call_procedure(key, args);
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().message());
    std::vector<double> out;
    if (!r.ok()) return out;
    auto pairs = r.value().dict_cell().read();
    for (const auto& [name, value] : *pairs) out.push_back(value.as_float());
    return out;
}

// Rates within 1e-9 ka of each other take the limiting forms, rates just outside the general ones:
// both give the same deficit to about seven digits, and the critical times differ in the ninth.
TEST(OxygenSag, EqualRatesWithinARelativeToleranceOfKa) {
    const double kd = 0.23 / 86400.0;
    const double ka_within = kd * (1 + 5e-10);
    const double ka_outside = kd * (1 + 2e-9);

    const std::vector<double> D_limit = outputs_of(
        "enveng_streeter_phelps_deficit", floats({kd, ka_within, 0.01, 0.001, 172800.0, 0.0091}));
    const std::vector<double> D_general = outputs_of(
        "enveng_streeter_phelps_deficit", floats({kd, ka_outside, 0.01, 0.001, 172800.0, 0.0091}));
    const std::vector<double> D_equal = outputs_of("enveng_streeter_phelps_deficit",
                                                   floats({kd, kd, 0.01, 0.001, 172800.0, 0.0091}));
    ASSERT_EQ(D_limit.size(), 4u);
    ASSERT_EQ(D_general.size(), 4u);
    EXPECT_EQ(D_limit[0], 0.00353518841484);
    EXPECT_EQ(D_equal[0], 0.00353518841484);
    EXPECT_EQ(D_general[0], 0.0035351886501);
    EXPECT_LT(std::fabs(D_general[0] - D_limit[0]) / D_limit[0], 2e-7);

    const std::vector<double> c_limit = outputs_of("enveng_streeter_phelps_critical_point",
                                                   floats({kd, ka_within, 0.01, 0.001, 0.0091}));
    const std::vector<double> c_general = outputs_of("enveng_streeter_phelps_critical_point",
                                                     floats({kd, ka_outside, 0.01, 0.001, 0.0091}));
    ASSERT_EQ(c_limit.size(), 5u);
    ASSERT_EQ(c_general.size(), 5u);
    EXPECT_EQ(c_limit[0], 338086.956522);  // (1 - D0/L0)/kd
    EXPECT_EQ(c_general[0], 338086.95539);
    EXPECT_EQ(c_limit[2], 0.00406569659537);
    EXPECT_EQ(c_general[2], 0.00406569660152);
}

// With equal rates a D0 a hair above L0 gives a slightly negative critical time, kept as it is.
TEST(OxygenSag, EqualRatesKeepASlightlyNegativeCriticalTime) {
    const double kd = 1e-5;
    const std::vector<double> c =
        outputs_of("enveng_streeter_phelps_critical_point",
                   floats({kd, kd * (1 - 5e-10), 0.001, 0.001 * (1 + 2e-10), 0.009}));
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0], -2.00000016548e-05);
    EXPECT_EQ(c[2], 0.0010000000007);
}

// The deficit at the critical time is the critical deficit, on the general and the equal-rates
// paths alike.
TEST(OxygenSag, DeficitAtTheCriticalTimeIsTheCriticalDeficit) {
    const double kd = 0.23 / 86400.0;
    for (const double ka : {0.46 / 86400.0, 0.1 / 86400.0, kd}) {
        SCOPED_TRACE(ka);
        const std::vector<double> c = outputs_of("enveng_streeter_phelps_critical_point",
                                                 floats({kd, ka, 0.01, 0.001, 0.0091}));
        ASSERT_EQ(c.size(), 5u);
        const std::vector<double> d = outputs_of("enveng_streeter_phelps_deficit",
                                                 floats({kd, ka, 0.01, 0.001, c[0], 0.0091}));
        ASSERT_EQ(d.size(), 4u);
        EXPECT_NEAR(d[0], c[2], c[2] * 1e-11);
    }
}

}  // namespace
