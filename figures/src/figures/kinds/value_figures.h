#pragma once
// Figures drawn from the answer's own values, without any re-solve: the entries of a keyed-table
// value as bars, and the answer's plain numbers of one unit side by side. The driver also falls
// back to them when the sweeps drew too little.
//
//   computed_phrase("Removal efficiency") == "The computed removal efficiency"
//   computed_phrase("The flow") == "The flow, as computed"
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "figures/figure_context.h"
#include "figures/figure_document.h"

namespace ov::figures {

std::string computed_phrase(std::string_view label);

// The first object value (not a complex number) with min_entries to 30 entries, of which at
// least min_entries are finite numbers: one bar per such entry.
std::optional<FigureBody> values_figure(const FigureContext& context, std::size_t min_entries);

// The largest group of finite numbers that share one unit text (the earliest on a tie), when it
// has at least min_entries members: at most 12 bars.
std::optional<FigureBody> answer_bars_figure(const FigureContext& context, std::size_t min_entries);

}  // namespace ov::figures
