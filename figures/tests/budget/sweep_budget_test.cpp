// The shared budget of the re-solves: run cap, work cap and allowance, the wall clock, under a
// fake clock that each solve of the synthetic model moves on.
#include "figures/sweep_budget.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "harness/synthetic_model.h"
#include "lib/fatal.h"
#include "py/work.h"

namespace ov::figures {
namespace {

using figtest::counters;

struct Seen {
    std::uint64_t allowance = 0;  // the work the last run was allowed
    std::uint64_t spend = 0;      // work the procedure spends per run
    bool ignore_limit = false;    // return an answer even when the limit was passed
    bool fatal = false;
};
Seen& seen() {
    static thread_local Seen s;
    return s;
}

class SweepBudgetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        figtest::reset_counters();
        seen() = {};
        figtest::procedures()["t_work"] = [](const KeywordMap&) -> std::optional<figtest::Outputs> {
            seen().allowance =
                work_limit() == kNoWorkLimit ? kNoWorkLimit : work_limit() - work_counter();
            if (seen().fatal) fatal_stop("a test's broken invariant");
            const bool within = figtest::spend_work(seen().spend);
            if (!within && !seen().ignore_limit) return std::nullopt;
            return figtest::outputs({{"y", JsonValue(1.0)}});
        };
    }
    Model model = figtest::make_model({figtest::capability("t_work", {}, {{"y"}}, "y")});
    SweepBudget budget(std::optional<std::uint64_t> runs, std::optional<double> ms = std::nullopt) {
        return make_sweep_budget(model, "t_work", std::nullopt, runs, ms, figtest::fake_clock);
    }
};

TEST_F(SweepBudgetTest, RunCapFromTheRequest) {
    struct Case {
        std::optional<std::uint64_t> request;
        std::uint64_t cap;
    };
    const Case cases[] = {{std::nullopt, 400}, {0, 1}, {7, 7}, {100000, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.value_or(999));
        const SweepBudget b = budget(c.request);
        EXPECT_EQ(run_cap(b), c.cap);
        EXPECT_EQ(runs_left(b), c.cap);  // no cost known, no run made: the cap alone
    }
}

