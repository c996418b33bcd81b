// The Streeter-Phelps capabilities: the deficit at a travel time, the critical point and the
// deficit at a distance, through solve with the built-in pack, with their shared input check and
// the switch to the limiting formulas when the two rates are equal.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "harness/procedure_cases.h"
#include "harness/work_steps.h"
#include "topics/water_quality/streeter_phelps_check.h"

namespace {

using harness::floats;
using harness::RefusedCase;
using harness::SolvedCase;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(OxygenSag, TemplatesAndSpecialPoints) {
    const SolvedCase cases[] = {
        {"deficit, worked example",
         "enveng_streeter_phelps_deficit",
         R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "1 mg/L",
             "t": "2 day", "DOsat": "9.1 mg/L"})",
         {{"D", 0.00272616508531},
          {"DO", 0.00637383491469},
          {"D_mgL", 2.72616508531},
          {"DO_mgL", 6.37383491469}}},
        {"deficit, equal rates",
         "enveng_streeter_phelps_deficit",
         R"({"kd": "0.3 1/day", "ka": "0.3 1/day", "L0": "8 mg/L", "D0": "1.5 mg/L",
             "t": "1.5 day", "DOsat": "8.4 mg/L"})",
         {{"D", 0.00325190357327},
          {"DO", 0.00514809642673},
          {"D_mgL", 3.25190357327},
          {"DO_mgL", 5.14809642673}}},
        {"deficit, t = 0 gives D0 exactly",
         "enveng_streeter_phelps_deficit",
         R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "1 mg/L",
             "t": "0 s", "DOsat": "9.1 mg/L"})",
         {{"D", 0.001}, {"DO", 0.0081}, {"D_mgL", 1.0}, {"DO_mgL", 8.1}}},
        {"deficit, D0 = DOsat at t = 0 passes both saturation checks",
         "enveng_streeter_phelps_deficit",
         R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "9.1 mg/L",
             "t": "0 s", "DOsat": "9.1 mg/L"})",
         {{"D", 0.0091}, {"DO", 0.0}, {"D_mgL", 9.1}, {"DO_mgL", 0.0}}},
        {"deficit, ka below kd",
         "enveng_streeter_phelps_deficit",
         R"({"kd": "0.46 1/day", "ka": "0.23 1/day", "L0": "5 mg/L", "D0": "1 mg/L",
             "t": "2 day", "DOsat": "9.1 mg/L"})",
         {{"D", 0.00295892968973},
          {"DO", 0.00614107031027},
          {"D_mgL", 2.95892968973},
          {"DO_mgL", 6.14107031027}}},
        {"critical point, worked example",
         "enveng_streeter_phelps_critical_point",
         R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "1 mg/L",
             "DOsat": "9.1 mg/L"})",
         {{"t_c", 220803.338468},
          {"t_c_days", 2.55559419523},
          {"D_c", 0.00277777777778},
          {"DO_min", 0.00632222222222},
          {"DO_min_mgL", 6.32222222222}}},
        {"critical point, second template",
         "enveng_streeter_phelps_critical_point",
         R"({"kd": "0.35 1/day", "ka": "0.7 1/day", "L0": "12 mg/L", "D0": "2 mg/L",
             "DOsat": "8.8 mg/L"})",
         {{"t_c", 126100.953981},
          {"t_c_days", 1.45950178219},
          {"D_c", 0.0036},
          {"DO_min", 0.0052},
          {"DO_min_mgL", 5.2}}},
        {"critical point, a sag that falls from the outfall on",
         "enveng_streeter_phelps_critical_point",
         R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "4 mg/L", "D0": "3 mg/L",
             "DOsat": "9.1 mg/L"})",
         {{"t_c", 0.0},
          {"t_c_days", 0.0},
          {"D_c", 0.003},
          {"DO_min", 0.0061},
          {"DO_min_mgL", 6.1}}},
        {"critical point, kd L0 = ka D0 counts as falling",
         "enveng_streeter_phelps_critical_point",
         R"({"kd": "0.5 1/s", "ka": "0.25 1/s", "L0": "2 mg/L", "D0": "4 mg/L",
             "DOsat": "9.1 mg/L"})",
         {{"t_c", 0.0},
          {"t_c_days", 0.0},
          {"D_c", 0.004},
          {"DO_min", 0.0051},
          {"DO_min_mgL", 5.1}}},
        {"critical point, equal rates: t_c = (1 - D0/L0)/kd",
         "enveng_streeter_phelps_critical_point",
         R"({"kd": "0.3 1/day", "ka": "0.3 1/day", "L0": "8 mg/L", "D0": "1.5 mg/L",
             "DOsat": "8.4 mg/L"})",
         {{"t_c", 234000.0},
          {"t_c_days", 2.70833333333},
          {"D_c", 0.00354997848065},
          {"DO_min", 0.00485002151935},
          {"DO_min_mgL", 4.85002151935}}},
        {"critical point, D0 = 0: t_c = ln(ka/kd)/(ka - kd)",
         "enveng_streeter_phelps_critical_point",
         R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "0 mg/L",
             "DOsat": "9.1 mg/L"})",
         {{"t_c", 260382.245219},
          {"t_c_days", 3.01368339374},
          {"D_c", 0.0025},
          {"DO_min", 0.0066},
          {"DO_min_mgL", 6.6}}},
        {"critical point, D0 = DOsat",
         "enveng_streeter_phelps_critical_point",
         R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "9.1 mg/L",
             "DOsat": "9.1 mg/L"})",
         {{"t_c", 0.0}, {"t_c_days", 0.0}, {"D_c", 0.0091}, {"DO_min", 0.0}, {"DO_min_mgL", 0.0}}},
        {"critical point, ka below kd",
         "enveng_streeter_phelps_critical_point",
         R"({"kd": "0.46 1/day", "ka": "0.23 1/day", "L0": "5 mg/L", "D0": "1 mg/L",
             "DOsat": "9.1 mg/L"})",
         {{"t_c", 224578.76898},
          {"t_c_days", 2.59929130763},
          {"D_c", 0.003025},
          {"DO_min", 0.006075},
          {"DO_min_mgL", 6.075}}},
        {"sag distance, worked example: t comes last",
         "enveng_oxygen_sag_distance",
         R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "1 mg/L",
             "x": "30 km", "v": "0.3 m/s", "DOsat": "9.1 mg/L"})",
         {{"D", 0.00237812321105},
          {"DO", 0.00672187678895},
          {"D_mgL", 2.37812321105},
          {"DO_mgL", 6.72187678895},
          {"t", 100000.0}}},
        {"sag distance, second template",
         "enveng_oxygen_sag_distance",
         R"({"kd": "0.35 1/day", "ka": "0.7 1/day", "L0": "12 mg/L", "D0": "0.5 mg/L",
             "x": "15 km", "v": "0.2 m/s", "DOsat": "8.8 mg/L"})",
         {{"D", 0.0025926233295},
          {"DO", 0.0062073766705},
          {"D_mgL", 2.5926233295},
          {"DO_mgL", 6.2073766705},
          {"t", 75000.0}}},
        {"sag distance, the structured example's six-digit rates",
         "enveng_oxygen_sag_distance",
         R"({"kd": "2.66204e-06 1/s", "ka": "5.32407e-06 1/s", "L0": "0.01 kg/m^3",
             "D0": "0.001 kg/m^3", "x": "30000 m", "v": "0.3 m/s", "DOsat": "0.0091 kg/m^3"})",
         {{"D", 0.00237812551523},
          {"DO", 0.00672187448477},
          {"D_mgL", 2.37812551523},
          {"DO_mgL", 6.72187448477},
          {"t", 100000.0}}},
        {"sag distance, x = 0 gives D0",
         "enveng_oxygen_sag_distance",
         R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "1 mg/L",
             "x": "0 m", "v": "0.3 m/s", "DOsat": "9.1 mg/L"})",
         {{"D", 0.001}, {"DO", 0.0081}, {"D_mgL", 1.0}, {"DO_mgL", 8.1}, {"t", 0.0}}},
    };
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

