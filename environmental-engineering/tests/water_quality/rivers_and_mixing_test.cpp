// First-order decay in a river, the pollutant load of a flow and the mixing of streams, through
// solve with the built-in pack.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "harness/procedure_cases.h"
#include "py/text.h"

namespace {

using harness::DirectRefusal;
using harness::RefusedCase;
using harness::SolvedCase;

// The direct calls below pass these straight to the procedure, since the engine's length bounds
// and number reading never let NaN or infinity through solve.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each case is a capability key, its JSON inputs and the expected outputs by name. River decay: t
// = x/u = 40000/0.25 = 160000 s, k = 0.3/86400 1/s, so k·t ≈ 0.5556 and exp(-0.5556) ≈ 0.5738.
// Then C = 20 × 0.5738 = 11.475 mg/L, or 0.011475 kg/m^3 in SI. In the underflow case k·t = 1e9,
// so exp gives 0.0 and every output is zero rather than a refusal.
TEST(RiversAndMixing, TemplatesAndSpecialValues) {
    // Load: W = Q·C = 0.5 × 0.03 kg/m^3 = 0.015 kg/s. Times 86400 that is 1296 kg/day, and times
    // 365.25 / 1000 it is 473.364 t/year. Two streams: (0.5 × 200 + 5 × 2)/5.5 = 110/5.5 = 20
    // mg/L. A zero C gives zero loads, and zero concentrations mix to zero.
    const SolvedCase cases[] = {
        {"river decay, worked example",
         "enveng_river_first_order_decay",
         R"({"C0": "20 mg/L", "k": "0.3 1/day", "x": "40 km", "u": "0.25 m/s"})",
         {{"C", 0.0114750684147},
          {"C_mgL", 11.4750684147},
          {"t", 160000.0},
          {"fraction_remaining", 0.573753420737}}},
        {"river decay, second template",
         "enveng_river_first_order_decay",
         R"({"C0": "5 mg/L", "k": "1 1/day", "x": "10 km", "u": "0.5 m/s"})",
         {{"C", 0.00396678693585},
          {"C_mgL", 3.96678693585},
          {"t", 20000.0},
          {"fraction_remaining", 0.793357387171}}},
        {"river decay, x = 0",
         "enveng_river_first_order_decay",
         R"({"C0": "20 mg/L", "k": "0.3 1/day", "x": "0 m", "u": "0.25 m/s"})",
         {{"C", 0.02}, {"C_mgL", 20.0}, {"t", 0.0}, {"fraction_remaining", 1.0}}},
        {"river decay, a reach long enough to underflow",
         "enveng_river_first_order_decay",
         R"({"C0": "20 mg/L", "k": "1 1/s", "x": "1000000 m", "u": "0.001 m/s"})",
         {{"C", 0.0}, {"C_mgL", 0.0}, {"t", 1000000000.0}, {"fraction_remaining", 0.0}}},
        {"load, worked example",
         "enveng_pollutant_load",
         R"({"Q": "0.5 m^3/s", "C": "30 mg/L"})",
         {{"W", 0.015}, {"W_kg_per_day", 1296.0}, {"W_t_per_year", 473.364}}},
        {"load, second template",
         "enveng_pollutant_load",
         R"({"Q": "2 m^3/s", "C": "0.4 mg/L"})",
         {{"W", 0.0008}, {"W_kg_per_day", 69.12}, {"W_t_per_year", 25.24608}}},
        {"load, C = 0",
         "enveng_pollutant_load",
         R"({"Q": "2 m^3/s", "C": "0 mg/L"})",
         {{"W", 0.0}, {"W_kg_per_day", 0.0}, {"W_t_per_year", 0.0}}},
        {"two streams, worked example",
         "enveng_mixing_two_streams",
         R"({"Qw": "0.5 m^3/s", "Cw": "200 mg/L", "Qr": "5 m^3/s", "Cr": "2 mg/L"})",
         {{"C", 0.02}, {"C_mgL", 20.0}, {"Q", 5.5}}},
        {"two streams, second template",
         "enveng_mixing_two_streams",
         R"({"Qw": "1.2 m^3/s", "Cw": "30 mg/L", "Qr": "10 m^3/s", "Cr": "1.5 mg/L"})",
         {{"C", 0.00455357142857}, {"C_mgL", 4.55357142857}, {"Q", 11.2}}},
        {"two streams, zero concentrations",
         "enveng_mixing_two_streams",
         R"({"Qw": "1.2 m^3/s", "Cw": "0 mg/L", "Qr": "10 m^3/s", "Cr": "0 mg/L"})",
         {{"C", 0.0}, {"C_mgL", 0.0}, {"Q", 11.2}}},
        {"several streams, worked example",
         "enveng_mixing_several_streams",
         R"({"Q": [2, 0.5, 1], "C": [3, 120, 40]})",
         {{"C_mix", 30.2857142857}, {"Q_total", 3.5}}},
        {"several streams, second template",
         "enveng_mixing_several_streams",
         R"({"Q": [10, 4], "C": [12, 25]})",
         {{"C_mix", 15.7142857143}, {"Q_total", 14.0}}},
        {"several streams, zero concentrations",
         "enveng_mixing_several_streams",
         R"({"Q": [1, 2], "C": [0, 0]})",
         {{"C_mix", 0.0}, {"Q_total", 3.0}}},
        {"several streams, equal concentrations mix to themselves",
         "enveng_mixing_several_streams",
         R"({"Q": [1, 2], "C": [7, 7]})",
         {{"C_mix", 7.0}, {"Q_total", 3.0}}},
        {"several streams, temperatures mix alike",
         "enveng_mixing_several_streams",
         R"({"Q": [3, 1], "C": [12.5, 24.5]})",
         {{"C_mix", 15.5}, {"Q_total", 4.0}}},
    };
    // Several streams take bare numbers and return C_mix in the same numbers: (2×3 + 0.5×120 +
    // 1×40)/3.5 = 106/3.5 ≈ 30.2857. The same flow weighting mixes temperatures: (3×12.5 +
    // 1×24.5)/4 = 15.5. Each case goes to harness::expect_solved in table order.
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

// Each pair is one physical input in two sets of units, and both must give the same answer.
// 3.472222e-06 1/s is 0.3/86400, and 40000 m is 40 km. 43200 m^3/day is 43200/86400 = 0.5 m^3/s,
// and 1800 m^3/h is 1800/3600 = 0.5 m^3/s.
TEST(RiversAndMixing, OtherUnitsGiveTheSameValues) {
    harness::expect_same_answer(
        "enveng_river_first_order_decay",
        R"({"C0": "20 mg/L", "k": "0.3 1/day", "x": "40 km", "u": "0.25 m/s"})",
        R"({"C0": "0.02 kg/m^3", "k": "3.472222222222222e-06 1/s", "x": "40000 m",
            "u": "0.25 m/s"})");
    harness::expect_same_answer("enveng_pollutant_load", R"({"Q": "0.5 m^3/s", "C": "30 mg/L"})",
                                R"({"Q": "43200 m^3/day", "C": "0.03 kg/m^3"})");
    harness::expect_same_answer(
        "enveng_mixing_two_streams",
        R"({"Qw": "0.5 m^3/s", "Cw": "200 mg/L", "Qr": "5 m^3/s", "Cr": "2 mg/L"})",
        R"({"Qw": "1800 m^3/h", "Cw": "200 mg/L", "Qr": "5 m^3/s", "Cr": "2 mg/L"})");
}

// Each expected message is the capability's title followed by the rule that failed. Several cases
// carry a second bad input so that the order of the checks is pinned.
TEST(RiversAndMixing, Refusals) {
    const std::string river = "First-order decay of a pollutant downstream (plug flow): ";
    const std::string load = "Pollutant mass load of a flow: ";
    const std::string two = "Concentration after mixing a discharge with a river: ";
    const std::string several = "Flow-weighted mixing of several streams: ";
    // For river decay, C0, k and u are checked before x, so C0 = 0 with x = -1 km reports the
    // positivity rule. Q = 0 with C = -1 reports the flow, and a zero Qr wins over a negative Cw.
    // The sum 1e308 + 1e308 overflows to infinity, so two valid flows still give a non-finite Q. A
    // single stream never reaches the procedure: the engine's length bound refuses it with its own
    // message, which has no title.
    const RefusedCase cases[] = {
        {"k = 0: a conservative substance cannot be given", "enveng_river_first_order_decay",
         R"({"C0": "20 mg/L", "k": "0 1/day", "x": "40 km", "u": "0.25 m/s"})", "INVALID_INPUT",
         river + "C0, k and u must be a positive number."},
        {"C0 = 0 before a negative x", "enveng_river_first_order_decay",
         R"({"C0": "0 mg/L", "k": "0.3 1/day", "x": "-1 km", "u": "0.25 m/s"})", "INVALID_INPUT",
         river + "C0, k and u must be a positive number."},
        {"u = 0", "enveng_river_first_order_decay",
         R"({"C0": "20 mg/L", "k": "0.3 1/day", "x": "40 km", "u": "0 m/s"})", "INVALID_INPUT",
         river + "C0, k and u must be a positive number."},
        {"a negative x", "enveng_river_first_order_decay",
         R"({"C0": "20 mg/L", "k": "0.3 1/day", "x": "-1 m", "u": "0.25 m/s"})", "INVALID_INPUT",
         river + "the distance x must be zero or positive."},
        {"Q = 0", "enveng_pollutant_load", R"({"Q": "0 m^3/s", "C": "-1 mg/L"})", "INVALID_INPUT",
         load + "the flow Q must be a positive number."},
        {"a negative C", "enveng_pollutant_load", R"({"Q": "0.5 m^3/s", "C": "-1 mg/L"})",
         "INVALID_INPUT", load + "the concentration C must be zero or positive."},
        {"a zero flow before bad concentrations", "enveng_mixing_two_streams",
         R"({"Qw": "0.5 m^3/s", "Cw": "-1 mg/L", "Qr": "0 m^3/s", "Cr": "2 mg/L"})",
         "INVALID_INPUT", two + "the flows Qw and Qr must be a positive number."},
        {"a negative concentration", "enveng_mixing_two_streams",
         R"({"Qw": "0.5 m^3/s", "Cw": "200 mg/L", "Qr": "5 m^3/s", "Cr": "-2 mg/L"})",
         "INVALID_INPUT", two + "the concentrations Cw and Cr must be zero or positive."},
        {"two flows whose sum overflows", "enveng_mixing_two_streams",
         R"({"Qw": "1e308 m^3/s", "Cw": "0 mg/L", "Qr": "1e308 m^3/s", "Cr": "0 mg/L"})",
         "INVALID_INPUT", two + "Q is not a finite number for these inputs."},
        {"lists of different lengths", "enveng_mixing_several_streams",
         R"({"Q": [1, 2], "C": [5, 6, 7]})", "INVALID_INPUT",
         several + "give at least two flows and as many concentrations."},
        {"a zero flow", "enveng_mixing_several_streams", R"({"Q": [1, 0], "C": [5, -6]})",
         "INVALID_INPUT", several + "every flow must be positive."},
        {"a negative concentration", "enveng_mixing_several_streams",
         R"({"Q": [1, 2], "C": [4, -1]})", "INVALID_INPUT",
         several + "every concentration must be zero or positive."},
        {"one stream: the engine's length bound", "enveng_mixing_several_streams",
         R"({"Q": [1], "C": [5]})", "INVALID_INPUT", "Q: needs at least 2 entries, got 1."},
    };
    // Each case's outcome code and full message go to harness::expect_refused in table order.
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

// Builds the two arguments of enveng_mixing_several_streams as runtime float lists, flows first
// and then concentrations. Either list may be empty, and their lengths need not match.
ov::PyValues two_lists(std::initializer_list<double> Q, std::initializer_list<double> C) {
    ov::PyValues q;
    for (double v : Q) q.push_back(ov::new_float(v));
    ov::PyValues c;
    for (double v : C) c.push_back(ov::new_float(v));
    return {ov::new_list(std::move(q)), ov::new_list(std::move(c))};
}

// Lists that the engine's length bounds and number reading never let through.
TEST(RiversAndMixing, SeveralStreamsCalledDirectly) {
    // The messages here carry neither the capability title nor the final period of the solve
    // refusals.
    const char* flow = "every flow must be positive";
    const char* concentration = "every concentration must be zero or positive";
    // One stream each and no streams both fall under the count rule. A negative flow beside a NaN
    // concentration still reports the flow, so every flow is checked before any concentration. NaN
    // and infinite flows fall under the positive-flow rule, and an infinite concentration under
    // the zero-or-positive rule.
    const DirectRefusal cases[] = {
        {"one stream each", "enveng_mixing_several_streams", two_lists({1.0}, {5.0}),
         "give at least two flows and as many concentrations"},
        {"no streams", "enveng_mixing_several_streams", two_lists({}, {}),
         "give at least two flows and as many concentrations"},
        {"a NaN flow", "enveng_mixing_several_streams", two_lists({1.0, kNaN}, {5.0, 6.0}), flow},
        {"an infinite flow", "enveng_mixing_several_streams", two_lists({kInf, 1.0}, {5.0, 6.0}),
         flow},
        {"flows before concentrations", "enveng_mixing_several_streams",
         two_lists({1.0, -1.0}, {kNaN, 6.0}), flow},
        {"an infinite concentration", "enveng_mixing_several_streams",
         two_lists({1.0, 2.0}, {5.0, kInf}), concentration},
    };
    for (const DirectRefusal& c : cases) harness::expect_direct_refusal(c);

    // The procedure itself sets no upper limit on the number of streams.
    ov::PyValues q(60, ov::new_float(1.0));
    // Sixty streams of flow 1 and concentration 2 give Q_total = 60 and C_mix = (60 × 2)/60 = 2.0.
    ov::PyValues c(60, ov::new_float(2.0));
    const ov::PyResult r = harness::call_procedure(
        "enveng_mixing_several_streams", {ov::new_list(std::move(q)), ov::new_list(std::move(c))});
    // The message is streamed only when the assertion fails, so r.error() is never read on
    // success.
    ASSERT_TRUE(r.ok()) << r.error().message();
    // The repr pins both keys, their order and the float formatting in one comparison.
    EXPECT_EQ(ov::py_repr(r.value()), "{'C_mix': 2.0, 'Q_total': 60.0}");
}

}  // namespace
