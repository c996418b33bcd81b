// Granular filtration: the loading rate of a bank of filters, the clean-bed head loss (Ergun) and
// the bed expansion in backwash. Both templates of each capability, the order of the checks, the
// ends of the allowed ranges and the refusals.
#include <gtest/gtest.h>

#include <limits>

#include "harness/procedure_cases.h"
#include "py/text.h"
#include "water_treatment/solved_through_cli.h"

namespace {

using harness::DirectRefusal;
using harness::floats;
using harness::RefusedCase;
using harness::SolvedCase;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Each name opens its capability's refusal messages on the solve path, so RefusalsThroughSolve
// builds the expected text by appending the reason.
const char kRateName[] = "Filtration (hydraulic loading) rate with one filter out of service: ";
const char kHeadlossName[] =
    "Clean-bed head loss through a granular filter (Ergun / Carman-Kozeny): ";
const char kBackwashName[] = "Filter bed expansion during backwash: ";
// eps_e is (vb/vs)^0.22. For 50 and 300 m/h, 0.1667^0.22 = 0.6742. The expected Le = L(1 − eps)/(1
// − eps_e) = 0.7 × 0.58 / 0.3258 = 1.2463 m, and expansion = (Le − L)/L = 0.7804. The bed counts
// as fluidised only when eps_e lies above eps and below 1.
const char kFluidise[] = "the backwash rate must fluidise the bed (eps < (vb/vs)^0.22 < 1)";

// v = Q/(N·A) and v_one_out = Q/((N − 1)·A). For the worked example, 0.462963 / (6 × 50) =
// 0.00154321 m/s and 0.462963 / 250 = 0.001851852 m/s, each × 3600 for m/h. The expected Re equals
// rho·v·psi·d/(mu·(1 − eps)): 998.2 × 0.00222222 × 0.85 × 0.0005 / (0.001002 × 0.6) = 1.568. The
// expected h = dP/(rho × 9.80665) = 0.7574 m.
const SolvedCase kTemplates[] = {
    {"rate, worked example",
     "enveng_filtration_rate",
     R"({"Q": "0.462963 m^3/s", "A": "50 m^2", "N": 6})",
     {{"v", 0.00154321},
      {"v_m_per_h", 5.555556},
      {"v_one_out", 0.001851852},
      {"v_one_out_m_per_h", 6.6666672}}},
    {"rate, first template",
     "enveng_filtration_rate",
     R"({"Q": "40000 m^3/day", "A": "50 m^2", "N": 6})",
     {{"v", 0.00154320987654},
      {"v_m_per_h", 5.55555555556},
      {"v_one_out", 0.00185185185185},
      {"v_one_out_m_per_h", 6.66666666667}}},
    {"rate, second template",
     "enveng_filtration_rate",
     R"({"Q": "12000 m^3/day", "A": "30 m^2", "N": 4})",
     {{"v", 0.00115740740741},
      {"v_m_per_h", 4.16666666667},
      {"v_one_out", 0.00154320987654},
      {"v_one_out_m_per_h", 5.55555555556}}},
    {"head loss, worked example",
     "enveng_filter_clean_bed_headloss",
     R"({"d": "0.0005 m", "eps": 0.4, "psi": 0.85, "L": "0.7 m", "v": "0.00222222 m/s",
         "rho": "998.2 kg/m^3", "mu": "0.001002 Pa*s"})",
     {{"dP", 7414.16338048}, {"h", 0.757397576111}, {"Re", 1.56810296357}}},
    {"head loss, first template",
     "enveng_filter_clean_bed_headloss",
     R"({"d": "0.5 mm", "eps": 0.4, "psi": 0.85, "L": "0.7 m", "v": "8 m/h",
         "rho": "998.2 kg/m^3", "mu": "0.001002 Pa*s"})",
     {{"dP", 7414.17092785}, {"h", 0.757398347116}, {"Re", 1.56810453168}}},
    {"head loss, second template",
     "enveng_filter_clean_bed_headloss",
     R"({"d": "1 mm", "eps": 0.45, "psi": 0.75, "L": "1 m", "v": "12 m/h",
         "rho": "999.7 kg/m^3", "mu": "0.001307 Pa*s"})",
     {{"dP", 4013.08926485}, {"h", 0.409344021956}, {"Re", 3.47673367184}}},
    {"backwash, worked example",
     "enveng_backwash_bed_expansion",
     R"({"L": "0.7 m", "eps": 0.42, "vb": "0.0138889 m/s", "vs": "0.0833333 m/s"})",
     {{"eps_e", 0.674228085702}, {"Le", 1.24627072556}, {"expansion", 0.780386750803}}},
    {"backwash, first template",
     "enveng_backwash_bed_expansion",
     R"({"L": "0.7 m", "eps": 0.42, "vb": "50 m/h", "vs": "300 m/h"})",
     {{"eps_e", 0.674227907706}, {"Le", 1.24627004462}, {"expansion", 0.780385778031}}},
    {"backwash, second template",
     "enveng_backwash_bed_expansion",
     R"({"L": "1 m", "eps": 0.4, "vb": "30 m/h", "vs": "250 m/h"})",
     {{"eps_e", 0.627219965337}, {"Le", 1.60952825851}, {"expansion", 0.609528258513}}},
};

