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
//
// Once the points are in, the figure is judged and drawn in this order:
//   1  judge: no figure from fewer than 3 points with data (2 for a whole or stepped input), nor
//      from curves that do not change unless 2 to 4 categories shade the chart
//   2  the points within the drawn range: the span of those with data, taking in the user's value
//   3  the subject: the first curve, or the shading output when the curves are flat
//   4  the title; the chart (curves with a value at two points or more, the bands, the user's
//      point marked); the caption (the range, the points left out, the mark, the shading)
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
