#pragma once
// The two ways a truth-table figure reads its variables; truth_table_figure picks one.
#include <optional>
#include <vector>

#include "figures/bool_readers.h"
#include "figures/figure_context.h"
#include "figures/figure_document.h"
#include "figures/sweep_budget.h"
#include "figures/text_inputs.h"

namespace ov::figures {

// The text input holds an assignment list; every other assignment is written into it.
std::optional<FigureBody> assignment_truth_table(SweepBudget& budget, const FigureContext& context,
                                                 const NamedText& input,
                                                 const std::vector<TruthAssignment>& assignments);

// Up to three text inputs hold boolean formulas; every assignment of their variables is
// substituted into them.
std::optional<FigureBody> formula_truth_table(SweepBudget& budget, const FigureContext& context,
                                              const std::vector<NamedText>& texts);

}  // namespace ov::figures
