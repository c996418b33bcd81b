#pragma once
// What the tests of one figure kind share: the user's answer solved on a synthetic model and
// turned into a figure context, and a budget on the fake clock whose run cost is known, so that
// every run the kind makes is counted from zero.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "engine/solve.h"
#include "figures/driver/build_figures.h"
#include "figures/sweep_budget.h"
#include "harness/synthetic_model.h"

namespace figtest {

inline ov::figures::FigureContext context_for(const ov::Model& model, const char* key,
                                              const ov::RequestInputs& inputs) {
    const ov::Answer answer = ov::solve(model, key, inputs);
    EXPECT_EQ(answer.outcome, "SOLVED") << answer.message;
    reset_counters();
    return ov::figures::make_figure_context(model, key, inputs, answer);
}

inline ov::figures::SweepBudget budget_for(const ov::Model& model, const char* key,
                                           std::optional<std::uint64_t> runs = std::nullopt) {
    ov::figures::SweepBudget b =
        ov::figures::make_sweep_budget(model, key, std::nullopt, runs, std::nullopt, fake_clock);
    ov::figures::adopt_base_answer(b, 2000);
    return b;
}

}  // namespace figtest
