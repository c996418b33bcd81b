// KLa from two DO readings and from a fitted reaeration test, through solve: readings at the
// edges, pairs in any order, and the refusals in check order (the engine's own length bounds on
// the lists come before the procedure's checks).
#include <gtest/gtest.h>

#include <string>

#include "harness/procedure_cases.h"

namespace {

using harness::RefusedCase;
using harness::SolvedCase;

const std::string kTwoPoint = "Overall oxygen transfer coefficient KLa from two DO readings: ";
const std::string kRegression = "KLa fitted to a reaeration test: ";

// Every argument lands inside quotes as a quantity text with its unit. All five keys are always
// sent, so no row leaves one out.
std::string two_point(const char* Cs, const char* C1, const char* C2, const char* t1,
                      const char* t2) {
    return std::string(R"({"Cs": ")") + Cs + R"(", "C1": ")" + C1 + R"(", "C2": ")" + C2 +
           R"(", "t1": ")" + t1 + R"(", "t2": ")" + t2 + R"("})";
}

// t and C are list texts placed inside quotes, so the request carries each list as a JSON string
// without a unit. Cs defaults to the 9.1 mg/L that most rows share.
std::string series(const char* t, const char* C, const char* Cs = "9.1 mg/L") {
    return std::string(R"({"t": ")") + t + R"(", "C": ")" + C + R"(", "Cs": ")" + Cs + R"("})";
}

TEST(OxygenTransferCoefficient, ReadingsAndTimesAtTheEdges) {
    // The regression results fit a line through ln(Cs - C) against t with slope -KLa, so row order
    // does not matter. A reading of 0 is a deficit of Cs, and a negative time is accepted. The
    // times count as minutes: KLa_per_min times 60 gives KLa_per_h, e.g. 0.146989 · 60 = 8.8193.
    const SolvedCase cases[] = {
        {"first reading and first time of 0",
         "enveng_kla_two_point",
         two_point("9.1 mg/L", "0 mg/L", "6 mg/L", "0 min", "10 min"),
         {{"KLa", 0.00179478717005}, {"KLa_per_h", 6.46123381219}}},
        {"the worked example's pairs shuffled",
         "enveng_kla_regression",
         series("[12, 2, 8, 4, 10, 6]", "[7.6, 2.5, 6.3, 4.1, 7.0, 5.4]"),
         {{"KLa_per_min", 0.146989111574},
          {"KLa", 0.00244981852624},
          {"KLa_per_h", 8.81934669446},
          {"r2", 0.999180696125}}},
        {"a reading of 0",
         "enveng_kla_regression",
         series("[2, 4, 6]", "[0, 4.1, 6]"),
         {{"KLa_per_min", 0.269218075508},
          {"KLa", 0.00448696792513},
          {"KLa_per_h", 16.1530845305},
          {"r2", 0.995822933797}}},
        {"unsorted times, one negative",
         "enveng_kla_regression",
         series("[-2, 4, 0]", "[2.5, 6.3, 4.1]"),
         {{"KLa_per_min", 0.143200693666},
          {"KLa", 0.00238667822777},
          {"KLa_per_h", 8.59204161998},
          {"r2", 0.999887501496}}},
    };
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

// Rows with two faults fix the order: Cs before C1, the readings before the times, the list
// lengths before Cs, and Cs before the readings.
TEST(OxygenTransferCoefficient, RefusalsInCheckOrder) {
    // Two readings stop at the engine's own bound, with its own message and no prefix, before the
    // procedure runs. Six times with five readings pass that bound, so the procedure refuses them.
    // Equal readings fail the variation check before the deficit direction is checked, and falling
    // readings, 6, 5, 4, make a growing deficit.
    const RefusedCase cases[] = {
        {"zero Cs first", "enveng_kla_two_point",
         two_point("0 mg/L", "-2 mg/L", "6 mg/L", "2 min", "10 min"), "INVALID_INPUT",
         kTwoPoint + "Cs must be a positive number."},
        {"negative C1 before the order of the readings", "enveng_kla_two_point",
         two_point("9.1 mg/L", "-2 mg/L", "-6 mg/L", "10 min", "10 min"), "INVALID_INPUT",
         kTwoPoint + "C1, t1 and t2 must be zero or positive."},
        {"C2 at saturation", "enveng_kla_two_point",
         two_point("9.1 mg/L", "2 mg/L", "9.1 mg/L", "2 min", "10 min"), "INVALID_INPUT",
         kTwoPoint + "the concentrations must rise toward saturation: C1 < C2 < Cs."},
        {"C1 equal to C2", "enveng_kla_two_point",
         two_point("9.1 mg/L", "6 mg/L", "6 mg/L", "2 min", "10 min"), "INVALID_INPUT",
         kTwoPoint + "the concentrations must rise toward saturation: C1 < C2 < Cs."},
        {"falling readings before reversed times", "enveng_kla_two_point",
         two_point("9.1 mg/L", "7 mg/L", "6 mg/L", "10 min", "2 min"), "INVALID_INPUT",
         kTwoPoint + "the concentrations must rise toward saturation: C1 < C2 < Cs."},
        {"t2 equal to t1", "enveng_kla_two_point",
         two_point("9.1 mg/L", "2 mg/L", "6 mg/L", "10 min", "10 min"), "INVALID_INPUT",
         kTwoPoint + "t2 must be later than t1."},
        {"two readings: the engine's length bound", "enveng_kla_regression",
         series("[2, 4]", "[2.5, 4.1]"), "INVALID_INPUT", "t: needs at least 3 entries, got 2."},
        {"six times, five readings", "enveng_kla_regression",
         series("[2, 4, 6, 8, 10, 12]", "[2.5, 4.1, 5.4, 6.3, 7.0]"), "INVALID_INPUT",
         kRegression + "give at least three times and as many DO readings."},
        {"unequal lengths before a zero Cs", "enveng_kla_regression",
         series("[2, 4, 6, 8]", "[2.5, 4.1, 9.2]", "0 mg/L"), "INVALID_INPUT",
         kRegression + "give at least three times and as many DO readings."},
        {"zero Cs before the readings", "enveng_kla_regression",
         series("[2, 4, 6]", "[2.5, 4.1, 9.2]", "0 mg/L"), "INVALID_INPUT",
         kRegression + "Cs must be a positive number."},
        {"a reading at saturation", "enveng_kla_regression", series("[2, 4, 6]", "[2.5, 4.1, 9.1]"),
         "INVALID_INPUT",
         kRegression + "every DO reading must be below the saturation concentration."},
        {"a negative reading", "enveng_kla_regression", series("[2, 4, 6]", "[2.5, -4.1, 5]"),
         "INVALID_INPUT",
         kRegression + "every DO reading must be below the saturation concentration."},
        {"a repeated time", "enveng_kla_regression", series("[2, 4, 2]", "[2.5, 4.1, 5.4]"),
         "INVALID_INPUT", kRegression + "the times must be distinct."},
        {"three equal readings", "enveng_kla_regression", series("[2, 4, 6]", "[5, 5, 5]"),
         "INVALID_INPUT", kRegression + "the data must vary."},
        {"a growing deficit", "enveng_kla_regression", series("[2, 4, 6]", "[6, 5, 4]"),
         "INVALID_INPUT", kRegression + "the deficit must fall with time."},
    };
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

}  // namespace