TEST(OxygenSag, OtherUnitsGiveTheSameValues) {
    harness::expect_same_answer(
        "enveng_streeter_phelps_deficit",
        R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "1 mg/L", "t": "2 day",
            "DOsat": "9.1 mg/L"})",
        R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "1 mg/L", "t": "48 h",
            "DOsat": "9.1 mg/L"})");
    harness::expect_same_answer(
        "enveng_streeter_phelps_deficit",
        R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "1 mg/L", "t": "2 day",
            "DOsat": "9.1 mg/L"})",
        R"({"kd": "2.662037037037037e-06 1/s", "ka": "5.324074074074074e-06 1/s",
            "L0": "0.01 kg/m^3", "D0": "0.001 kg/m^3", "t": "172800 s", "DOsat": "0.0091 kg/m^3"})");
    harness::expect_same_answer(
        "enveng_streeter_phelps_critical_point",
        R"({"kd": "0.35 1/day", "ka": "0.7 1/day", "L0": "12 mg/L", "D0": "2 mg/L",
            "DOsat": "8.8 mg/L"})",
        R"({"kd": "0.35 1/day", "ka": "0.7 1/day", "L0": "0.012 kg/m^3", "D0": "2 g/m^3",
            "DOsat": "0.0088 kg/m^3"})");
    harness::expect_same_answer(
        "enveng_oxygen_sag_distance",
        R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "1 mg/L", "x": "30 km",
            "v": "0.3 m/s", "DOsat": "9.1 mg/L"})",
        R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "1 mg/L", "x": "30000 m",
            "v": "1.08 km/h", "DOsat": "9.1 mg/L"})");
}

