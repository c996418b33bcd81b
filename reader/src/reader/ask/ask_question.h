#pragma once
// The question reader: a question typed in words, read against the model's documented question
// forms and capabilities, answered through `solve` when one reading is complete.
//
//   ask_question(model, "Electrostatic precipitator efficiency: w = 0.1 m/s, A = 5000 m^2,
//                        Q = 200 m^3/s")
//     -> {"capability":"enveng_esp_efficiency", ..., "target":"eta", ..., "reading":"form",
//         "outcome":"SOLVED", "message":"Electrostatic precipitator efficiency
//         (Deutsch-Anderson).", "answer":{...}}
//
// The path of a question:
//   1. refused when longer than 2000 characters, 400 tokens or more, or without any token;
//   2. a question that matches documented forms is read as they document it;
//   3. otherwise the capabilities are ranked by its words, the best (at most 12, while at least
//      0.3 times the best score) each read by the binder, the readings ordered and marked with a
//      doubt at a word that changes the meaning ("not", "instead", "clockwise"), and:
//        one complete reading, no rival                      -> answered;
//        rivals, or a much better (1.5 x) incomplete reading -> AMBIGUOUS;
//        no complete reading                                 -> NEEDS_INPUT for the best one;
//        no reading                                          -> OUT_OF_SCOPE.
// With OV_ASK_DEBUG=1 in the environment, up to eight score lines go to standard error. Never
// fails: every refusal is a reply with an outcome code and a message (reply.h).
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "json/json_value.h"
#include "pack/model.h"
#include "reader/question_token.h"
#include "reader/word_match.h"

namespace ov {

inline constexpr std::size_t kQuestionMaxChars = 2000;
inline constexpr std::size_t kQuestionMaxTokens = 399;
inline constexpr std::size_t kMaxFormMatches = 17;
inline constexpr std::size_t kMaxQuestionWords = 60;
inline constexpr float kCandidateScoreRatio = 0.3f;
inline constexpr std::size_t kMaxCandidates = 12;
inline constexpr float kIncompleteLeadRatio = 1.5f;
inline constexpr std::size_t kMaxAlternatives = 4;
inline constexpr std::size_t kAskDebugLines = 8;

// Words that change the meaning of a question in a way the reader does not read.
extern const std::array<std::string_view, 27> kMeaningChangingWords;

JsonValue ask_question(const Model& model, std::string_view question);

// The ranking query of a question: each distinct normalised word that is not a stop word, as one
// exact match, at most 60.
std::vector<std::vector<TermMatch>> question_words(std::span<const QuestionToken> tokens);

}  // namespace ov
