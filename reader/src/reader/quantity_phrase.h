#pragma once
// Which quantity a stretch of words names: the phrase after "what", "find" or "how" in a question,
// or the quantity an output's meaning describes. One phrase reader serves the binding, the asked
// output, the rival test and the wording check.
//
//   asked_phrase(tokens of "What is the total flow rate of the stream?")  ->  flow, rate
//   quantity_phrase(same tokens, 1, 10)  ->  words flow, rate; complement stream
//   asked_phrase(tokens of "How much oxygen is needed")                  ->  oxygen
//   asked_phrase(tokens of "Verify that the removal is 90 %")            ->  nothing
//   asked_phrase(tokens of "Pressure drop across the bed?")              ->  pressure, drop
//
// Words are the tokens' lower-case texts with apostrophes removed ("tank's" -> "tanks"), in
// question order. Every word table compares such a text byte for byte.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "reader/question_token.h"

namespace ov {

// Words skipped before a phrase's first word.
extern const std::array<std::string_view, 29> kPhraseStopWords;
// Words that end a phrase once it has a word.
extern const std::array<std::string_view, 55> kPhraseBoundaryWords;
// Words after a phrase that open its complement ("... of the stream").
extern const std::array<std::string_view, 5> kComplementOpeners;
// Words passed over inside a complement.
extern const std::array<std::string_view, 10> kComplementSkipWords;
// Words that open the asked part of a question.
extern const std::array<std::string_view, 14> kAskingVerbs;
// Words with which a clause that names no asked quantity starts.
extern const std::array<std::string_view, 50> kNonPhraseOpeners;
// A symbol token ends a clause when its text is one of these characters.
inline constexpr std::string_view kClauseEndMarks = ".?!;";

inline constexpr std::size_t kMaxPhraseWords = 8;
inline constexpr std::size_t kMaxComplementWords = 6;

template <std::size_t N>
bool is_one_of(const std::array<std::string_view, N>& words, std::string_view word) {
    for (std::string_view w : words) {
        if (w == word) return true;
    }
    return false;
}

// A token's lower-case text without its apostrophes: the form every word table is compared with.
std::string plain_word(const QuestionToken& token);

struct QuantityPhrase {
    std::vector<std::string> words;       // at most 8
    std::vector<std::string> complement;  // at most 6, after "of", "in", "for", "about", "around"
};

// The phrase that begins at token `start`, read no further than token `end` (an `end` past the
// list means the whole list). Leading stop words, numbers, "%" and "'" are passed over; a boundary
// word, any other token or the ninth word ends it.
QuantityPhrase quantity_phrase(std::span<const QuestionToken> tokens, std::size_t start,
                               std::size_t end);

struct AskingVerb {
    std::size_t verb = 0;        // the last word of kAskingVerbs, 0 when there is none
    std::size_t clause_end = 0;  // the first clause end mark after it, else the token count
};

AskingVerb find_asking_verb(std::span<const QuestionToken> tokens);

// The words that name the asked quantity: the phrase after the last asking verb, or, without an
// asking verb, the phrase the question opens with unless its first word says it asks nothing
// (kNonPhraseOpeners). Empty when the question names no asked quantity.
std::vector<std::string> asked_phrase(std::span<const QuestionToken> tokens);

}  // namespace ov
