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
// substituted into them. In this order:
//   1  a boolean output, one to three formulas, at most six variables among them, and runs left
//      for every row and one more; else no figure
//   2  the capability's words for true and false ("1" and "0", else "true" and "false"): those
//      that give an answer with every formula true, which is the reference
//   3  the formulas that matter: making one false alone changes the answer
//   4  a column for each formula that matters, then the answer's column (left out when the one
//      formula there is matters); no figure when no column has values in two rows
//   5  the title; the drawing, a table or from five variables a Karnaugh map, with the
//      assignment that an answer reports ringed; the caption
std::optional<FigureBody> formula_truth_table(SweepBudget& budget, const FigureContext& context,
                                              const std::vector<NamedText>& texts);

}  // namespace ov::figures
