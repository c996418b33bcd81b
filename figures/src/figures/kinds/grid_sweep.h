#pragma once
// Which category the capability gives for each combination of two inputs around the user's
// values: a map of coloured cells (5 x 5 to 11 x 11, sized from the runs left) with the user's
// point ringed. It gives up when fewer than 25 runs are left, when a fifth category turns up,
// or when fewer than two categories or fewer than eight answered cells result.
#include <cstddef>
#include <optional>
#include <vector>

#include "figures/figure_context.h"
#include "figures/figure_document.h"
#include "figures/sweep_budget.h"

namespace ov::figures {

// The first input runs along x, the second along y; the first names the categorical output.
std::optional<FigureBody> grid_sweep_figure(SweepBudget& budget, const FigureContext& context,
                                            const SweepInput& first, const SweepInput& second);

// At most `count` entries spread evenly over the list, first and last kept (count of at least 2).
std::vector<double> resample_evenly(const std::vector<double>& values, std::size_t count);

}  // namespace ov::figures
