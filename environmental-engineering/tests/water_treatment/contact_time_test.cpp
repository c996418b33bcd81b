// The disinfection CT value and the log inactivation credited from a CT ratio: templates through
// ov-cli, the baffling-factor range, the rounding of a ratio of one, and the refusals.
#include <gtest/gtest.h>

#include <limits>

#include "harness/procedure_cases.h"
#include "solved_through_cli.h"

namespace {

using harness::DirectRefusal;
using harness::floats;
using harness::RefusedCase;
using harness::SolvedCase;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ContactTime, TemplatesThroughOvCli) {
    // t10 is BF × V/Q: 0.5 × 1000 / 0.231481 = 2160.0045 s. CT = 0.001 kg/m^3 × t10 = 2.16
    // kg·s/m^3, and × 1000/60 gives 36 mg·min/L. The credit is three logs times CT/CT999: 0.0012 ×
    // 2400 = 2.88, 2.88 / 6.24 = 0.4615, and × 3 = 1.3846. In the second CT template, 300 m^3/h is
    // 0.083333 m^3/s, so t10 = 0.3 × 500 / 0.083333 = 1800 s.
    const SolvedCase cases[] = {
        {"CT, worked example",
         "enveng_disinfection_ct",
         R"({"C": "0.001 kg/m^3", "V": "1000 m^3", "Q": "0.231481 m^3/s", "BF": 0.5})",
         {{"t10", 2160.00449281}, {"CT", 2.16000449281}, {"CT_mg_min_L", 36.0000748802}}},
        {"CT, first template",
         "enveng_disinfection_ct",
         R"({"C": "1 mg/L", "V": "1000 m^3", "Q": "20000 m^3/day", "BF": 0.5})",
         {{"t10", 2160.0}, {"CT", 2.16}, {"CT_mg_min_L", 36.0}}},
        {"CT, second template",
         "enveng_disinfection_ct",
         R"({"C": "0.8 mg/L", "V": "500 m^3", "Q": "300 m^3/h", "BF": 0.3})",
         {{"t10", 1800.0}, {"CT", 1.44}, {"CT_mg_min_L", 24.0}}},
        {"log inactivation, worked example",
         "enveng_ct_log_inactivation",
         R"({"C": "0.0012 kg/m^3", "t10": "2400 s", "CT999": "6.24 kg*s/m^3"})",
         {{"CT", 2.88}, {"ratio", 0.461538461538}, {"log_inactivation", 1.38461538462}}},
        {"log inactivation, first template",
         "enveng_ct_log_inactivation",
         R"({"C": "1.2 mg/L", "t10": "40 min", "CT999": "104 mg*min/L"})",
         {{"CT", 2.88}, {"ratio", 0.461538461538}, {"log_inactivation", 1.38461538462}}},
        {"log inactivation, second template",
         "enveng_ct_log_inactivation",
         R"({"C": "0.8 mg/L", "t10": "25 min", "CT999": "70 mg*min/L"})",
         {{"CT", 1.2}, {"ratio", 0.285714285714}, {"log_inactivation", 0.857142857143}}},
    };
    water_treatment_tests::expect_solved_through_cli(cases);
}

TEST(ContactTime, OtherUnitsGiveTheSameAnswer) {
    // 500000 L is 500 m^3, 7200 m^3/day is 300 m^3/h, and 0.0008 kg/m^3 is 0.8 mg/L, so both
    // spellings must give CT = 1.44 kg·s/m^3.
    harness::expect_same_answer("enveng_disinfection_ct",
                                R"({"C": "0.8 mg/L", "V": "500 m^3", "Q": "300 m^3/h", "BF": 0.3})",
                                R"({"C": "0.0008 kg/m^3", "V": "500000 L", "Q": "7200 m^3/day",
                                    "BF": 0.3})");
    // 25 min is 1500 s, and 70 mg·min/L is 70 × 60 / 1000 = 4.2 kg·s/m^3.
    harness::expect_same_answer(
        "enveng_ct_log_inactivation",
        R"({"C": "0.8 mg/L", "t10": "25 min", "CT999": "70 mg*min/L"})",
        R"({"C": "0.0008 kg/m^3", "t10": "1500 s", "CT999": "4.2 kg*s/m^3"})");
}