// Runs every template through expect_solved, one case at a time.
TEST(Filtration, BothTemplatesOfEachCapability) {
    for (const SolvedCase& c : kTemplates) harness::expect_solved(c);
}

// The same kTemplates table also goes through the ov-cli path.
TEST(Filtration, TemplatesThroughOvCli) {
    water_treatment_tests::expect_solved_through_cli(kTemplates);
}

// Spelling pairs: 500 m^3/h is 12000 m^3/day and 300000 cm^2 is 30 m^2. 1000 um is 1 mm, 100 cm is
// 1 m, 288 m/day is 12 m/h, 0.9997 kg/L is 999.7 kg/m^3, and 1.307 mPa·s is 0.001307 Pa·s. 1000 mm
// is 1 m, 0.5 m/min is 30 m/h, and 6000 m/day is 250 m/h.
TEST(Filtration, OtherUnitsGiveTheSameAnswer) {
    harness::expect_same_answer("enveng_filtration_rate",
                                R"({"Q": "12000 m^3/day", "A": "30 m^2", "N": 4})",
                                R"({"Q": "500 m^3/h", "A": "300000 cm^2", "N": 4})");
    harness::expect_same_answer(
        "enveng_filter_clean_bed_headloss",
        R"({"d": "1 mm", "eps": 0.45, "psi": 0.75, "L": "1 m", "v": "12 m/h",
            "rho": "999.7 kg/m^3", "mu": "0.001307 Pa*s"})",
        R"({"d": "1000 um", "eps": 0.45, "psi": 0.75, "L": "100 cm", "v": "288 m/day",
            "rho": "0.9997 kg/L", "mu": "1.307 mPa*s"})");
    harness::expect_same_answer("enveng_backwash_bed_expansion",
                                R"({"L": "1 m", "eps": 0.4, "vb": "30 m/h", "vs": "250 m/h"})",
                                R"({"L": "1000 mm", "eps": 0.4, "vb": "0.5 m/min",
                                    "vs": "6000 m/day"})");
}

TEST(Filtration, RangeEnds) {
    // N = 2 is the smallest accepted count: v = 0.462963 / 100 and v_one_out = 0.462963 / 50 =
    // 0.00925926 m/s. psi = 1 is the top of the sphericity range and solves. With it Re = 1.8448,
    // which is the 1.5681 at psi = 0.85 divided by 0.85.
    const SolvedCase cases[] = {
        // Two filters: with one out, the other takes the whole flow.
        {"N = 2",
         "enveng_filtration_rate",
         R"({"Q": "0.462963 m^3/s", "A": "50 m^2", "N": 2})",
         {{"v", 0.00462963},
          {"v_m_per_h", 16.666668},
          {"v_one_out", 0.00925926},
          {"v_one_out_m_per_h", 33.333336}}},
        {"spheres, psi = 1",
         "enveng_filter_clean_bed_headloss",
         R"({"d": "0.0005 m", "eps": 0.4, "psi": 1, "L": "0.7 m", "v": "0.00222222 m/s",
             "rho": "998.2 kg/m^3", "mu": "0.001002 Pa*s"})",
         {{"dP", 5373.71627232}, {"h", 0.548954679105}, {"Re", 1.84482701597}}},
    };
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

