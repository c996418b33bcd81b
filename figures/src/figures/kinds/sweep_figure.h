#pragma once
// How the answer's outputs change while one input runs over a range around the user's value,
// every other input as entered: a line chart of up to four curves, optionally shaded by a
// categorical output, with the user's point marked.
//
// Points are visited coarse to fine so that a sweep cut short by the budget still spans the
// range; a continuous input whose answers exist only on a narrow band gets one refinement pass
// there; an input with the wide rule is probed outward, one step at a time, from the user's
// value. The user's own point comes from the answer and is never solved again, no value is run
// twice, and a run stopped by its work limit is counted as too slow rather than as no answer.
#include <cstddef>
#include <optional>

#include "figures/figure_context.h"
#include "figures/figure_document.h"
#include "figures/sweep_budget.h"

namespace ov::figures {

// n is the number of points the caller grants (at least 3 are asked of sweep_values).
std::optional<FigureBody> sweep_figure(SweepBudget& budget, const FigureContext& context,
                                       const SweepInput& input, std::size_t n);

}  // namespace ov::figures
