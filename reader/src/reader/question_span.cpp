/*
 * Finds the question proper inside a token list by first peeling leading openers, repeatedly and
 * in table order, and then dropping trailing ".", "?" and "!". The result is a range of positions;
 * the tokens themselves are not changed.
 */
#include "reader/question_span.h"

namespace ov {

// One- and two-word openers; an empty second word marks a one-word opener.
const std::array<std::array<std::string_view, 2>, 19> kQuestionOpeners = {{
    {"please", ""},    {"can", "you"},   {"could", "you"}, {"what", "is"},  {"what", "are"},
    {"what's", ""},    {"whats", ""},    {"find", ""},     {"compute", ""}, {"calculate", ""},
    {"determine", ""}, {"evaluate", ""}, {"give", ""},     {"get", ""},     {"obtain", ""},
    {"tell", "me"},    {"work", "out"},  {"me", ""},       {"the", ""},
}};

namespace {

bool opener_at(std::span<const QuestionToken> tokens, std::size_t start,
               const std::array<std::string_view, 2>& opener) {
    const std::size_t words = opener[1].empty() ? 1 : 2;
    // Since start never exceeds the token count, the subtraction cannot wrap. For "compute" alone,
    // 1 >= 1 rejects the opener, so the whole text stays.
    if (words >= tokens.size() - start) return false;  // a token must remain after it
    for (std::size_t k = 0; k < words; ++k) {
        const QuestionToken& token = tokens[start + k];
        if (token.kind != TokenKind::Word || token.lower != opener[k]) return false;
    }
    return true;
}

bool is_end_mark(const QuestionToken& token) {
    return token.kind == TokenKind::Symbol &&
           (token.text == "." || token.text == "?" || token.text == "!");
}

}  // namespace

TokenSpan question_span(std::span<const QuestionToken> tokens) {
    TokenSpan span{0, tokens.size()};
    // Restarts from the top of the table after each removal, so stacked openers peel one at a
    // time: "please what is the velocity" loses "please", then "what is", then "the".
    for (bool removed = true; removed;) {
        removed = false;
        for (const auto& opener : kQuestionOpeners) {
            if (opener_at(tokens, span.start, opener)) {
                span.start += opener[1].empty() ? 1 : 2;
                removed = true;
                break;
            }
        }
    }
    while (span.end > span.start && is_end_mark(tokens[span.end - 1])) --span.end;
    return span;
}

}  // namespace ov
