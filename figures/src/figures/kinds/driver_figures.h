#pragma once
// The figure kinds the driver draws itself: an output for every choice of a choice input, a
// computed matrix as a heat map, how far each letter of a text input moved in a text output, and
// an output for growing prefixes of word-like text inputs. Each gives at most one body and says
// nothing when it cannot draw.
#include <optional>

#include "figures/figure_context.h"
#include "figures/figure_document.h"
#include "figures/sweep_budget.h"

namespace ov::figures {

// The first curve for each declared choice of the first boolean or choice input (2 to 12
// choices) that gives at least two values that are not all the same; the user's choice is taken
// from the answer and highlighted.
std::optional<FigureBody> choice_bars_figure(SweepBudget& budget, const FigureContext& context);

// The first value (not an edge list) that reads as a matrix of more than one entry.
std::optional<FigureBody> matrix_heat_figure(const FigureContext& context);

// The first text input whose letters pair up with a text output of as many letters: the shift
// along the alphabet of each of the first 40 letters.
std::optional<FigureBody> letter_shift_figure(const FigureContext& context);

// With one word-like text input a line over growing prefixes; with two a table over the prefixes
// of both. Only when the context has a curve.
std::optional<FigureBody> prefix_figures(SweepBudget& budget, const FigureContext& context);

}  // namespace ov::figures
