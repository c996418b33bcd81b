#pragma once
// Figures of capabilities that read logic or genetics from text inputs. Both re-solve under the
// shared budget and check it before their first run, so a table or a set of bars is never started
// when the runs cannot fill it; whatever they cannot draw gives no body and costs no run.
#include <optional>
#include <vector>

#include "figures/figure_context.h"
#include "figures/figure_document.h"
#include "figures/sweep_budget.h"

namespace ov::figures {

// A truth table (up to 4 variables) or Karnaugh map (5 or 6) of a boolean or numeric outcome.
// Assignment mode: a text input such as "A = 1, B = 0" is rewritten for every other assignment in
// the form the user wrote it. Formula mode: up to three text inputs that read as boolean formulas
// get every assignment of their variables substituted, with the capability's own words for true
// and false ("1"/"0", else "true"/"false"); each formula that changes the answer gets a column,
// and the answer gets one unless the single formula is the whole story.
std::optional<FigureBody> truth_table_figure(SweepBudget& budget, const FigureContext& context);

// With two or more genotype inputs over the same genes: bars of the first curve for each genotype
// of each gene of the last one, and a 3 x 3 map over the first gene of the first two. Bars first;
// the map only when 8 runs are still left after them.
std::vector<FigureBody> genotype_figure(SweepBudget& budget, const FigureContext& context);

}  // namespace ov::figures
