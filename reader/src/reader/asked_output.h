#pragma once
// Which output of a procedure a question asks for: a procedure computes all its outputs at once,
// but the reply names the one asked for as its target.
//
//   read_asked_output(ESP efficiency, "... what is the efficiency?")  ->  "eta" (its meaning ends
//       in "efficiency")
//   read_asked_output(a capability with two outputs that end in the same word, ...)  ->  nothing
//
// Only words are read: the phrase after the asking verb, the outputs' meanings and symbols and the
// capability's name. Nothing is returned when the question does not single out one output.
#include <optional>
#include <span>
#include <string>

#include "pack/model.h"
#include "reader/question_index.h"
#include "reader/question_token.h"

namespace ov {

// The content words of the output's meaning, the normalised "_" pieces of its lower-cased symbol
// and the normalised whole lower-cased symbol.
WordSet output_word_set(const OutputSpec& output);

// The symbol of the asked output; `tokens` are all the tokens of the question.
std::optional<std::string> read_asked_output(const Capability& capability,
                                             std::span<const QuestionToken> tokens);

}  // namespace ov