TEST(OxygenSag, RefusalsInCheckOrder) {
    const char* deficit = "Streeter-Phelps oxygen deficit and dissolved oxygen at a travel time: ";
    const char* critical = "Critical (minimum) dissolved oxygen of the oxygen sag: ";
    const char* distance = "Dissolved oxygen at a distance downstream (Streeter-Phelps): ";
    const std::string positive = "kd, ka, L0 and DOsat must be a positive number.";
    const std::string anaerobic =
        "exceeds saturation: the river turns anaerobic and the model no "
        "longer holds.";
    const RefusedCase cases[] = {
        {"kd = 0 before D0 > DOsat", "enveng_streeter_phelps_deficit",
         R"({"kd": "0 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "10 mg/L", "t": "2 day",
             "DOsat": "9.1 mg/L"})",
         "INVALID_INPUT", deficit + positive},
        {"DOsat = 0", "enveng_streeter_phelps_deficit",
         R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "0 mg/L",
             "t": "2 day", "DOsat": "0 mg/L"})",
         "INVALID_INPUT", deficit + positive},
        {"a negative D0", "enveng_streeter_phelps_deficit",
         R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "-1 mg/L",
             "t": "2 day", "DOsat": "9.1 mg/L"})",
         "INVALID_INPUT",
         std::string(deficit) + "the initial deficit D0 must be zero or positive."},
        {"D0 above DOsat before t", "enveng_streeter_phelps_deficit",
         R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "9.2 mg/L",
             "t": "-1 day", "DOsat": "9.1 mg/L"})",
         "INVALID_INPUT",
         std::string(deficit) + "the initial deficit cannot exceed the saturation concentration."},
        {"a negative t", "enveng_streeter_phelps_deficit",
         R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "1 mg/L",
             "t": "-1 s", "DOsat": "9.1 mg/L"})",
         "INVALID_INPUT", std::string(deficit) + "the travel time t must be zero or positive."},
        {"a deficit of about 9.71 mg/L", "enveng_streeter_phelps_deficit",
         R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "40 mg/L", "D0": "1 mg/L",
             "t": "2 day", "DOsat": "9.1 mg/L"})",
         "INVALID_INPUT", deficit + ("the computed deficit " + anaerobic)},
        {"a critical deficit of about 10.26 mg/L", "enveng_streeter_phelps_critical_point",
         R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "40 mg/L", "D0": "1 mg/L",
             "DOsat": "9.1 mg/L"})",
         "INVALID_INPUT", critical + ("the critical deficit " + anaerobic)},
        {"the shared check in the critical point", "enveng_streeter_phelps_critical_point",
         R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "9.2 mg/L",
             "DOsat": "9.1 mg/L"})",
         "INVALID_INPUT",
         std::string(critical) + "the initial deficit cannot exceed the saturation concentration."},
        {"v = 0 before a bad x and kd", "enveng_oxygen_sag_distance",
         R"({"kd": "0 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "1 mg/L", "x": "-1 m",
             "v": "0 m/s", "DOsat": "9.1 mg/L"})",
         "INVALID_INPUT",
         std::string(distance) + "the river velocity v must be a positive number."},
        {"x before the shared check", "enveng_oxygen_sag_distance",
         R"({"kd": "0 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "1 mg/L", "x": "-1 m",
             "v": "0.3 m/s", "DOsat": "9.1 mg/L"})",
         "INVALID_INPUT", std::string(distance) + "the distance x must be zero or positive."},
        {"the deficit's own messages", "enveng_oxygen_sag_distance",
         R"({"kd": "0 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "1 mg/L", "x": "30 km",
             "v": "0.3 m/s", "DOsat": "9.1 mg/L"})",
         "INVALID_INPUT", distance + positive},
        {"an anaerobic river downstream", "enveng_oxygen_sag_distance",
         R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "40 mg/L", "D0": "1 mg/L",
             "x": "51840 m", "v": "0.3 m/s", "DOsat": "9.1 mg/L"})",
         "INVALID_INPUT", distance + ("the computed deficit " + anaerobic)},
        {"a travel time beyond the largest float", "enveng_oxygen_sag_distance",
         R"({"kd": "0.23 1/day", "ka": "0.46 1/day", "L0": "10 mg/L", "D0": "1 mg/L",
             "x": "1e308 m", "v": "1e-10 m/s", "DOsat": "9.1 mg/L"})",
         "INVALID_INPUT", std::string(distance) + "the travel time t must be zero or positive."},
    };
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

