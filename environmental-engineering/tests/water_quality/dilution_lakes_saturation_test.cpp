// The BOD dilution test with its optional seed group, the completely mixed lake at steady state
// and over time, and the dissolved-oxygen saturation of Benson and Krause, through solve with the
// built-in pack.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "harness/procedure_cases.h"
#include "py/items.h"

namespace {

using harness::DirectRefusal;
using harness::floats;
using harness::RefusedCase;
using harness::SolvedCase;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(DilutionLakesSaturation, TemplatesAndSpecialValues) {
    const SolvedCase cases[] = {
        {"dilution, unseeded worked example",
         "enveng_bod_dilution_test",
         R"({"D1": "8.5 mg/L", "D2": "4 mg/L", "P": 0.05})",
         {{"BOD", 0.09}, {"BOD_mgL", 90.0}}},
        {"dilution, seeded template",
         "enveng_bod_dilution_test",
         R"({"D1": "8.8 mg/L", "D2": "3.6 mg/L", "P": 0.02, "B1": "8.9 mg/L", "B2": "8.3 mg/L",
             "f": 0.98})",
         {{"BOD", 0.2306}, {"BOD_mgL", 230.6}}},
        {"dilution, a seed control that gains oxygen raises the BOD",
         "enveng_bod_dilution_test",
         R"({"D1": "8.8 mg/L", "D2": "3.6 mg/L", "P": 0.02, "B1": "8.9 mg/L", "B2": "11.47 mg/L",
             "f": 0.98})",
         {{"BOD", 0.38593}, {"BOD_mgL", 385.93}}},
        {"dilution, f = 0 gives the unseeded result",
         "enveng_bod_dilution_test",
         R"({"D1": "8.8 mg/L", "D2": "3.6 mg/L", "P": 0.02, "B1": "8.9 mg/L", "B2": "8.3 mg/L",
             "f": 0})",
         {{"BOD", 0.26}, {"BOD_mgL", 260.0}}},
        {"dilution, f = 1",
         "enveng_bod_dilution_test",
         R"({"D1": "8.8 mg/L", "D2": "3.6 mg/L", "P": 0.02, "B1": "8.9 mg/L", "B2": "8.3 mg/L",
             "f": 1})",
         {{"BOD", 0.23}, {"BOD_mgL", 230.0}}},
        {"dilution, P = 1 and D2 = 0",
         "enveng_bod_dilution_test",
         R"({"D1": "8.5 mg/L", "D2": "0 mg/L", "P": 1})",
         {{"BOD", 0.0085}, {"BOD_mgL", 8.5}}},
        {"lake steady state, worked example",
         "enveng_lake_steady_state",
         R"({"W": "100 kg/day", "Q": "10 m^3/s", "k": "0.2 1/day", "V": "10000000 m^3"})",
         {{"C", 3.49162011173e-05}, {"C_mgL", 0.0349162011173}, {"tau", 1000000.0}}},
        {"lake steady state, second template",
         "enveng_lake_steady_state",
         R"({"W": "20 kg/day", "Q": "3 m^3/s", "k": "0.05 1/day", "V": "5000000 m^3"})",
         {{"C", 3.92772977219e-05}, {"C_mgL", 0.0392772977219}, {"tau", 1666666.66667}}},
        {"lake steady state, a conservative pollutant: C = W/Q",
         "enveng_lake_steady_state",
         R"({"W": "100 kg/day", "Q": "10 m^3/s", "k": "0 1/day", "V": "10000000 m^3"})",
         {{"C", 0.000115740740741}, {"C_mgL", 0.115740740741}, {"tau", 1000000.0}}},
        {"lake over time, worked example",
         "enveng_lake_transient",
         R"({"W": "100 kg/day", "Q": "10 m^3/s", "k": "0.2 1/day", "V": "10000000 m^3",
             "C0": "0 mg/L", "t": "5 day"})",
         {{"C", 2.65771374756e-05}, {"C_mgL", 0.0265771374756}, {"C_ss", 3.49162011173e-05}}},
        {"lake over time, second template: falling to a lower steady state",
         "enveng_lake_transient",
         R"({"W": "10 kg/day", "Q": "5 m^3/s", "k": "0.1 1/day", "V": "20000000 m^3",
             "C0": "10 mg/L", "t": "20 day"})",
         {{"C", 0.000882359920549}, {"C_mgL", 0.882359920549}, {"C_ss", 4.11184210526e-06}}},
        {"lake over time, t = 0 gives C0 exactly",
         "enveng_lake_transient",
         R"({"W": "10 kg/day", "Q": "5 m^3/s", "k": "0.1 1/day", "V": "20000000 m^3",
             "C0": "10 mg/L", "t": "0 s"})",
         {{"C", 0.01}, {"C_mgL", 10.0}, {"C_ss", 4.11184210526e-06}}},
        {"lake over time, t = 0 from a clean lake",
         "enveng_lake_transient",
         R"({"W": "100 kg/day", "Q": "10 m^3/s", "k": "0.2 1/day", "V": "10000000 m^3",
             "C0": "0 mg/L", "t": "0 s"})",
         {{"C", 0.0}, {"C_mgL", 0.0}, {"C_ss", 3.49162011173e-05}}},
        {"lake over time, t = 0 keeps what the subtraction leaves of a tiny C0",
         "enveng_lake_transient",
         R"({"W": "10 kg/s", "Q": "10 m^3/s", "k": "0 1/s", "V": "1 m^3", "C0": "1e-9 kg/m^3",
             "t": "0 s"})",
         {{"C", 9.99999971718e-10}, {"C_mgL", 9.99999971718e-07}, {"C_ss", 1.0}}},
        {"lake over time, a very long time gives the steady state",
         "enveng_lake_transient",
         R"({"W": "100 kg/day", "Q": "10 m^3/s", "k": "0.2 1/day", "V": "10000000 m^3",
             "C0": "1 mg/L", "t": "1e12 s"})",
         {{"C", 3.49162011173e-05}, {"C_mgL", 0.0349162011173}, {"C_ss", 3.49162011173e-05}}},
        {"DO saturation, 20 degC fresh water",
         "enveng_do_saturation",
         R"({"T": "20 degC", "S": 0})",
         {{"DOsat", 0.00909242604289}, {"DOsat_mgL", 9.09242604289}}},
        {"DO saturation, 10 degC sea water",
         "enveng_do_saturation",
         R"({"T": "10 degC", "S": 35})",
         {{"DOsat", 0.00902425916979}, {"DOsat_mgL", 9.02425916979}}},
        {"DO saturation, 0 degC is in range",
         "enveng_do_saturation",
         R"({"T": "273.15 K", "S": 0})",
         {{"DOsat", 0.0146208337002}, {"DOsat_mgL", 14.6208337002}}},
        {"DO saturation, 40 degC and 40 g/kg are in range",
         "enveng_do_saturation",
         R"({"T": "313.15 K", "S": 40})",
         {{"DOsat", 0.00521627810656}, {"DOsat_mgL", 5.21627810656}}},
    };
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

