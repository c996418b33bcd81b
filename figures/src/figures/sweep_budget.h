#pragma once
// The budget that all re-solves of one figure set share: a run cap, a work cap in the runtime's
// work units and a wall clock of 250 ms from the start of the figure building. The cost of one run
// is learned from the user's own solve (or from a first measuring run), so the work cap and the
// per-run allowance scale with the capability.
//
//   SweepBudget budget = make_sweep_budget(model, key, target, request_budget, ms);
//   adopt_base_answer(budget, remembered_work);            // or let the first run measure
//   if (runs_left(budget) >= 9) ...
//   std::optional<Answer> a = solve_with_budget(budget, inputs);  // SOLVED answers only
//
// Time comes from a clock that tests replace with a fake one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/answer.h"
#include "engine/request.h"

namespace ov {
struct Model;
}

namespace ov::figures {

inline constexpr std::uint64_t kMaxRuns = 400;
inline constexpr std::uint64_t kMinRunCost = 2000;
inline constexpr std::uint64_t kExpensiveRunCost = 20000;
inline constexpr double kRunTimeWindowMs = 450.0;
inline constexpr std::uint64_t kFigureWallBudgetUs = 250000;

// Nanoseconds of a monotonic clock.
using MonotonicClock = std::int64_t (*)();
std::int64_t steady_clock_ns();

struct SweepBudget {
    const Model* model = nullptr;
    std::string key;
    std::optional<std::string> target;
    std::optional<double> ms;  // the caller's time for one solve
    MonotonicClock clock = steady_clock_ns;
    std::int64_t start_ns = 0;
    bool cost_known = false;
    std::uint64_t cost = 0;  // work units of one run, at least kMinRunCost once known
    std::uint64_t runs = 0;  // runs started (every run that passed the gates)
    std::uint64_t max_runs = kMaxRuns;
    std::uint64_t work_total = 0;  // work of the limited runs
    std::uint64_t runs_done = 0;   // limited runs made
    std::uint64_t work_spent = 0;  // work charged against the work cap
    bool hit_work_limit = false;   // the last run was stopped by its work limit
};

// Starts the clock. No request budget gives 400 runs, 0 gives one run, more at most 400.
SweepBudget make_sweep_budget(const Model& model, std::string_view key,
                              std::optional<std::string> target,
                              std::optional<std::uint64_t> request_budget, std::optional<double> ms,
                              MonotonicClock clock = steady_clock_ns);

// The user's own solve is known: its work sets the cost of a run; nothing is charged.
void adopt_base_answer(SweepBudget& budget, std::uint64_t work_used);

// 400 when a time hint is given and a run is known to cost at least 20000 units; else max_runs.
std::uint64_t run_cap(const SweepBudget& budget);
// Meaningful once the cost is known: with a time hint the work of min(450 / ms, 400) runs, else
// one and a half times the work of max_runs runs (2^63 - 1 when that overflows).
std::uint64_t work_cap(const SweepBudget& budget);
// Whole microseconds since the start; 0 when the clock reads earlier.
std::uint64_t elapsed_us(const SweepBudget& budget);
// The three gates every run must pass: run cap, work cap (once the cost is known), wall clock.
bool run_allowed(const SweepBudget& budget);

// One re-solve of the budget's capability. Present only when the run was allowed, stayed within
// its work allowance and ended SOLVED. The first run of a budget without a known cost measures
// it and runs without a limit. A fatal stop or an allocation failure inside the solve ends the
// run like a failed one; the thread's work limit is restored in every case.
std::optional<Answer> solve_with_budget(SweepBudget& budget, const RequestInputs& inputs);

// How many more runs the budget is expected to allow, by runs, by work and by time; 0 once the
// wall clock is spent.
std::uint64_t runs_left(const SweepBudget& budget);

}  // namespace ov::figures
