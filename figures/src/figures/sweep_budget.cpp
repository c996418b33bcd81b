/*
 * Meters the repeated solves of a sweep against a run count, a work total and a wall-clock budget.
 * make_sweep_budget starts the clock. The first solve, or adopt_base_answer, fixes the cost of one
 * run. Each later solve runs under a thread work limit sized from that cost. run_allowed and
 * runs_left read the same counters that solve_with_budget updates: runs, work_spent, work_total
 * and runs_done.
 */
#include "figures/sweep_budget.h"

#include <algorithm>
#include <chrono>
#include <new>

#include "engine/solve.h"
#include "figures/base/saturate.h"
#include "lib/fatal.h"
#include "py/work.h"

namespace ov::figures {
namespace {

std::uint64_t minus_or_zero(std::uint64_t a, std::uint64_t b) {
    return a > b ? a - b : 0;
}

// Sets the thread's work limit for one run and restores "no limit" however the run ends.
class WorkLimitScope {
  public:
    explicit WorkLimitScope(std::uint64_t allowance) {
        // The limit is absolute, the current counter plus the allowance. The hit flag is cleared
        // so an earlier run's flag is not read.
        set_work_limit(saturating_add(work_counter(), allowance));
        set_work_limit_hit(false);
    }
    // The destructor also runs when an exception leaves the solve, so the limit never outlives the
    // run.
    ~WorkLimitScope() { set_work_limit(kNoWorkLimit); }
    WorkLimitScope(const WorkLimitScope&) = delete;
    WorkLimitScope& operator=(const WorkLimitScope&) = delete;
};

// A re-solve is a worker boundary: a broken invariant or a failed allocation inside it loses
// that one point, not the figures.
std::optional<Answer> guarded_solve(const SweepBudget& budget, const RequestInputs& inputs) {
    // Only FatalStop and bad_alloc become a missing answer; any other exception propagates.
    try {
        return solve(*budget.model, budget.key, inputs, budget.target);
    } catch (const FatalStop&) {
    } catch (const std::bad_alloc&) {
    }
    return std::nullopt;
}

}  // namespace

std::int64_t steady_clock_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

SweepBudget make_sweep_budget(const Model& model, std::string_view key,
                              std::optional<std::string> target,
                              std::optional<std::uint64_t> request_budget, std::optional<double> ms,
                              MonotonicClock clock) {
    SweepBudget b;
    // A null clock falls back to steady_clock_ns.
    b.clock = clock ? clock : steady_clock_ns;
    b.start_ns = b.clock();
    b.model = &model;
    b.key = std::string(key);
    b.target = std::move(target);
    b.ms = ms;
    // A request budget of 0 still allows one run, a larger one is clamped to kMaxRuns, and no
    // request budget leaves max_runs at its default.
    if (request_budget) b.max_runs = *request_budget == 0 ? 1 : std::min(*request_budget, kMaxRuns);
    return b;
}

// This fixes the cost from a solve made outside the budget without counting a run or any spent
// work.
void adopt_base_answer(SweepBudget& budget, std::uint64_t work_used) {
    budget.cost_known = true;
    budget.cost = std::max(work_used, kMinRunCost);
}

std::uint64_t run_cap(const SweepBudget& b) {
    // A timed sweep whose runs are expensive lifts the run cap, leaving the work cap to limit it.
    if (b.ms && b.cost_known && b.cost >= kExpensiveRunCost) return kMaxRuns;
    return b.max_runs;
}

std::uint64_t work_cap(const SweepBudget& b) {
    if (b.ms) {
        // A timed sweep allows the runs that fit the time window at ms each, capped at kMaxRuns,
        // times the cost of one run.
        const double runs = std::min(kRunTimeWindowMs / *b.ms, static_cast<double>(kMaxRuns));
        return saturating_cast<std::uint64_t>(runs * static_cast<double>(b.cost));
    }
    // An untimed sweep allows 1.5 times cost times max_runs, computed as times 3 then halved. For
    // example, cost 1000 and 4 runs give 6000. On overflow the cap is 2^63 - 1.
    std::uint64_t product;
    if (__builtin_mul_overflow(b.cost, b.max_runs, &product) ||
        __builtin_mul_overflow(product, std::uint64_t{3}, &product)) {
        return (std::uint64_t{1} << 63) - 1;
    }
    return product / 2;
}

std::uint64_t elapsed_us(const SweepBudget& b) {
    const std::int64_t now = b.clock();
    // A clock that reads earlier than the start counts as no time elapsed.
    if (now < b.start_ns) return 0;
    return static_cast<std::uint64_t>(now - b.start_ns) / 1000;
}

bool run_allowed(const SweepBudget& b) {
    if (b.runs >= run_cap(b)) return false;
    if (b.cost_known && work_cap(b) <= b.work_spent) return false;
    return elapsed_us(b) < kFigureWallBudgetUs;
}

std::optional<Answer> solve_with_budget(SweepBudget& b, const RequestInputs& inputs) {
    // Reset on every call, so the flag reports only this call.
    b.hit_work_limit = false;
    if (!run_allowed(b)) return std::nullopt;
    ++b.runs;
    const std::uint64_t before = work_counter();
    std::optional<Answer> answer;
    // The first run has no limit. It only measures the cost and starts work_spent, so work_total
    // and runs_done cover limited runs alone.
    if (!b.cost_known) {
        answer = guarded_solve(b, inputs);
        b.cost = std::max(work_counter() - before, kMinRunCost);
        b.cost_known = true;
        b.work_spent = b.cost;
    } else {
        const std::uint64_t cap = work_cap(b);
        const std::uint64_t remaining = minus_or_zero(cap, b.work_spent);
        // The allowance is the larger of 1.5 times the cost and an eighth of the cap, but never
        // more than remains. For example, cost 1000, cap 6000 and spent 1000 give max(1500, 750) =
        // 1500, under the 5000 remaining.
        std::uint64_t allowance = std::min(std::max(b.cost + b.cost / 2, cap / 8), remaining);
        if (allowance == 0) allowance = 1;
        {
            WorkLimitScope limit(allowance);
            answer = guarded_solve(b, inputs);
        }
        // The flag is read after the scope has closed, then cleared so the next caller starts
        // fresh.
        b.hit_work_limit = work_limit_hit();
        set_work_limit_hit(false);
        const std::uint64_t used = work_counter() - before;
        b.work_spent = saturating_add(b.work_spent, used);
        b.work_total = saturating_add(b.work_total, used);
        ++b.runs_done;
        // A run stopped by the limit still counts its work but yields no answer.
        if (b.hit_work_limit) return std::nullopt;
    }
    if (!answer || answer->outcome != kSolved) return std::nullopt;
    return answer;
}

std::uint64_t runs_left(const SweepBudget& b) {
    std::uint64_t left = minus_or_zero(run_cap(b), b.runs);
    if (b.cost_known) {
        std::uint64_t average = b.cost;
        // The average comes from limited runs when there are any, and is at least 1 so the
        // division is defined.
        if (b.runs_done > 0) average = std::max<std::uint64_t>(b.work_total / b.runs_done, 1);
        left = std::min(left, minus_or_zero(work_cap(b), b.work_spent) / average);
    }
    const std::uint64_t elapsed = elapsed_us(b);
    if (elapsed >= kFigureWallBudgetUs) return 0;
    if (b.runs == 0) return left;
    // The time per run includes the first, unlimited run. For example, 300000 µs over 3 runs is
    // 100000 per run.
    const std::uint64_t per_run = std::max<std::uint64_t>(elapsed / b.runs, 1);
    return std::min(left, (kFigureWallBudgetUs - elapsed) / per_run);
}

}  // namespace ov::figures
