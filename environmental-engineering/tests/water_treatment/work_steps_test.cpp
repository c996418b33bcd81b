// The work steps of each procedure on its worked example: the checks' comparisons, one step per
// arithmetic operation of the formulas (square roots and powers count none), and the output
// rounding's one addition per non-zero number. A fingerprint of the operations each procedure
// performs, which the figure builder's work budget relies on.
#include "harness/work_steps.h"

#include <gtest/gtest.h>

#include "harness/procedure_cases.h"

namespace {

using harness::float_list;

using harness::floats;

struct Case {
    const char* name;
    const char* key;
    ov::PyValues args;
    std::uint64_t steps;
};

TEST(ProcedureWork, StepsOfTheWorkedExamples) {
    ov::PyValues rate = floats({0.462963, 50.0});
    rate.push_back(ov::new_int(6));
    const Case cases[] = {
        // checks 4 + 1; Stokes velocity 6; Reynolds number 3 and its check 1; m/h 1; outputs 3
        {"Stokes", "enveng_stokes_settling_velocity", floats({5e-05, 2650.0, 998.2, 0.001002}), 19},
        // checks 5; K 6; Stokes velocity 6; lower end 1; search 720; Reynolds number 3 and its
        // check 1; drag coefficient 4; outputs 3
        {"terminal", "enveng_terminal_settling_velocity", floats({0.0005, 2650.0, 998.2, 0.001002}),
         749},
        // check 3; divide, multiply, divide, multiply, divide; outputs 4
        {"basin sizing", "enveng_sedimentation_basin_sizing",
         floats({0.173611, 0.000462963, 7200.0}), 12},
        // check 3; two divisions and min's comparison; outputs 2
        {"ideal removal", "enveng_ideal_basin_removal", floats({0.000138889, 0.115741, 400.0}), 8},
        // check 2; multiply, divide, multiply, multiply; outputs 3
        {"weir loading", "enveng_weir_loading_rate", floats({0.115741, 20.0}), 9},
        // check 2; multiply, multiply, divide, divide, divide, multiply; outputs 3
        {"overflow rate", "enveng_overflow_rate_circular", floats({0.115741, 20.0}), 11},
        // check 2; three divisions; outputs 2
        {"detention time", "enveng_detention_time", floats({1000.0, 0.138889}), 7},
        // check 3; multiply, divide; output 1
        {"velocity gradient without t",
         "enveng_velocity_gradient",
         {ov::new_float(2000.0), ov::new_float(0.001002), ov::new_float(50.0), ov::new_none()},
         6},
        // check 3; multiply, divide; check of t 1; multiply; outputs 2
        {"velocity gradient with t", "enveng_velocity_gradient",
         floats({2000.0, 0.001002, 50.0, 1800.0}), 9},
        // check 3; three multiplications; output 1
        {"mixing power", "enveng_mixing_power", floats({700.0, 0.001002, 10.0}), 7},
        // checks 2 + 1; multiply, divide, subtract, multiply, divide; two to m/h; outputs 4
        {"filtration rate", "enveng_filtration_rate", rate, 14},
        // checks 5 + 2 + 2; pd 1; viscous term 7; inertial term 7; sum 1; dP 1; h 3; Re 5;
        // outputs 3
        {"clean-bed head loss", "enveng_filter_clean_bed_headloss",
         floats({0.0005, 0.4, 0.85, 0.7, 0.00222222, 998.2, 0.001002}), 37},
        // checks 3 + 2; ratio 1; fluidised 2; Le 4; expansion 2; outputs 3
        {"backwash expansion", "enveng_backwash_bed_expansion",
         floats({0.7, 0.42, 0.0138889, 0.0833333}), 17},
        // check 2; equivalent weight 4; calcium 4; magnesium 4; total 1; three class tests;
        // outputs 3 (the class text is not rounded)
        {"hardness, very hard", "enveng_water_hardness", floats({0.06, 0.015}), 21},
        // the first class test decides; the zero outputs cost no rounding
        {"hardness, none", "enveng_water_hardness", floats({0.0, 0.0}), 16},
        // the data checks 12 (3 <= len, the joined list, ten values); ratios 5; the line 35 (the
        // float sums count none); its checks 2; qmax and b 2; outputs 3
        {"Langmuir fit",
         "enveng_langmuir_fit",
         {float_list({0.5, 1.0, 2.0, 5.0, 10.0}), float_list({40.0, 66.0, 97.0, 133.0, 152.0})},
         59},
        // the data checks 12; the logarithms count none; the line 35; its check 1; n 1; outputs 4
        {"Freundlich fit",
         "enveng_freundlich_fit",
         {float_list({0.5, 1.0, 2.0, 5.0, 10.0}), float_list({28.0, 40.0, 55.0, 86.0, 120.0})},
         53},
        // checks 4 + 1; Ce in mg/L 1; qe 5; dose 3 and its mg/L 1; outputs 3
        {"Langmuir dose", "enveng_langmuir_carbon_dose", floats({0.01, 0.001, 150.0, 0.8}), 18},
        // checks 4 + 1; Ce in mg/L 1; 1/n 1; qe 1; dose 4; outputs 3
        {"Freundlich dose", "enveng_freundlich_carbon_dose", floats({0.01, 0.001, 50.0, 2.0}), 15},
        // checks 2 + 1; exponent 1; N 1; k t / ln 10 2; per cent 2; outputs 4
        {"Chick", "enveng_chick_law", floats({1e6, 0.00333333, 1800.0}), 13},
        // checks 3 + 1 + 2; C in mg/L 1; rate 1; minutes 1; exponent 1; log 1; outputs 2
        {"Chick-Watson", "enveng_chick_watson", floats({0.1, 1.0, 0.001, 1800.0}), 13},
        // checks 2 + 1; log 1; per cent 3; outputs 2
        {"log removal", "enveng_log_removal", floats({1e6, 100.0}), 9},
        // checks 3 + 2; t10 2; CT 1; in mg min/L 3; outputs 3
        {"disinfection CT", "enveng_disinfection_ct", floats({0.001, 1000.0, 0.231481, 0.5}), 14},
        // check 3; CT, ratio, logs 3; outputs 3
        {"CT log inactivation", "enveng_ct_log_inactivation", floats({0.0012, 2400.0, 6.24}), 9},
        // pH range 2; the given pKa's finiteness none; alpha 3; alpha_OCl 1; outputs 3
        {"HOCl from pKa",
         "enveng_hypochlorous_acid_fraction",
         {ov::new_float(7.0), ov::new_float(7.54), ov::new_none()},
         9},
        // pH range 2; temperature range 3; Morris 4; alpha 3; alpha_OCl 1; outputs 3
        {"HOCl from T",
         "enveng_hypochlorous_acid_fraction",
         {ov::new_float(7.0), ov::new_none(), ov::new_float(298.15)},
         16},
        // checks 1 + 2 + 2; dose 1 and its check 1; feed 1; mg/L 1; per day 2; product 1;
        // outputs 5
        {"chlorine dose", "enveng_chlorine_dose_feed", floats({0.231481, 0.0025, 0.0005, 1.0}), 17},
        // check 4; pi 4; bar 1; outputs 2
        {"osmotic pressure", "enveng_osmotic_pressure", floats({35.0, 0.05844, 2.0, 298.15}), 11},
        // checks 4 + 1 + 2; Qc 1; Cc 4; J 1; recovery 1; rejection 2; LMH 1; mg/L 1; outputs 7
        {"membrane balance", "enveng_membrane_mass_balance",
         floats({0.0115741, 0.00868056, 2.0, 0.05, 1500.0}), 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(harness::work_of([&] { return harness::call_procedure(c.key, c.args); }),
                  c.steps);
    }
}

}  // namespace
