// The air-pollution procedures called directly, as the engine never calls them: values that its
// input coercion refuses first (a class "C", a float N), and the order of the checks.
#include <gtest/gtest.h>

#include <limits>

#include "harness/procedure_cases.h"
#include "py/text.h"

namespace {

using harness::DirectRefusal;
using harness::floats;
using harness::with;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

ov::PyValues settling(double rho_g, ov::PyValue N, double dp = 5e-05) {
    ov::PyValues args = floats({dp, 2000.0, rho_g, 1.8e-05, 5.0, 2.0, 10.0});
    args.push_back(std::move(N));
    return args;
}

ov::PyValues stack(double u, double Ts, double hs, double x, const char* cls, const char* terrain,
                   double vs = 10.0) {
    return with(floats({0.1, u, vs, 1.5, Ts, 290.0, hs, x}), {cls, terrain});
}

TEST(AirProceduresDirect, ChecksInTheirOrder) {
    const DirectRefusal cases[] = {
        {"S not finite before the fraction test", "enveng_so2_emission", floats({10.0, kNaN, 0.9}),
         "every input must be a finite number"},
        {"eta infinite", "enveng_so2_emission", floats({10.0, 0.02, kInf}),
         "every input must be a finite number"},
        {"p not a number", "enveng_wind_power_law", floats({4.0, 10.0, 100.0, kNaN}),
         "the exponent p must lie between 0 and 1"},
        {"u before the condition", "enveng_stability_class", with(floats({0.0}), {"Strong"}),
         "the surface wind speed u must be a positive number"},
        {"conditions compare exactly", "enveng_stability_class", with(floats({2.5}), {"Strong"}),
         "condition: strong, moderate or slight insolation, overcast, night_cloudy or night_clear"},
        {"N below 1", "enveng_settling_chamber_efficiency", settling(1.2, ov::new_int(0)),
         "the number of trays N must be a whole number of at least 1"},
        {"N a float, even a whole one", "enveng_settling_chamber_efficiency",
         settling(1.2, ov::new_float(2.0)),
         "the number of trays N must be a whole number of at least 1"},
        {"densities before N", "enveng_settling_chamber_efficiency",
         settling(2500.0, ov::new_int(0)), "the particles must be denser than the gas"},
        {"N before the Reynolds number", "enveng_settling_chamber_efficiency",
         settling(1.2, ov::new_int(0), 7e-05),
         "the number of trays N must be a whole number of at least 1"},
        {"class in capitals", "enveng_max_ground_concentration_briggs",
         with(floats({0.1, 5.0, 50.0}), {"C", "rural"}),
         "the stability class must be one of A to F"},
        {"class before terrain", "enveng_max_ground_concentration_briggs",
         with(floats({0.1, 5.0, 50.0}), {"g", "forest"}),
         "the stability class must be one of A to F"},
        {"terrain", "enveng_max_ground_concentration_briggs",
         with(floats({0.1, 5.0, 50.0}), {"c", "Rural"}), "terrain must be rural or urban"},
        {"y before x", "enveng_plume_concentration_stability",
         with(floats({0.2, 5.0, 80.0, 50.0, kInf, 0.0}), {"c", "rural"}),
         "every input must be a finite number"},
        {"x before the class", "enveng_plume_concentration_stability",
         with(floats({0.2, 5.0, 80.0, 50.0, 0.0, 0.0}), {"z", "rural"}),
         "the Briggs coefficients hold for x between 100 m and 10 km"},
        {"zero x", "enveng_plume_concentration_stability",
         with(floats({0.2, 5.0, 80.0, 0.0, 0.0, 0.0}), {"c", "rural"}),
         "the downwind distance x must be a positive number"},
        {"forest", "enveng_plume_concentration_stability",
         with(floats({0.2, 5.0, 80.0, 2000.0, 0.0, 0.0}), {"c", "forest"}),
         "terrain must be rural or urban"},
        {"stable class before everything", "enveng_stack_plume_ground_concentration",
         stack(0.0, 200.0, -1.0, 50.0, "e", "forest"),
         "the neutral/unstable plume-rise formula needs a class A to D"},
        {"stack velocity before u", "enveng_stack_plume_ground_concentration",
         stack(0.0, 400.0, 50.0, 3000.0, "c", "rural", -10.0),
         "vs, d, Ts and Ta must be a positive number"},
        {"Ts = Ta before u", "enveng_stack_plume_ground_concentration",
         stack(0.0, 290.0, 50.0, 3000.0, "c", "rural"),
         "the stack gas must be warmer than the air (Ts > Ta) for a buoyant plume"},
        {"u", "enveng_stack_plume_ground_concentration",
         stack(0.0, 400.0, 50.0, 3000.0, "c", "rural"), "u must be a positive number"},
        {"hs", "enveng_stack_plume_ground_concentration",
         stack(6.0, 400.0, -1.0, 3000.0, "c", "rural"),
         "the stack height hs must be zero or positive"},
        {"x of the stack", "enveng_stack_plume_ground_concentration",
         stack(6.0, 400.0, 50.0, 10001.0, "c", "forest"),
         "the Briggs coefficients hold for x between 100 m and 10 km"},
        {"terrain of the stack", "enveng_stack_plume_ground_concentration",
         stack(6.0, 400.0, 50.0, 3000.0, "c", "forest"), "terrain must be rural or urban"},
        {"y of the lid", "enveng_plume_mixing_lid",
         floats({0.1, 4.0, 900.0, 600.0, 80.0, 500.0, kNaN, 0.0}),
         "every input must be a finite number"},
        {"heights before the lid", "enveng_plume_mixing_lid",
         floats({0.1, 4.0, 900.0, 6000.0, -80.0, 500.0, 0.0, 600.0}),
         "H and z must be zero or positive"},
    };
    for (const DirectRefusal& c : cases) harness::expect_direct_refusal(c);
}

TEST(AirProceduresDirect, ABoolIsAWholeNumberOfTrays) {
    const ov::PyResult r = harness::call_procedure("enveng_settling_chamber_efficiency",
                                                   settling(1.2, ov::new_bool(true)));
    ASSERT_TRUE(r.ok()) << r.error().message();
}

// The re-run of the self-check gives bit-identical outputs: residual 0 through solve.
TEST(AirProceduresDirect, SecondRunIsIdentical) {
    const ov::PyValues args = with(floats({0.1, 5.0, 50.0}), {"c", "rural"});
    const ov::PyResult first =
        harness::call_procedure("enveng_max_ground_concentration_briggs", args);
    const ov::PyResult second =
        harness::call_procedure("enveng_max_ground_concentration_briggs", args);
    ASSERT_TRUE(first.ok());
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(ov::py_repr(first.value()), ov::py_repr(second.value()));
}

}  // namespace
