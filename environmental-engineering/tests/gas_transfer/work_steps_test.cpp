// The work steps of each gas-transfer procedure on its worked examples: the checks' comparisons,
// one step per arithmetic operation (the exponential and the logarithm count none), and the output
// rounding's one addition per non-zero number. A fingerprint of the operations each procedure
// performs, which the figure builder's work budget relies on.
#include "harness/work_steps.h"

#include <gtest/gtest.h>

#include "harness/procedure_cases.h"

namespace {

using harness::floats;
using ov::new_float;
using ov::new_str;

struct Case {
    const char* name;
    const char* key;
    ov::PyValues args;
    std::uint64_t steps;
};

TEST(GasTransferWork, StepsOfTheWorkedExamples) {
    const Case cases[] = {
        // H and T 2; the form message 1; Hpc 1; the five other outputs 8; outputs 6
        {"conversion from atm m^3/mol",
         "enveng_henry_constant_conversion",
         {new_float(0.0055), new_str("atm_m3_per_mol"), new_float(298.15)},
         18},
        // the same with (H R) T for Hpc 2
        {"conversion from dimensionless",
         "enveng_henry_constant_conversion",
         {new_float(0.25), new_str("dimensionless"), new_float(288.15)},
         19},
        // p and H 2; C 1; M 1; C M twice and mg/L 3; outputs 3
        {"equilibrium with M", "enveng_henry_law_equilibrium",
         floats({21278.25, 80046.75, 0.0319988}), 10},
        // p and H 2; C 1; output 1
        {"equilibrium without M",
         "enveng_henry_law_equilibrium",
         {new_float(101.325), new_float(557.2875), ov::new_none()},
         4},
        // Hcp, T, Tref 3; two reciprocals, difference, product, Hcp e, 1/Hcp_T 6; outputs 2
        {"van 't Hoff", "enveng_henry_temperature_dependence",
         floats({1.3e-05, 1500.0, 283.15, 298.15}), 11},
        // checks 3 + 2; KL 5; flux 3; fraction 1; outputs 3
        {"two-film", "enveng_two_film_transfer", floats({2e-05, 0.005, 0.2, 0.001, 0.0}), 17},
        // checks 6 + 1; minimum 3; ratio 1 and its check 1; R 2; |R - 1| test 2; NTU 8; Z 1;
        // outputs 4
        {"stripping", "enveng_air_stripping_tower", floats({0.05, 1.5, 0.2, 0.0002, 5e-06, 1.0}),
         29},
        // the R = 1 limit: NTU 2
        {"stripping at R = 1", "enveng_air_stripping_tower",
         floats({0.05, 0.25, 0.2, 0.0002, 5e-06, 1.0}), 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(harness::work_of([&] { return harness::call_procedure(c.key, c.args); }),
                  c.steps);
    }
}

}  // namespace
