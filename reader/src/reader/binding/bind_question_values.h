#pragma once
// Reading a question for one candidate procedure: the values it states (assignments, lists,
// numbers with units, percentages, choice words) placed on the procedure's inputs, the output it
// asks for, the binding score, and a doubt for everything it could not read or is unsure about.
//
//   bind_question_values(model, index, detention time, tokens of "Q = 2 m3/s")
//       ->  inputs Q "2 m3/s"; needs V; doubts from the wording checks
//
// The stages run in this order, each on what the earlier ones left:
//   1  explicit assignments "name = value" and "name: value"
//   2  bracketed lists, tuples and runs of three or more numbers become stated lists
//   3  stated lists go to the free list inputs, by the words before them, else in order
//   4  stated numbers go to the free number inputs by their units and the words around them
//   5  choice words go to the free choice inputs
//   6  bound inputs become the reading's inputs, unbound required ones its needs
//   7  the asked output (target) and the words that qualify it
//   8  acronyms, operator words and distinctive words this capability does not know
//   9  words that tell this capability from its siblings (same kinds of inputs)
//   10 the asked phrase
//   11 the binding score; an asked phrase that names an input
//   12 asked words written as symbols or unknown to this capability
//   13 result words that the target output does not name
// Values it cannot place count as unread (stages 1, 3 and 4 only). Never fails.
#include <span>

#include "pack/model.h"
#include "reader/question_index.h"
#include "reader/question_token.h"
#include "reader/reading.h"

namespace ov {

// The reading's `score` is left 0: the caller adds the capability's rank score to `bind_score`.
Reading bind_question_values(const Model& model, const QuestionIndex& index,
                             const Capability& capability, std::span<const QuestionToken> tokens);

}  // namespace ov
