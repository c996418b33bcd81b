// First-order BOD kinetics: the BOD exerted after a time, and the fit of k and L0 to BOD data by a
// grid scan of the stationarity and a bisection of its one sign change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/procedure_cases.h"
#include "harness/work_steps.h"
#include "py/builtins.h"
#include "py/text.h"
#include "py/work.h"
#include "topics/water_quality/bod_fit.h"
#include "topics/water_quality/water_quality_procedures.h"

namespace {

using harness::float_list;

using harness::RefusedCase;
using harness::SolvedCase;
using harness::work_of;

TEST(BodKinetics, TemplatesAndSpecialValues) {
    const SolvedCase cases[] = {
        {"BOD exerted, worked example",
         "enveng_bod_exerted",
         R"({"L0": "250 mg/L", "k": "0.23 1/day", "t": "5 day"})",
         {{"BOD_t", 0.170840807655}, {"L_t", 0.0791591923448}, {"BOD_t_mgL", 170.840807655}}},
        {"BOD exerted, second template",
         "enveng_bod_exerted",
         R"({"L0": "30 mg/L", "k": "0.1 1/day", "t": "3 day"})",
         {{"BOD_t", 0.00777545337955}, {"L_t", 0.0222245466205}, {"BOD_t_mgL", 7.77545337955}}},
        {"BOD exerted, t = 0",
         "enveng_bod_exerted",
         R"({"L0": "250 mg/L", "k": "0.23 1/day", "t": "0 s"})",
         {{"BOD_t", 0.0}, {"L_t", 0.25}, {"BOD_t_mgL", 0.0}}},
        {"BOD exerted, a k t so large that nothing remains",
         "enveng_bod_exerted",
         R"({"L0": "250 mg/L", "k": "1 1/s", "t": "1000 s"})",
         {{"BOD_t", 0.25}, {"L_t", 0.0}, {"BOD_t_mgL", 250.0}}},
        {"fit, first template",
         "enveng_bod_rate_fit",
         R"({"t": [1, 2, 3, 5, 7, 10], "y": [41, 74, 98, 132, 152, 168]})",
         {{"k", 3.00244020212e-06},
          {"k_per_day", 0.259410833463},
          {"L0", 0.181571752714},
          {"L0_mgL", 181.571752714},
          {"rss", 0.532713769663}}},
        {"fit, second template",
         "enveng_bod_rate_fit",
         R"({"t": [2, 4, 6, 8, 10], "y": [11, 18, 22, 24, 26]})",
         {{"k", 2.91963756763e-06},
          {"k_per_day", 0.252256685844},
          {"L0", 0.02807538814},
          {"L0_mgL", 28.07538814},
          {"rss", 0.201668959591}}},
        {"fit, unsorted times",
         "enveng_bod_rate_fit",
         R"({"t": [3, 1, 2], "y": [50, 20, 35]})",
         {{"k", 1.87844026677e-06},
          {"k_per_day", 0.162297239049},
          {"L0", 0.128989363625},
          {"L0_mgL", 128.989363625},
          {"rss", 1.10198734419}}},
        {"fit, data that level off almost at once",
         "enveng_bod_rate_fit",
         R"({"t": [1, 2, 3], "y": [100, 100, 100.0001]})",
         {{"k", 0.000167924264912},
          {"k_per_day", 14.5086564884},
          {"L0", 0.10000005},
          {"L0_mgL", 100.00005},
          {"rss", 4.99999750065e-09}}},
    };
    for (const SolvedCase& c : cases) harness::expect_solved(c);
}

TEST(BodKinetics, OtherUnitsGiveTheSameValues) {
    harness::expect_same_answer("enveng_bod_exerted",
                                R"({"L0": "250 mg/L", "k": "0.23 1/day", "t": "5 day"})",
                                R"({"L0": "250 mg/L", "k": "0.23 1/day", "t": "120 h"})");
    harness::expect_same_answer("enveng_bod_exerted",
                                R"({"L0": "250 mg/L", "k": "0.23 1/day", "t": "5 day"})",
                                R"({"L0": "0.25 kg/m^3", "k": "2.662037037037037e-06 1/s",
                                    "t": "432000 s"})");
}

