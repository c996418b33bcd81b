#pragma once
// Whether other complete readings rival the best one, so that the reader asks instead of
// answering; and the keys the reply offers instead.
//
//   best 10, later 8.4                          ->  a rival (10 <= 1.2 x 8.4)
//   best 10, later 6 asking for the same output ->  a rival (10 <= 2 x 6)
//   best 10, later 6 without a target           ->  no rival
//   best 10, later 4                            ->  never a rival
//
// Two readings of different capabilities ask for the same quantity when their target outputs'
// meanings begin with the same phrase ("effluent BOD concentration ..."). Scores and products are
// 32-bit floats; a NaN score never rivals.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "pack/model.h"
#include "reader/question_index.h"
#include "reader/ranking.h"
#include "reader/reading.h"

namespace ov {

// The readings of `others` (the complete readings after `best`, in order) that rival `best`.
std::vector<const Reading*> rival_readings(const std::vector<const Reading*>& others,
                                           const Reading& best, const Model& model);

// The normalised words of the phrase that the meaning of the reading's target output begins with;
// nothing when the reading has no target, is no procedure's, its target is no output or the
// phrase has no word.
std::optional<std::vector<std::string>> target_words(const Model& model, const Reading& reading);

// The best reading followed by its rivals.
std::vector<const Reading*> collect_readings(const Reading& best,
                                             const std::vector<const Reading*>& rivals);
std::vector<std::string> reading_keys(const std::vector<const Reading*>& readings);

// The keys of the first n ranked capabilities (fewer when the ranking is shorter).
std::vector<std::string> ranked_keys(const std::vector<CapabilityScore>& ranked,
                                     const QuestionIndex& index, std::size_t n);

}  // namespace ov
