// The work steps of each solid-waste procedure on its worked examples: the checks' comparisons,
// one step per arithmetic operation (the exponentials, logarithms, the ceiling and the float sums
// count none), and the output rounding's one addition per non-zero Float. A fingerprint of the
// operations each procedure performs, which the figure builder's work budget relies on.
#include "harness/work_steps.h"

#include <gtest/gtest.h>

#include "harness/procedure_cases.h"

namespace {

using harness::floats;
using ov::new_list;

struct Case {
    const char* name;
    const char* key;
    ov::PyValues args;
    std::uint64_t steps;
};

TEST(SolidWasteWork, StepsOfTheWorkedExamples) {
    ov::PyValues generation = floats({1.5, 400.0, 15.0});
    generation.insert(generation.begin(), ov::new_int(50000));
    const Case cases[] = {
        // length 1; masses 4; fractions 8; total 1; products 4; dry 1; two ratios 2; outputs 3
        {"moisture",
         "enveng_waste_moisture_content",
         {new_list(floats({40.0, 25.0, 15.0, 20.0})), new_list(floats({0.7, 0.06, 0.02, 0.2}))},
         24},
        // fractions 10; sum 4, bound 1 and its check 1; carbon 1; hhv 14 and its check 1; J/kg
        // and MJ/kg 2; outputs 3
        {"Dulong", "enveng_dulong_heating_value", floats({0.48, 0.064, 0.376, 0.004, 0.008}), 37},
        // population 1; rate, rho, Vt 3; D, V, m, Y 2, the load quotient and its margin 7;
        // outputs 4 (the truck count is an integer)
        {"generation", "enveng_solid_waste_generation", generation, 15},
        // positives 3; cover 2; growth 2; V0 4; n 1; outputs 2
        {"life without growth", "enveng_landfill_life",
         floats({2e6, 1.5844043907014476, 600.0, 0.25, 0.0}), 14},
        // growth branch n 5
        {"life with growth", "enveng_landfill_life",
         floats({5e6, 3.8025705376834803, 700.0, 0.2, 0.03}), 18},
        // positives 4; t 1; min 1; rate 5; branch test 1; volume after closing 8; year and
        // landfill gas 2; outputs 4
        {"gas after closing", "enveng_landfill_gas_generation",
         floats({3.168808781402895, 0.1, 1.5844043907014477e-09, 631152000.0, 788940000.0}), 27},
        // volume while filling 6
        {"gas while filling", "enveng_landfill_gas_generation",
         floats({1.5844043907014476, 0.17, 1.2675235125611583e-09, 473364000.0, 315576000.0}), 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(harness::work_of([&] { return harness::call_procedure(c.key, c.args); }),
                  c.steps);
    }
}

}  // namespace
