#pragma once
// The reader's path for formula capabilities (relations of the model data): the wording of the
// question against the lexicon (the model's "terms"), giving notes on wording the reader sees but
// does not read, and one reading per ranked formula capability that can read the question.
//
//   "A car decelerates from 20 m/s ..."  ->  note "the wording 'decelerat' is not read by this
//                                            reader" (a sign entry matching as a word's start)
//   "How far does it go ..."             ->  asked words how, far: the label "how far" names the
//                                            asked quantity
//
// Only asked for a model that has formula capabilities. The lexicon's phrases and the labels are
// read afresh on every call; a missing or malformed lexicon section counts as empty.
#include <span>
#include <string>
#include <vector>

#include "pack/model.h"
#include "reader/question_index.h"
#include "reader/question_token.h"
#include "reader/ranking.h"
#include "reader/reading.h"

namespace ov {

struct WordingCheck {
    std::vector<Reading> readings;   // of formula capabilities, in candidate order
    std::vector<std::string> notes;  // in the order made; the same text may repeat
};

inline constexpr std::size_t kPrefixMatchMinBytes = 6;
inline constexpr std::size_t kMaxFormulaCandidates = 40;

// `tokens` are all the tokens of the question; `candidates` the ranking over `index`.
WordingCheck check_wording(const Model& model, const QuestionIndex& index,
                           std::span<const QuestionToken> tokens,
                           const std::vector<CapabilityScore>& candidates);

}  // namespace ov
