#pragma once
// The reader's choice among the ordered readings of a question (at least one):
//
//   no complete reading                        -> the best one's NEEDS_INPUT reply, with up to
//                                                 four other capabilities as alternatives
//   the first complete reading, no rival, and no reading of another capability ahead of it by
//   1.5 x its score or more                    -> answered (solve)
//   such a reading ahead of it                 -> AMBIGUOUS "This could be {} or {}: choose one."
//   rivals (rival_readings)                    -> AMBIGUOUS "This question can be read by several
//                                                 capabilities ({}): choose one."
// An AMBIGUOUS reply carries no answer.
#include <vector>

#include "json/json_value.h"
#include "pack/model.h"
#include "reader/reading.h"

namespace ov {

JsonValue decide_readings(const Model& model, const std::vector<Reading>& readings);

}  // namespace ov