TEST(BodKinetics, Refusals) {
    const std::string exerted = "BOD exerted after a time (first-order): ";
    const std::string fit = "BOD rate constant and ultimate BOD fitted to BOD data: ";
    const std::string undetermined =
        "the data do not determine one first-order rate constant between 0.001 and 20 per day.";
    const RefusedCase cases[] = {
        {"L0 and k before t", "enveng_bod_exerted",
         R"({"L0": "0 mg/L", "k": "0.23 1/day", "t": "-1 day"})", "INVALID_INPUT",
         exerted + "L0 and k must be a positive number."},
        {"k = 0", "enveng_bod_exerted", R"({"L0": "250 mg/L", "k": "0 1/day", "t": "5 day"})",
         "INVALID_INPUT", exerted + "L0 and k must be a positive number."},
        {"a negative t", "enveng_bod_exerted",
         R"({"L0": "250 mg/L", "k": "0.23 1/day", "t": "-1 s"})", "INVALID_INPUT",
         exerted + "the time t must be zero or positive."},
        {"four times and three values", "enveng_bod_rate_fit",
         R"({"t": [1, 2, 3, 5], "y": [41, 74, 98]})", "INVALID_INPUT",
         fit + "give at least three times and as many BOD values."},
        {"a zero time before a bad value", "enveng_bod_rate_fit",
         R"({"t": [0, 2, 3], "y": [41, -74, 98]})", "INVALID_INPUT",
         fit + "every time must be positive (days)."},
        {"a zero BOD value", "enveng_bod_rate_fit", R"({"t": [1, 2, 3], "y": [41, 0, 98]})",
         "INVALID_INPUT", fit + "every BOD value must be positive (mg/L)."},
        {"the first check of the first documented form", "enveng_bod_rate_fit",
         R"({"t": [2, 2, 3, 5, 7, 10], "y": [41, 74, 98, 132, 152, 168]})", "INVALID_INPUT",
         fit + "the times must be distinct."},
        {"BOD proportional to time", "enveng_bod_rate_fit",
         R"({"t": [1, 2, 3], "y": [10, 20, 30]})", "INVALID_INPUT", fit + undetermined},
        {"equal BOD values", "enveng_bod_rate_fit", R"({"t": [1, 2, 3], "y": [100, 100, 100]})",
         "INVALID_INPUT", fit + undetermined},
        {"falling BOD values", "enveng_bod_rate_fit", R"({"t": [1, 2, 3], "y": [60, 50, 30]})",
         "INVALID_INPUT", fit + undetermined},
        {"two sign changes", "enveng_bod_rate_fit",
         R"({"t": [0.5, 2, 20, 50], "y": [35, 12, 24, 94]})", "INVALID_INPUT", fit + undetermined},
        {"two entries: the engine's length bound", "enveng_bod_rate_fit",
         R"({"t": [1, 2], "y": [41, 74]})", "INVALID_INPUT", "t: needs at least 3 entries, got 2."},
        {"every time below about 5.6e-14 day: a zero divisor, an internal error",
         "enveng_bod_rate_fit", R"({"t": [1e-14, 2e-14, 3e-14], "y": [1, 2, 3]})", "INTERNAL_ERROR",
         harness::kInternalError},
    };
    for (const RefusedCase& c : cases) harness::expect_refused(c);
}

TEST(BodRateFit, GridRunsFromOneThousandthToTwentyPerDay) {
    const ov::Result<ov::PyValues> grid = enveng::bod_rate_grid();
    ASSERT_TRUE(grid.ok());
    ASSERT_EQ(grid.value().size(), 401u);
    EXPECT_EQ(grid.value()[0].as_float(), 0.001);
    EXPECT_EQ(grid.value()[400].as_float(), 20.0);
    EXPECT_EQ(grid.value()[1].as_float(), 0.0010250677611879389);
    EXPECT_EQ(grid.value()[224].as_float(), 0.25619862676081706);
    EXPECT_EQ(grid.value()[225].as_float(), 0.26262095275313485);
}

TEST(BodRateFit, SignChangesOnTheGrid) {
    struct Case {
        const char* name;
        ov::PyValue t, y;
        std::vector<std::size_t> brackets;
    };
    const Case cases[] = {
        {"first template",
         float_list({1, 2, 3, 5, 7, 10}),
         float_list({41, 74, 98, 132, 152, 168}),
         {224}},
        {"second template", float_list({2, 4, 6, 8, 10}), float_list({11, 18, 22, 24, 26}), {223}},
        {"unsorted times", float_list({3, 1, 2}), float_list({50, 20, 35}), {205}},
        {"a plateau", float_list({1, 2, 3}), float_list({100, 100, 100.0001}), {387}},
        {"no sign change", float_list({1, 2, 3}), float_list({10, 20, 30}), {}},
        {"two sign changes, from 1.951 and 2.760 per day",
         float_list({0.5, 2, 20, 50}),
         float_list({35, 12, 24, 94}),
         {306, 320}},
    };
    const ov::PyValues grid = enveng::bod_rate_grid().value();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = enveng::bod_sign_changes(grid, c.t, c.y);
        ASSERT_TRUE(found.ok());
        EXPECT_EQ(found.value(), c.brackets);
    }
}

