#pragma once
// The reading of a question by one formula capability: which of its quantities is asked for (by
// the asked label), where each stated number goes (by dimension and context words, margin 1.25),
// which values the wording implies ("from rest": an initial speed of 0), what is still needed,
// and doubts. A capability that cannot place every stated number, or cannot tell which quantity
// is asked for, gives no reading.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pack/model.h"
#include "reader/question_index.h"
#include "reader/reading.h"
#include "reader/word_sets.h"
#include "units/dim.h"

namespace ov {

// A number stated in the question, as the formula path reads it.
struct StatedQuantity {
    std::string text;                  // "12 m/s": the number as written and its unit, if any
    std::vector<ContextWord> context;  // the weighted words around it
    Dim dim;                           // its unit's dimension; dimensionless without a unit
};

// What the wording check finds once per question and hands to every formula reading.
struct WordingAnalysis {
    std::vector<std::string> words;  // the question's word pieces
    WordSet situation_tags;
    std::vector<StatedQuantity> stated;
    std::optional<Label> asked_label;
    WordSet asked_terms;
    std::vector<std::string> unlabelled_terms;  // byte order
};

inline constexpr float kAssignMargin = 1.25f;
inline constexpr float kSoleDimensionBonus = 1.0f;

// The stages, in this order:
//   1  the target: the quantity the asked label names; none, no reading
//   2  the situation: each required one not stated is a doubt; an excluded one stated, no reading
//   3  the inputs: the formula's other quantities, in its order
//   4  each stated number on an input of its dimension, by its context words (the only input of
//      that dimension gets a bonus); a number left over, no reading
//   5  the values the wording implies, on free inputs of their kind and role
//   6  the needs: free inputs without a default, or whose default a stated situation voids
//   7  the reading's inputs in the formula's order, its score, and the wording check's notes
//   8  a doubt for the first asked word that the target does not name
std::optional<Reading> read_formula(const Model& model, const QuestionIndex& index,
                                    const Relation& formula, float rank_score,
                                    const WordingAnalysis& analysis,
                                    const std::vector<std::string>& notes);

}  // namespace ov
