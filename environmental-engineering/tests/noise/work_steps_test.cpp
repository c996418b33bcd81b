// The work steps of each noise procedure on its worked examples: the checks' comparisons, one step
// per arithmetic operation (powers, logarithms and the float sums count none), and the output
// rounding's one addition per non-zero number. A fingerprint of the operations each procedure
// performs, which the figure builder's work budget relies on.
#include "harness/work_steps.h"

#include <gtest/gtest.h>

#include "harness/procedure_cases.h"

namespace {

using harness::floats;
using ov::new_list;
using ov::new_str;

struct Case {
    const char* name;
    const char* key;
    ov::PyValues args;
    std::uint64_t steps;
};

ov::PyValues day(std::initializer_list<double> levels, const char* metric) {
    return {new_list(floats(levels)), new_str(metric)};
}

TEST(NoiseWork, StepsOfTheWorkedExamples) {
    const Case cases[] = {
        // count 1; levels 2 x 2; two divisions; 10 log 1; output 1
        {"addition", "enveng_decibel_addition", {new_list(floats({85.0, 85.0}))}, 9},
        // levels 4; Lb < Lt 1; two divisions, the difference, 10 log; output 1
        {"background", "enveng_background_noise_correction", floats({85.0, 80.0}), 10},
        // level 2; r and Qd 2; three products, the quotient, 10 log, the sum; output 1
        {"power to pressure", "enveng_sound_power_to_pressure", floats({110.0, 20.0, 2.0}), 11},
        // level 2; distances 2; quotient, product, difference; output 1
        {"attenuation", "enveng_noise_distance_attenuation",
         harness::with(floats({90.0, 10.0, 80.0}), {"point"}), 8},
        // length 1; levels 6; durations 3; total 1; per interval a division and a product 6; the
        // mean and 10 log 2; output 1
        {"Leq",
         "enveng_equivalent_sound_level",
         {new_list(floats({70.0, 85.0, 60.0})), new_list(floats({4.0, 1.0, 3.0}))},
         20},
        // levels 48; hour tests 7 x 1 + 17 x 2; per hour sum, division, += 72; mean and 10 log 2;
        // output 1
        {"Ldn", "enveng_day_night_level",
         day({50, 50, 50, 50, 50, 50, 50, 65, 65, 65, 65, 65,
              65, 65, 65, 65, 65, 65, 65, 60, 60, 60, 55, 55},
             "ldn"),
         164},
        // levels 48; hour tests 7 x 1 + 16 x 3 + 1 x 2; per hour 3 x 24; mean and 10 log 2; output
        // 1
        {"Lden", "enveng_day_night_level",
         day({48, 48, 48, 48, 48, 48, 48, 66, 66, 66, 66, 66,
              66, 66, 66, 66, 66, 66, 66, 62, 62, 62, 62, 52},
             "lden"),
         180},
        // length 1; levels 6; times 3; per level the threshold and five operations 18; per cent 1;
        // dose check 1; TWA 3; outputs 2
        {"dose",
         "enveng_occupational_noise_dose",
         {new_list(floats({90.0, 95.0, 85.0})), new_list(floats({4.0, 2.0, 2.0}))},
         35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(harness::work_of([&] { return harness::call_procedure(c.key, c.args); }),
                  c.steps);
    }
}

}  // namespace
