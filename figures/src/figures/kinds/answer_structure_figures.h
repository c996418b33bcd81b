#pragma once
// The middle-stage candidates that draw the structure of the answer itself: a network, points
// and vectors of the plane, complex roots and computed lists. Only the complex roots re-solve
// (to trace the roots along the first sweep input); a kind that cannot draw gives no body, and the
// complex roots spend no run without a complex output.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "figures/figure_context.h"
#include "figures/figure_document.h"
#include "figures/sweep_budget.h"

namespace ov::figures {

// The edges of an "edges" input (or, without one, of answer values named for edges) between
// labelled node disks, on a ring or at the coordinates of a two-column matrix input. 1 to 60
// edges, at most 32 nodes. Nodes the answer names are filled, nodes other inputs name are ringed,
// and a list of one number per node is written under the nodes.
std::optional<FigureBody> graph_figure(const FigureContext& context);

// Points form: the rows of the first two-column matrix input (3 to 400 rows) as points, coloured
// by a list of one entry per point, with further point sets as squares, two-entry vector inputs
// as stars and the line w.x + b = 0 dashed; all but the line share one frame of equal scales,
// and the line is drawn first, then the points, the squares (at most 40 a set), the stars and a
// legend of up to four colours. Vectors form: the two-entry vectors of the inputs and
// the answer as arrows from the origin, when at least two of one unit remain and one of them is
// the answer's.
std::optional<FigureBody> plane_points_figure(const FigureContext& context);

// Up to four complex outputs as points of the complex plane; with a sweep input, each traced
// along the input's range (the user's value re-solved too), samples visited coarse to fine.
std::optional<FigureBody> complex_roots_figure(SweepBudget& budget, const FigureContext& context,
                                               const SweepInput* sweep);
// How many values the trace asks of the sweep with R runs left: R up to 9, else 30 % of R, at
// most 31; 2 when that is below 3.
std::size_t complex_trace_points(std::uint64_t runs_left);

// An x/y plot when a strictly increasing list of at least 4 entries serves as the x axis of up to
// three lists with fractions; otherwise every entry of the first list (and up to two like it) as
// bars, or as a line beyond 40 entries.
std::optional<FigureBody> series_figure(const FigureContext& context);

}  // namespace ov::figures