TEST(DilutionLakesSaturation, OtherUnitsGiveTheSameValues) {
    harness::expect_same_answer("enveng_bod_dilution_test",
                                R"({"D1": "8.5 mg/L", "D2": "4 mg/L", "P": 0.05})",
                                R"({"D1": "0.0085 kg/m^3", "D2": "0.004 kg/m^3", "P": 0.05})");
    harness::expect_same_answer(
        "enveng_lake_transient",
        R"({"W": "100 kg/day", "Q": "10 m^3/s", "k": "0.2 1/day", "V": "10000000 m^3",
            "C0": "0 mg/L", "t": "5 day"})",
        R"({"W": "0.0011574074074074073 kg/s", "Q": "864000 m^3/day",
            "k": "2.3148148148148148e-06 1/s", "V": "1e7 m^3", "C0": "0 kg/m^3", "t": "120 h"})");
    harness::expect_same_answer("enveng_do_saturation", R"({"T": "20 degC", "S": 0})",
                                R"({"T": "293.15 K", "S": 0})");
}

TEST(DilutionLakesSaturation, Refusals) {
    const std::string dilution = "BOD from a dilution test (with optional seed correction): ";
    const std::string steady =
        "Steady-state concentration in a well-mixed lake (first-order "
        "decay): ";
    const std::string transient = "Concentration in a well-mixed lake over time: ";
    const std::string saturation = "Dissolved oxygen saturation concentration (Benson-Krause): ";
    const std::string seed_group = "a seeded test needs B1, B2 and the seed fraction f together.";
    const std::string falls = "the oxygen must fall during incubation (D1 > D2).";
    const std::string sample = "the sample fraction P must be a fraction between 0 and 1.";
    const std::string T_range = "the formula holds between 0 and 40 degC.";
    const std::string S_range = "the salinity must lie between 0 and 40 g/kg.";
    const RefusedCase cases[] = {
        {"a negative D2", "enveng_bod_dilution_test",
         R"({"D1": "8.5 mg/L", "D2": "-4 mg/L", "P": 0})", "INVALID_INPUT",
         dilution + "D1 and D2 must be zero or positive."},
        {"P = 0", "enveng_bod_dilution_test", R"({"D1": "8.5 mg/L", "D2": "4 mg/L", "P": 0})",
         "INVALID_INPUT", dilution + sample},
        {"P above 1 before D1 = D2", "enveng_bod_dilution_test",
         R"({"D1": "4 mg/L", "D2": "4 mg/L", "P": 1.5})", "INVALID_INPUT", dilution + sample},
        {"a negative P", "enveng_bod_dilution_test",
         R"({"D1": "8.5 mg/L", "D2": "4 mg/L", "P": -0.05})", "INVALID_INPUT", dilution + sample},
        {"D1 = D2", "enveng_bod_dilution_test", R"({"D1": "4 mg/L", "D2": "4 mg/L", "P": 0.05})",
         "INVALID_INPUT", dilution + falls},
        {"D1 = D2 before a lone seed input", "enveng_bod_dilution_test",
         R"({"D1": "4 mg/L", "D2": "4 mg/L", "P": 0.05, "B1": "8.9 mg/L"})", "INVALID_INPUT",
         dilution + falls},
        {"only B1: the documented form", "enveng_bod_dilution_test",
         R"({"D1": "8.5 mg/L", "D2": "4 mg/L", "P": 0.05, "B1": "8.9 mg/L"})", "INVALID_INPUT",
         dilution + seed_group},
        {"two of the three", "enveng_bod_dilution_test",
         R"({"D1": "8.5 mg/L", "D2": "4 mg/L", "P": 0.05, "B2": "8.3 mg/L", "f": 0.98})",
         "INVALID_INPUT", dilution + seed_group},
        {"a given f of 0 counts as given", "enveng_bod_dilution_test",
         R"({"D1": "8.5 mg/L", "D2": "4 mg/L", "P": 0.05, "f": 0})", "INVALID_INPUT",
         dilution + seed_group},
        {"a negative B1", "enveng_bod_dilution_test",
         R"({"D1": "8.8 mg/L", "D2": "3.6 mg/L", "P": 0.02, "B1": "-8.9 mg/L", "B2": "8.3 mg/L",
             "f": 1.443})",
         "INVALID_INPUT", dilution + "B1 and B2 must be zero or positive."},
        {"f = 1.443", "enveng_bod_dilution_test",
         R"({"D1": "8.8 mg/L", "D2": "3.6 mg/L", "P": 0.02, "B1": "8.9 mg/L", "B2": "8.3 mg/L",
             "f": 1.443})",
         "INVALID_INPUT", dilution + "the seed fraction f must be a fraction between 0 and 1."},
        {"a seed correction equal to the drop: BOD exactly 0", "enveng_bod_dilution_test",
         R"({"D1": "0.5 kg/m^3", "D2": "0.25 kg/m^3", "P": 0.5, "B1": "0.5 kg/m^3",
             "B2": "0.25 kg/m^3", "f": 1})",
         "INVALID_INPUT",
         dilution + "the seed correction exceeds the oxygen used: no BOD can be stated."},
        {"a seed correction above the drop", "enveng_bod_dilution_test",
         R"({"D1": "8.8 mg/L", "D2": "3.6 mg/L", "P": 0.02, "B1": "8.9 mg/L", "B2": "0 mg/L",
             "f": 1})",
         "INVALID_INPUT",
         dilution + "the seed correction exceeds the oxygen used: no BOD can be stated."},
        {"W = 0 in the steady state", "enveng_lake_steady_state",
         R"({"W": "0 kg/day", "Q": "10 m^3/s", "k": "-1 1/day", "V": "10000000 m^3"})",
         "INVALID_INPUT", steady + "W, Q and V must be a positive number."},
        {"a negative k in the steady state", "enveng_lake_steady_state",
         R"({"W": "100 kg/day", "Q": "10 m^3/s", "k": "-0.2 1/day", "V": "10000000 m^3"})",
         "INVALID_INPUT", steady + "the decay constant k must be zero or positive."},
        {"W = 0 over time too", "enveng_lake_transient",
         R"({"W": "0 kg/day", "Q": "10 m^3/s", "k": "0.2 1/day", "V": "10000000 m^3",
             "C0": "0 mg/L", "t": "5 day"})",
         "INVALID_INPUT", transient + "W, Q and V must be a positive number."},
        {"a zero volume", "enveng_lake_transient",
         R"({"W": "100 kg/day", "Q": "10 m^3/s", "k": "0.2 1/day", "V": "0 m^3",
             "C0": "0 mg/L", "t": "5 day"})",
         "INVALID_INPUT", transient + "W, Q and V must be a positive number."},
        {"a negative C0", "enveng_lake_transient",
         R"({"W": "100 kg/day", "Q": "10 m^3/s", "k": "0.2 1/day", "V": "10000000 m^3",
             "C0": "-1 mg/L", "t": "5 day"})",
         "INVALID_INPUT", transient + "k, C0 and t must be zero or positive."},
        {"a negative t", "enveng_lake_transient",
         R"({"W": "100 kg/day", "Q": "10 m^3/s", "k": "0.2 1/day", "V": "10000000 m^3",
             "C0": "0 mg/L", "t": "-5 day"})",
         "INVALID_INPUT", transient + "k, C0 and t must be zero or positive."},
        {"below 0 degC", "enveng_do_saturation", R"({"T": "272.15 K", "S": 0})", "INVALID_INPUT",
         saturation + T_range},
        {"above 40 degC, before a bad salinity", "enveng_do_saturation",
         R"({"T": "313.16 K", "S": 50})", "INVALID_INPUT", saturation + T_range},
        {"a negative salinity", "enveng_do_saturation", R"({"T": "293.15 K", "S": -0.1})",
         "INVALID_INPUT", saturation + S_range},
        {"a salinity above 40 g/kg", "enveng_do_saturation", R"({"T": "300 K", "S": 50})",
         "INVALID_INPUT", saturation + S_range},
        {"40.1 g/kg", "enveng_do_saturation", R"({"T": "293.15 K", "S": 40.1})", "INVALID_INPUT",
         saturation + S_range},
    };
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