TEST(Filtration, RefusalsThroughSolve) {
    const std::string rate = kRateName;
    const std::string headloss = kHeadlossName;
    // For backwash, vb = vs makes vb/vs = 1, so eps_e is exactly 1.0 and 1 − eps_e = 0 in Le's
    // denominator. vb above vs gives eps_e above 1. With 0.0001 / 0.0833333 = 0.0012, 0.0012^0.22
    // ≈ 0.228, which is below eps = 0.42. All three cases get the kFluidise message.
    const std::string backwash = kBackwashName;
    // Holds the worked head-loss example's last four inputs, so each case varies only d, eps and
    // psi. The string has no closing brace, and each case appends "}".
    const std::string example_bed = R"("L": "0.7 m", "v": "0.00222222 m/s", "rho": "998.2 kg/m^3",
                                       "mu": "0.001002 Pa*s")";
    // N = 1 and N = 201 come back in the engine's own wording, with no capability prefix. d = 0
    // with eps = 2 shows that positivity is checked before porosity, and eps = 1.5 with psi = 0
    // shows that porosity is checked before sphericity. eps is refused at both 0 and 1, so its
    // range is open. psi is refused at 0 and 1.01 but accepted at 1.
    const RefusedCase cases[] = {
        {"rate, Q = 0", "enveng_filtration_rate", R"({"Q": "0 m^3/s", "A": "50 m^2", "N": 6})",
         "INVALID_INPUT", rate + "Q and A must be a positive number."},
        // The engine keeps N within its declared bounds before the procedure runs.
        {"rate, N = 1", "enveng_filtration_rate",
         R"({"Q": "0.462963 m^3/s", "A": "50 m^2", "N": 1})", "INVALID_INPUT",
         "N: must be at least 2, got 1."},
        {"rate, N = 201", "enveng_filtration_rate",
         R"({"Q": "0.462963 m^3/s", "A": "50 m^2", "N": 201})", "INVALID_INPUT",
         "N: must be at most 200, got 201."},
        {"head loss, d = 0 before eps = 2", "enveng_filter_clean_bed_headloss",
         R"({"d": "0 m", "eps": 2, "psi": 0.85, )" + example_bed + "}", "INVALID_INPUT",
         headloss + "d, L, v, rho and mu must be a positive number."},
        {"head loss, eps = 0", "enveng_filter_clean_bed_headloss",
         R"({"d": "0.0005 m", "eps": 0, "psi": 0.85, )" + example_bed + "}", "INVALID_INPUT",
         headloss + "the porosity eps must be a fraction between 0 and 1."},
        {"head loss, eps = 1", "enveng_filter_clean_bed_headloss",
         R"({"d": "0.0005 m", "eps": 1, "psi": 0.85, )" + example_bed + "}", "INVALID_INPUT",
         headloss + "the porosity eps must be a fraction between 0 and 1."},
        {"head loss, psi = 0", "enveng_filter_clean_bed_headloss",
         R"({"d": "0.0005 m", "eps": 0.4, "psi": 0, )" + example_bed + "}", "INVALID_INPUT",
         headloss + "the sphericity psi must be a fraction between 0 and 1."},
        {"head loss, psi above 1", "enveng_filter_clean_bed_headloss",
         R"({"d": "0.0005 m", "eps": 0.4, "psi": 1.01, )" + example_bed + "}", "INVALID_INPUT",
         headloss + "the sphericity psi must be a fraction between 0 and 1."},
        {"head loss, eps before psi", "enveng_filter_clean_bed_headloss",
         R"({"d": "0.0005 m", "eps": 1.5, "psi": 0, )" + example_bed + "}", "INVALID_INPUT",
         headloss + "the porosity eps must be a fraction between 0 and 1."},
        // (eps^3 pd) pd underflows to 0.0 and the viscous term divides by zero.
        {"head loss, d = 1e-170 m", "enveng_filter_clean_bed_headloss",
         R"({"d": "1e-170 m", "eps": 0.4, "psi": 0.85, )" + example_bed + "}", "INTERNAL_ERROR",
         harness::kInternalError},
        {"backwash, L = 0", "enveng_backwash_bed_expansion",
         R"({"L": "0 m", "eps": 0.42, "vb": "50 m/h", "vs": "300 m/h"})", "INVALID_INPUT",
         backwash + "L, vb and vs must be a positive number."},
        {"backwash, eps = 1", "enveng_backwash_bed_expansion",
         R"({"L": "0.7 m", "eps": 1, "vb": "50 m/h", "vs": "300 m/h"})", "INVALID_INPUT",
         backwash + "the porosity eps must be a fraction between 0 and 1."},
        {"backwash, vb = vs gives eps_e = 1.0 exactly", "enveng_backwash_bed_expansion",
         R"({"L": "0.7 m", "eps": 0.42, "vb": "300 m/h", "vs": "300 m/h"})", "INVALID_INPUT",
         backwash + kFluidise + "."},
        {"backwash, vb above vs", "enveng_backwash_bed_expansion",
         R"({"L": "0.7 m", "eps": 0.42, "vb": "400 m/h", "vs": "300 m/h"})", "INVALID_INPUT",
         backwash + kFluidise + "."},
        {"backwash too slow: eps_e about 0.228, below eps", "enveng_backwash_bed_expansion",
         R"({"L": "0.7 m", "eps": 0.42, "vb": "0.0001 m/s", "vs": "0.0833333 m/s"})",
         "INVALID_INPUT", backwash + kFluidise + "."},
    };
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

