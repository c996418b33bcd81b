#pragma once
// The figures of one solved answer: at most four, chosen in one fixed order and drawn from
// re-solves under one shared budget, so that the kinds early in the order get the budget first.
//
//   1  one-input sweep of the best sweep input
//   2  the first curve for every choice of a choice input
//   3  truth table of a logic input
//   4  genotype figures
//   5  at most two of: network, plane points, complex roots, series, matrix heat map,
//      keyed-table values, letter shifts
//   6  two-input grid of the two best sweep inputs
//   7  one more one-input sweep (a second try on failure)
//   8  prefix figures of word-like text inputs, while fewer than two figures are held
//   9  bars of the answer itself, while fewer than two (or none) are held
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer.h"
#include "engine/request.h"
#include "figures/figure_context.h"
#include "figures/figure_document.h"
#include "figures/sweep_budget.h"

namespace ov {
struct Model;
}

namespace ov::figures {

// The remembered answer of the user's own solve and the work units that solve used.
struct BaseAnswer {
    Answer answer;
    std::uint64_t work_used = 0;
};

struct FigureRequest {
    std::string key;
    RequestInputs inputs;
    std::optional<std::string> target;
    std::optional<std::uint64_t> budget;  // most re-solve runs
    std::optional<double> ms;             // the caller's time for one solve
};

// What every figure kind reads of the user's answer: its values, the curves sweeps plot (the
// primary output and up to two companions of its unit within a factor of 30, or up to four
// entries of a short list), the first categorical output, the answer in one line of at most 64
// characters, the input descriptions and the inputs. Empty values when the answer has none.
FigureContext make_figure_context(const Model& model, std::string_view key,
                                  const RequestInputs& inputs, const Answer& answer);

// Without a SOLVED base answer the user's point is solved first, inside the budget; nothing is
// drawn when that fails or the answer has no values.
std::vector<Figure> build_figures(const Model& model, const FigureRequest& request,
                                  std::optional<BaseAnswer> base,
                                  MonotonicClock clock = steady_clock_ns);

}  // namespace ov::figures