TEST(StreeterPhelpsCheck, ChecksInOrder) {
    struct Case {
        const char* name;
        double kd, ka, L0, D0, DOsat;
        const char* message;  // empty when the inputs pass
    };
    const char* positive = "kd, ka, L0 and DOsat must be a positive number";
    const char* nonnegative = "the initial deficit D0 must be zero or positive";
    const char* above = "the initial deficit cannot exceed the saturation concentration";
    const Case cases[] = {
        {"the worked example", 2.662037037037037e-06, 5.324074074074074e-06, 0.01, 0.001, 0.0091,
         ""},
        {"D0 = 0", 1e-5, 2e-5, 0.01, 0.0, 0.0091, ""},
        {"D0 = DOsat", 1e-5, 2e-5, 0.01, 0.0091, 0.0091, ""},
        {"kd = 0 with D0 > DOsat", 0.0, 2e-5, 0.01, 0.02, 0.0091, positive},
        {"ka = 0", 1e-5, 0.0, 0.01, 0.001, 0.0091, positive},
        {"L0 = 0", 1e-5, 2e-5, 0.0, 0.001, 0.0091, positive},
        {"DOsat = 0", 1e-5, 2e-5, 0.01, 0.0, 0.0, positive},
        {"an infinite ka", 1e-5, kInf, 0.01, 0.001, 0.0091, positive},
        {"a NaN L0", 1e-5, 2e-5, kNaN, 0.001, 0.0091, positive},
        {"a negative D0", 1e-5, 2e-5, 0.01, -1e-9, 0.0091, nonnegative},
        {"a NaN D0", 1e-5, 2e-5, 0.01, kNaN, 0.0091, nonnegative},
        {"D0 just above DOsat", 1e-5, 2e-5, 0.01, 0.0091000000001, 0.0091, above},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ov::PyStatus s = enveng::check_streeter_phelps_inputs(
            ov::new_float(c.kd), ov::new_float(c.ka), ov::new_float(c.L0), ov::new_float(c.D0),
            ov::new_float(c.DOsat));
        if (*c.message == '\0') {
            EXPECT_TRUE(s.ok()) << s.error().message();
        } else {
            ASSERT_FALSE(s.ok());
            EXPECT_EQ(s.error().kind(), ov::PyErrorKind::Value);
            EXPECT_EQ(s.error().message(), c.message);
        }
    }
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
