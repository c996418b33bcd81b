#pragma once
// Which inputs the sweeps vary, how, and in which order of preference.
//
// Every input that can be varied numerically becomes a candidate: a number or integer input, up
// to two numbers written inside a text input, the first entries of a vector or matrix input.
// Each candidate is probed: the capability is solved again at trial values around the user's
// value, set after set (near values, stepped values, across zero, a factor-of-ten scale, a wide
// integer range) until one set visibly moves an output. The winning set fixes how the input is
// swept and which outputs its sweep plots; how far it moved them is the candidate's score, by
// which the candidates are sorted (stable, highest first). Candidates that move nothing are
// dropped. A small budget skips the probing and keeps only the first candidate.
#include <vector>

#include "figures/figure_context.h"
#include "figures/sweep_budget.h"

namespace ov::figures {

std::vector<SweepInput> prepare_sweep_inputs(SweepBudget& budget, const FigureContext& context);

// The candidates before probing, in preference order (primary inputs, then numbers inside texts
// and list entries, else matrix entries; at most 10).
std::vector<SweepInput> sweep_candidates(const FigureContext& context);

}  // namespace ov::figures
