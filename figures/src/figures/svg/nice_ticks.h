#pragma once
// Tick values of an axis.
//
// Linear: a step of 1, 2 or 5 times a power of ten near a fifth of the span, from the first
// multiple of the step at or above lo, at most 12 ticks; a tick within a billionth of a step of
// zero is exactly 0. A span that is not a positive finite number gives the single tick lo.
//   0..10 -> 0 2 4 6 8 10     -3.2..17.9 -> 0 5 10 15     -1.12..1.12 -> -1 -0.5 0 0.5 1
// Logarithmic: powers of ten inside the range, every k-th so that at most 6 remain; without a
// power of ten inside, the one tick is the geometric middle.
//   1..1e6 -> 1 100 1e4 1e6   0.5..300 -> 1 10 100   2..8 -> 4
#include <vector>

#include "figures/svg/plot_axis.h"

namespace ov::figures {

std::vector<double> nice_ticks(const PlotAxis& axis);

}  // namespace ov::figures