// D1, D2 and P, then the three seed inputs as given (None for an absent one).
ov::PyValues dilution_args(double D1, double D2, double P, ov::PyValue B1, ov::PyValue B2,
                           ov::PyValue f) {
    ov::PyValues args = floats({D1, D2, P});
    args.push_back(std::move(B1));
    args.push_back(std::move(B2));
    args.push_back(std::move(f));
    return args;
}

TEST(DilutionLakesSaturation, NonFiniteValuesCalledDirectly) {
    const ov::PyValue none;
    const DirectRefusal cases[] = {
        {"a NaN D1", "enveng_bod_dilution_test", dilution_args(kNaN, 0.004, 0.05, none, none, none),
         "D1 and D2 must be zero or positive"},
        {"a NaN P", "enveng_bod_dilution_test",
         dilution_args(0.0085, 0.004, kNaN, none, none, none),
         "every input must be a finite number"},
        {"an infinite B2", "enveng_bod_dilution_test",
         dilution_args(0.0085, 0.004, 0.05, ov::new_float(0.0089), ov::new_float(kInf),
                       ov::new_float(0.5)),
         "B1 and B2 must be zero or positive"},
        {"an infinite f", "enveng_bod_dilution_test",
         dilution_args(0.0085, 0.004, 0.05, ov::new_float(0.0089), ov::new_float(0.0083),
                       ov::new_float(kInf)),
         "every input must be a finite number"},
        {"an infinite k", "enveng_lake_steady_state", floats({0.001, 10.0, kInf, 1e7}),
         "the decay constant k must be zero or positive"},
        {"a NaN T", "enveng_do_saturation", floats({kNaN, 0.0}),
         "the formula holds between 0 and 40 degC"},
        {"an infinite S", "enveng_do_saturation", floats({293.15, kInf}),
         "the salinity must lie between 0 and 40 g/kg"},
    };
    for (const DirectRefusal& c : cases) harness::expect_direct_refusal(c);
}

// Salt lowers the saturation at every temperature of the range.
TEST(DilutionLakesSaturation, SaltLowersTheSaturation) {
    for (const double T : {273.15, 283.15, 293.15, 303.15, 313.15}) {
        SCOPED_TRACE(T);
        double previous = kInf;
        for (const double S : {0.0, 10.0, 20.0, 30.0, 40.0}) {
            const ov::PyResult r = harness::call_procedure("enveng_do_saturation", floats({T, S}));
            ASSERT_TRUE(r.ok());
            const double DOsat = ov::py_getitem(r.value(), ov::new_str("DOsat")).value().as_float();
            EXPECT_LT(DOsat, previous);
            previous = DOsat;
        }
    }
}

}  // namespace