TEST(ContactTime, Edges) {
    // BF = 1 is accepted as the top of its range, and then t10 = 1000 / (20000/86400) = 4320 s. In
    // the last case CT = 0.002 × 6000 = 12 and 12 / 6.24 = 1.923. The credit of 5.77 logs passes
    // beyond three unchanged.
    const SolvedCase cases[] = {
        {"plug flow: t10 = V/Q",
         "enveng_disinfection_ct",
         R"({"C": "1 mg/L", "V": "1000 m^3", "Q": "20000 m^3/day", "BF": 1})",
         {{"t10", 4320.0}, {"CT", 4.32}, {"CT_mg_min_L", 72.0}}},
        // The raw product is 6.239999999999999 and the raw ratio 0.9999999999999999.
        {"a ratio of one after rounding",
         "enveng_ct_log_inactivation",
         R"({"C": "0.0026 kg/m^3", "t10": "2400 s", "CT999": "6.24 kg*s/m^3"})",
         {{"CT", 6.24}, {"ratio", 1.0}, {"log_inactivation", 3.0}}},
        {"no cap at three logs",
         "enveng_ct_log_inactivation",
         R"({"C": "0.002 kg/m^3", "t10": "6000 s", "CT999": "6.24 kg*s/m^3"})",
         {{"CT", 12.0}, {"ratio", 1.92307692308}, {"log_inactivation", 5.76923076923}}},
    };
    // These edges go only through expect_solved, not through the ov-cli path.
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

TEST(ContactTime, RefusalsThroughSolve) {
    const std::string ct = "Disinfection CT value of a contact basin: ";
    const std::string credit = "Log inactivation from the CT ratio: ";
    const std::string fraction = "the baffling factor BF must be a fraction between 0 and 1.";
    // BF values of 0, -0.5 and 1.2 are refused while BF = 1 solves in Edges, so BF must be above 0
    // and at most 1. The string "1e999" is read as infinity and gets the finite-number message. In
    // "Q before BF" both Q and BF are out of range and the Q message wins, which fixes the order
    // of the checks. C, t10 and CT999 are each refused at zero on their own.
    const RefusedCase cases[] = {
        {"BF = 0", "enveng_disinfection_ct",
         R"({"C": "1 mg/L", "V": "1000 m^3", "Q": "20000 m^3/day", "BF": 0})", "INVALID_INPUT",
         ct + fraction},
        {"negative BF", "enveng_disinfection_ct",
         R"({"C": "1 mg/L", "V": "1000 m^3", "Q": "20000 m^3/day", "BF": -0.5})", "INVALID_INPUT",
         ct + fraction},
        {"BF above 1", "enveng_disinfection_ct",
         R"({"C": "1 mg/L", "V": "1000 m^3", "Q": "20000 m^3/day", "BF": 1.2})", "INVALID_INPUT",
         ct + fraction},
        {"infinite BF", "enveng_disinfection_ct",
         R"({"C": "1 mg/L", "V": "1000 m^3", "Q": "20000 m^3/day", "BF": "1e999"})",
         "INVALID_INPUT", ct + "every input must be a finite number."},
        {"Q before BF", "enveng_disinfection_ct",
         R"({"C": "1 mg/L", "V": "1000 m^3", "Q": "0 m^3/s", "BF": 2})", "INVALID_INPUT",
         ct + "C, V and Q must be a positive number."},
        {"C = 0", "enveng_ct_log_inactivation",
         R"({"C": "0 mg/L", "t10": "40 min", "CT999": "104 mg*min/L"})", "INVALID_INPUT",
         credit + "C, t10 and CT999 must be a positive number."},
        {"t10 = 0", "enveng_ct_log_inactivation",
         R"({"C": "1.2 mg/L", "t10": "0 s", "CT999": "104 mg*min/L"})", "INVALID_INPUT",
         credit + "C, t10 and CT999 must be a positive number."},
        {"CT999 = 0", "enveng_ct_log_inactivation",
         R"({"C": "1.2 mg/L", "t10": "40 min", "CT999": "0 mg*min/L"})", "INVALID_INPUT",
         credit + "C, t10 and CT999 must be a positive number."},
    };
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

TEST(ContactTime, NotANumberCalledDirectly) {
    // The arguments are C, V, Q, BF in SI units. A NaN BF gets the finite-number message, but a
    // NaN V gets the positive-number one. The C, V and Q check runs first, and NaN fails it
    // because every ordered comparison with NaN is false.
    const DirectRefusal cases[] = {
        {"NaN BF", "enveng_disinfection_ct", floats({0.001, 1000.0, 0.25, kNaN}),
         "every input must be a finite number"},
        {"NaN V", "enveng_disinfection_ct", floats({0.001, kNaN, 0.25, 0.5}),
         "C, V and Q must be a positive number"},
    };
    for (const DirectRefusal& c : cases) harness::expect_direct_refusal(c);
}

}  // namespace
