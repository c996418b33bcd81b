// The wastewater procedures called directly, as the engine never calls them: lists outside the
// pack's length bounds, values that are not finite numbers, and times that differ only in sign.
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <span>
#include <utility>

#include "harness/procedure_cases.h"
#include "py/text.h"

namespace {

using harness::DirectRefusal;
using harness::floats;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

ov::PyValue list(std::initializer_list<double> values) {
    return ov::new_float_list(std::span<const double>(values.begin(), values.size()));
}

// The regression's arguments: times in minutes, readings in mg/L, Cs in kg/m^3.
ov::PyValues series(ov::PyValue t, ov::PyValue C, double Cs = 0.0091) {
    ov::PyValues args;
    args.push_back(std::move(t));
    args.push_back(std::move(C));
    args.push_back(ov::new_float(Cs));
    return args;
}

TEST(WastewaterProceduresDirect, RefusalsTheEngineNeverPasses) {
    const DirectRefusal cases[] = {
        {"two times with two readings", "enveng_kla_regression",
         series(list({2.0, 4.0}), list({2.5, 4.1})),
         "give at least three times and as many DO readings"},
        {"no readings at all", "enveng_kla_regression", series(list({}), list({})),
         "give at least three times and as many DO readings"},
        {"Cs not a number", "enveng_kla_regression",
         series(list({2.0, 4.0, 6.0}), list({2.5, 4.1, 5.4}), kNaN),
         "Cs must be a positive number"},
        {"a reading not a number", "enveng_kla_regression",
         series(list({2.0, 4.0, 6.0}), list({2.5, kNaN, 5.4})),
         "every DO reading must be below the saturation concentration"},
        {"an infinite reading", "enveng_kla_regression",
         series(list({2.0, 4.0, 6.0}), list({2.5, 4.1, kInf})),
         "every DO reading must be below the saturation concentration"},
        {"0.0 and -0.0 are the same time", "enveng_kla_regression",
         series(list({0.0, -0.0, 6.0}), list({2.5, 4.1, 5.4})), "the times must be distinct"},
        {"C2 not a number fails the chain", "enveng_kla_two_point",
         floats({0.0091, 0.002, kNaN, 120.0, 600.0}),
         "the concentrations must rise toward saturation: C1 < C2 < Cs"},
        {"Y not a number", "enveng_activated_sludge_cstr_design",
         floats(
             {kNaN, 5.787037037037037e-05, 0.06, 6.944444444444444e-07, 864000.0, 21600.0, 0.25}),
         "Y, k, Ks, SRT, HRT and S0 must be a positive number"},
        {"an infinite kd of the Monod rate", "enveng_monod_growth_rate",
         floats({3.472222222222222e-05, 0.06, 0.01, kInf}),
         "the decay coefficient kd must be zero or positive"},
        {"f not a number", "enveng_aeration_oxygen_requirement",
         floats({0.11574074074074074, 0.25, 0.005, kNaN, 0.009259259259259259}),
         "every input must be a finite number"},
        {"Fp not a number", "enveng_field_oxygen_transfer",
         floats({0.027777777777777776, 0.6, 0.95, 1.024, 0.00826, 0.00909, 0.002, 298.15, kNaN}),
         "the pressure correction Fp must be a positive number"},
        {"Ps not a number", "enveng_sludge_volume", floats({0.011574074074074073, kNaN, 1.02}),
         "every input must be a finite number"},
        {"P2 infinite after a good P1", "enveng_sludge_thickening",
         floats({0.0011574074074074073, 0.01, kInf}), "every input must be a finite number"},
    };
    for (const DirectRefusal& c : cases) harness::expect_direct_refusal(c);
}

// An absent Fp reaches the procedure as None and counts as 1.0; the result is the one for Fp 1.
TEST(WastewaterProceduresDirect, AbsentFpCountsAsOne) {
    ov::PyValues without =
        floats({0.027777777777777776, 0.6, 0.95, 1.024, 0.00826, 0.00909, 0.002, 298.15});
    ov::PyValues with_one = without;
    without.push_back(ov::new_none());
    with_one.push_back(ov::new_float(1.0));
    const ov::PyResult a = harness::call_procedure("enveng_field_oxygen_transfer", without);
    const ov::PyResult b = harness::call_procedure("enveng_field_oxygen_transfer", with_one);
    ASSERT_TRUE(a.ok()) << a.error().message();
    ASSERT_TRUE(b.ok()) << b.error().message();
    EXPECT_EQ(ov::py_repr(a.value()), ov::py_repr(b.value()));
}

}  // namespace
