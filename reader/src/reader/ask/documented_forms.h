#pragma once
// The path of a question that matches documented questions of the model data: read the way they
// document it.
//
//   all matches of one capability that read the same values  ->  that reading, answered
//   all matches documented without a capability               ->  the documented outcome, with
//                                                                 "This documented question is
//                                                                 not answered by the package..."
//   matches of different capabilities, or different values   ->  AMBIGUOUS, the capabilities as
//                                                                 alternatives in byte order
// A documented refusal ("x = 50 m" outside a range) that a template of its capability also reads
// gives way to the template: `solve` then refuses it with the procedure's own message.
#include <optional>
#include <span>

#include "json/json_value.h"
#include "pack/model.h"
#include "reader/question_index.h"
#include "reader/question_token.h"

namespace ov {

// The reply of the documented forms that `span` (the question proper) matches; nothing when none
// does. `tokens` are all the question's tokens, from which the asked output is read.
std::optional<JsonValue> answer_by_forms(const Model& model, const QuestionIndex& index,
                                         std::span<const QuestionToken> tokens,
                                         std::span<const QuestionToken> span);

// JSON values that say the same: numbers by their value (a form documented with "n = 1" reads an
// Integer where one documented with "n = 1.2" reads a Float, and both mean the question's 1),
// everything else by kind and content.
bool same_json_value(const JsonValue& a, const JsonValue& b);

}  // namespace ov
