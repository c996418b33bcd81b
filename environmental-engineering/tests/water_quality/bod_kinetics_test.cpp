// The fit of k and L0 to BOD data by a grid scan of the stationarity and a bisection of its one
// sign change: the grid, the work steps, the work limit and what the fit leaves behind. The BOD
// kinetics through solve are in cases/bod_kinetics.json, the grid's sign changes in
// cases/bod_rate_fit.json.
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
using harness::work_of;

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
