#pragma once
// Where and in which order a sweep places its points, and how it names the swept input.
//
//   sweep_range: stepped v ± 8 step; scale v/10..10v; difference v ± 2|v| (± 3 at 0);
//                integer ≥ 10 v ± 20; other integer v ± max(ceil(0.75|v|), 4), not below 0 for
//                v ≥ 0; otherwise 0.25 v..1.75 v (−1..1 at 0); then the declared bounds.
//   bisection_order(9) == {0, 8, 4, 2, 6, 1, 3, 5, 7}   (a sweep cut short still spans the range)
//   sweep_input_name: "Q", "c[2]", "M[2,3]", "the number in formula"
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "figures/figure_context.h"

namespace ov::figures {

std::pair<double, double> sweep_range(const SweepInput& input);
std::vector<std::size_t> bisection_order(std::size_t n);

// The values a sweep of n points tries: the explicit list (finite entries, at most 64); stepped
// values; whole values; a geometric or an even spread over the sweep range. The user's value is
// always among them (appended and sorted in when missing).
std::vector<double> sweep_values(const SweepInput& input, std::size_t n);

std::string sweep_input_name(const SweepInput& input);
// The capitalised label cut to 52 characters, then " ({unit})" unless the unit is empty or "1".
std::string input_axis_title(const SweepInput& input);

}  // namespace ov::figures
