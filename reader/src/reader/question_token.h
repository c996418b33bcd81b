#pragma once
// The tokens of a question, a search query, a documented question or an output description: the
// one tokenizer every text of the reader and the search goes through.
//
//   tokenize_question("Q = 2.5e-3 m3/s")  ->  Word Q, Symbol "=", Number 2.5e-3, Word m3,
//                                             Symbol "/", Word s
//   tokenize_question("(1,2.50, 3e2)")    ->  one List token "(1, 2.50, 3e2)"
//   tokenize_question("5kg")              ->  Number 5, Word kg (after_space false)
//
// Before reading tokens a few typographic characters become ASCII (no-break space, middle dot,
// multiplication sign and dot operator, the dashes and the minus sign, curly quotes, the
// less-or-equal and greater-or-equal signs). At most the first 2000 characters are read and at
// most 400 tokens returned; nothing fails.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

enum class TokenKind : std::uint8_t {
    Word = 0,    // a letter or "_", then letters, digits, "_", inner "-" and "'" before a letter
    Number = 1,  // a decimal number with optional sign, fraction and exponent
    List = 2,    // "[...]" kept whole, or a tuple of two or more numbers rebuilt "(a, b, ...)"
    Symbol = 3,  // any other single character that is not white space
};

struct QuestionToken {
    std::string lower;  // full Unicode lower-casing of `text` (a tuple's text unchanged)
    std::string text;   // as written, after the character normalisation
    double number;      // the value of a Number token; NaN for every other kind
    bool after_space;   // the token starts the text or follows white space
    TokenKind kind;
};

inline constexpr std::size_t kTokenizerMaxChars = 2000;
inline constexpr std::size_t kTokenizerMaxTokens = 400;

std::vector<QuestionToken> tokenize_question(std::string_view text);

}  // namespace ov