TEST_F(SweepBudgetTest, CostFloorWorkCapAndAllowance) {
    struct Case {
        const char* name;
        std::optional<std::uint64_t> request;
        std::optional<double> ms;
        std::uint64_t work_used;
        std::uint64_t cost;
        std::uint64_t cap;
        std::uint64_t runs;
    };
    const Case cases[] = {
        {"floor", std::nullopt, std::nullopt, 500, 2000, 1200000, 400},
        {"above the floor", std::nullopt, std::nullopt, 2500, 2500, 1500000, 400},
        {"time hint and an expensive run", 5, 9.0, 30000, 30000, 1500000, 400},
        {"cheap run keeps the request's cap", 5, 9.0, 3000, 3000, 150000, 5},
        {"factor capped at 400", std::nullopt, 0.5, 2000, 2000, 800000, 400},
        {"overflow saturates", std::nullopt, std::nullopt, std::uint64_t{1} << 62,
         std::uint64_t{1} << 62, (std::uint64_t{1} << 63) - 1, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SweepBudget b = budget(c.request, c.ms);
        adopt_base_answer(b, c.work_used);
        EXPECT_EQ(b.cost, c.cost);
        EXPECT_EQ(work_cap(b), c.cap);
        EXPECT_EQ(run_cap(b), c.runs);
        EXPECT_EQ(b.runs, 0u);
        EXPECT_EQ(b.work_spent, 0u);
    }
    // Without a time hint, cost 2000 and 400 runs: each run may spend max(3000, C / 8).
    SweepBudget b = budget(std::nullopt);
    adopt_base_answer(b, 500);
    ASSERT_TRUE(solve_with_budget(b, {}));
    EXPECT_EQ(seen().allowance, 150000u);
    EXPECT_EQ(work_limit(), kNoWorkLimit);
}

TEST_F(SweepBudgetTest, ZeroBudgetAllowsOneRun) {
    SweepBudget measuring = budget(0);
    EXPECT_TRUE(solve_with_budget(measuring, {}));
    EXPECT_TRUE(measuring.cost_known);
    EXPECT_EQ(measuring.work_spent, measuring.cost);
    EXPECT_FALSE(solve_with_budget(measuring, {}));
    EXPECT_EQ(counters().solves, 1u);

    SweepBudget adopted = budget(0);
    adopt_base_answer(adopted, 100);
    EXPECT_TRUE(solve_with_budget(adopted, {}));
    EXPECT_FALSE(solve_with_budget(adopted, {}));
    EXPECT_EQ(counters().solves, 2u);
    EXPECT_EQ(runs_left(adopted), 0u);
}

TEST_F(SweepBudgetTest, WorkLimitedAnswerIsDiscardedButCharged) {
    SweepBudget b = budget(std::nullopt);
    adopt_base_answer(b, 2000);  // allowance 150000
    seen().spend = 200000;
    seen().ignore_limit = true;
    const std::uint64_t before = work_counter();
    EXPECT_FALSE(solve_with_budget(b, {}));
    EXPECT_TRUE(b.hit_work_limit);
    EXPECT_EQ(b.work_spent, work_counter() - before);
    EXPECT_GT(b.work_spent, 150000u);
    EXPECT_EQ(b.runs_done, 1u);
    EXPECT_EQ(work_limit(), kNoWorkLimit);
    EXPECT_FALSE(work_limit_hit());
    // The next run starts with a clear flag.
    seen().spend = 10;
    EXPECT_TRUE(solve_with_budget(b, {}));
    EXPECT_FALSE(b.hit_work_limit);
}

TEST_F(SweepBudgetTest, WorkCapStopsRuns) {
    SweepBudget b = budget(std::nullopt);
    adopt_base_answer(b, 2000);  // C = 1200000, each run stopped at its allowance of 150000
    seen().spend = 1000000;
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(solve_with_budget(b, {}));
    EXPECT_GE(b.work_spent, work_cap(b));
    EXPECT_EQ(runs_left(b), 0u);
    seen().spend = 0;
    EXPECT_FALSE(solve_with_budget(b, {}));  // runs are left, work is not
    EXPECT_EQ(counters().solves, 8u);
}

TEST_F(SweepBudgetTest, WallClockCutAtTwoHundredFiftyMilliseconds) {
    counters().ns_per_solve = 100'000'000;  // each solve takes 100 ms
    SweepBudget b = budget(std::nullopt);
    adopt_base_answer(b, 2000);
    EXPECT_TRUE(solve_with_budget(b, {}));
    // 100 ms for one run: 1 more fits in the 150 ms left.
    EXPECT_EQ(runs_left(b), 1u);
    EXPECT_TRUE(solve_with_budget(b, {}));
    EXPECT_TRUE(solve_with_budget(b, {}));  // starts at 200 ms, ends at 300 ms
    EXPECT_EQ(elapsed_us(b), 300000u);
    EXPECT_EQ(runs_left(b), 0u);
    EXPECT_FALSE(run_allowed(b));
    EXPECT_FALSE(solve_with_budget(b, {}));
    EXPECT_EQ(counters().solves, 3u);

    // A clock that reads earlier than the start counts as no time passed.
    counters().now_ns = 0;
    SweepBudget later = budget(std::nullopt);
    counters().now_ns = -5;
    EXPECT_EQ(elapsed_us(later), 0u);
    counters().now_ns = 249'999'999;
    EXPECT_EQ(runs_left(later), 400u);
    counters().now_ns = 250'000'000;
    EXPECT_EQ(runs_left(later), 0u);
}

TEST_F(SweepBudgetTest, WorkEstimateOfTheLimitedRuns) {
    SweepBudget b = budget(std::nullopt);
    adopt_base_answer(b, 2000);  // C = 1200000
    seen().spend = 100000;
    ASSERT_TRUE(solve_with_budget(b, {}));
    // (1200000 - 100000) / 100000: 11 more runs of this size.
    EXPECT_EQ(runs_left(b), 11u);
}

TEST_F(SweepBudgetTest, FatalStopInsideARunLosesThatRunOnly) {
    SweepBudget b = budget(std::nullopt);
    adopt_base_answer(b, 2000);
    seen().fatal = true;
    EXPECT_FALSE(solve_with_budget(b, {}));
    EXPECT_EQ(work_limit(), kNoWorkLimit);
    EXPECT_EQ(b.runs, 1u);
    seen().fatal = false;
    EXPECT_TRUE(solve_with_budget(b, {}));
}

TEST_F(SweepBudgetTest, FailedRunsAreChargedAndGiveNothing) {
    figtest::procedures()["t_work"] = [](const KeywordMap&) -> std::optional<figtest::Outputs> {
        return std::nullopt;
    };
    SweepBudget b = budget(std::nullopt);
    EXPECT_FALSE(solve_with_budget(b, {}));  // the measuring run, INVALID_INPUT
    EXPECT_TRUE(b.cost_known);
    EXPECT_EQ(b.runs, 1u);
    EXPECT_FALSE(solve_with_budget(b, {}));
    EXPECT_EQ(b.runs, 2u);
    EXPECT_EQ(b.runs_done, 1u);
}

}  // namespace
}  // namespace ov::figures
