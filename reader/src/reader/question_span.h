#pragma once
// The question proper: its tokens without leading openers ("please", "can you", "what is", "the",
// ...) and without trailing ".", "?" and "!".
//
//   tokens of "What is the settling velocity?"  ->  the span of "settling velocity"
//   tokens of "compute"                          ->  the whole text (an opener needs a word after
//   it)
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "reader/question_token.h"

namespace ov {

struct TokenSpan {
    std::size_t start = 0;
    std::size_t end = 0;  // start <= end <= token count
};

// The leading phrases, tried in this order.
extern const std::array<std::array<std::string_view, 2>, 19> kQuestionOpeners;

TokenSpan question_span(std::span<const QuestionToken> tokens);

}  // namespace ov