// One evaluation of the stationarity costs 14 work steps per data point and one for the L0
// division; a fit that finds no sign change has paid for the checks, the grid, the 401
// evaluations of the scan and the 400 sign comparisons.
TEST(BodRateFit, WorkStepsOfTheScan) {
    const ov::PyValue t = float_list({1, 2, 3});
    const ov::PyValue y = float_list({10, 20, 30});
    const std::uint64_t evaluation = 14 * 3 + 1;
    EXPECT_EQ(work_of([&] { return enveng::bod_stationarity(ov::new_float(0.2), t, y); }),
              evaluation);
    const std::uint64_t checks = 1 + 3 + 3;  // 3 <= len(t), then each time and each value
    const std::uint64_t grid = 1 + 401 * 2;  // n + 1, then i / n and 0.001 * ... per point
    const std::uint64_t signs = 400 * 2;
    EXPECT_EQ(work_of([&] { return enveng::enveng_bod_rate_fit(t, y); }),
              checks + grid + 401 * evaluation + signs);
}

// The bisection of the one bracket halves it until the midpoint meets an end (adjacent doubles):
// 46 halvings for the first template, each one evaluation and four steps of its own.
TEST(BodRateFit, BisectionEndsOnAdjacentDoubles) {
    const ov::PyValue t = float_list({1, 2, 3, 5, 7, 10});
    const ov::PyValue y = float_list({41, 74, 98, 132, 152, 168});
    const std::uint64_t evaluation = 14 * 6 + 1;
    const std::uint64_t scan = (1 + 6 + 6) + (1 + 401 * 2) + 401 * evaluation + 400 * 2;
    const std::uint64_t ends = 2 * evaluation + 2;  // f(lo), f(hi) and their two signs
    const std::uint64_t halvings = 46 * (evaluation + 4);
    const std::uint64_t last = 2 + 2;  // the midpoint equal to an end, then the result
    const std::uint64_t after = (6 * 6 + 1) + 5 * 6 + 2 + 5;  // L0, rss, SI outputs, rounding
    EXPECT_EQ(work_of([&] { return enveng::enveng_bod_rate_fit(t, y); }),
              scan + 1 + ends + halvings + last + after);
}

// Under a work limit below its cost the fit stops with the runtime's work-limit error, which
// the figure builder's budgeted re-solves rely on.
TEST(BodRateFit, StopsAtAWorkLimit) {
    const ov::PyValue t = float_list({1, 2, 3, 5, 7, 10});
    const ov::PyValue y = float_list({41, 74, 98, 132, 152, 168});
    ov::set_work_limit(ov::work_counter() + 30000);
    const ov::PyResult r = enveng::enveng_bod_rate_fit(t, y);
    ov::set_work_limit(ov::kNoWorkLimit);
    ov::set_work_limit_hit(false);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().kind(), ov::PyErrorKind::Unsupported);
    EXPECT_EQ(r.error().message(), "work limit");
}

// The fit's callable holds its own handles to the lists and is gone when the fit returns; the
// caller's lists are unchanged.
TEST(BodRateFit, ReleasesItsCallableAndLeavesTheListsAlone) {
    const ov::PyValue t = float_list({3, 1, 2});
    const ov::PyValue y = float_list({50, 20, 35});
    const std::int64_t before = ov::live_blocks();
    {
        const ov::PyResult r = enveng::enveng_bod_rate_fit(t, y);
        ASSERT_TRUE(r.ok());
    }
    EXPECT_EQ(ov::live_blocks(), before);
    EXPECT_EQ(ov::py_repr(t), "[3.0, 1.0, 2.0]");
    EXPECT_EQ(ov::py_repr(y), "[50.0, 20.0, 35.0]");

    const ov::PyValue f = enveng::make_bod_stationarity(t, y);
    const ov::PyResult at_none = ov::py_call(f, {});
    ASSERT_FALSE(at_none.ok());  // k reads as None: the first operation refuses it
    EXPECT_EQ(at_none.error().kind(), ov::PyErrorKind::Type);
}

}  // namespace