TEST(Filtration, ChecksCalledDirectly) {
    // Builds Q, A = 50 m^2 and N, with N taken as any PyValue so the cases can pass an Int, a
    // Float or a Bool.
    auto rate = [](double Q, ov::PyValue N) {
        ov::PyValues args = floats({Q, 50.0});
        args.push_back(std::move(N));
        return args;
    };
    const char* filters = "give at least two filters (one may be out of service)";
    // N must be an Int of at least 2. A whole Float 6.0 is refused, and True counts as 1 and is
    // refused too. With Q = 0 and N = 1 the Q message comes first. In head loss and backwash, a
    // NaN eps or psi gets the finite-number message rather than a range one.
    const DirectRefusal cases[] = {
        {"N = 1", "enveng_filtration_rate", rate(0.462963, ov::new_int(1)), filters},
        {"N a Float, even a whole one", "enveng_filtration_rate",
         rate(0.462963, ov::new_float(6.0)), filters},
        {"N = True counts as 1", "enveng_filtration_rate", rate(0.462963, ov::new_bool(true)),
         filters},
        {"Q = 0 before N", "enveng_filtration_rate", rate(0.0, ov::new_int(1)),
         "Q and A must be a positive number"},
        {"head loss, NaN eps", "enveng_filter_clean_bed_headloss",
         floats({0.0005, kNaN, 0.85, 0.7, 0.00222222, 998.2, 0.001002}),
         "every input must be a finite number"},
        {"head loss, NaN psi", "enveng_filter_clean_bed_headloss",
         floats({0.0005, 0.4, kNaN, 0.7, 0.00222222, 998.2, 0.001002}),
         "every input must be a finite number"},
        {"backwash, NaN eps", "enveng_backwash_bed_expansion",
         floats({0.7, kNaN, 0.0138889, 0.0833333}), "every input must be a finite number"},
    };
    for (const DirectRefusal& c : cases) harness::expect_direct_refusal(c);

    // Beyond the engine's bound of 200 the procedure itself computes normally.
    const ov::PyResult many =
        harness::call_procedure("enveng_filtration_rate", rate(0.462963, ov::new_int(500)));
    // Asserting first means value() is read only on a successful result.
    ASSERT_TRUE(many.ok()) << many.error().message();
    // N = 500 gives v = 0.462963 / (500 × 50) = 1.851852e-05 m/s and v_one_out = 0.462963 / (499 ×
    // 50) = 1.8556e-05 m/s.
    EXPECT_EQ(ov::py_repr(many.value()),
              "{'v': 1.851852e-05, 'v_m_per_h': 0.066666672, 'v_one_out': 1.85556312625e-05, "
              "'v_one_out_m_per_h': 0.0668002725451}");
}

}  // namespace
