/*
 * Splits a question into tokens. Typographic characters are first rewritten to ASCII: a
 * non-breaking space becomes a space, middle dots, dot operators and multiplication signs become
 * '*', dashes and the minus sign become '-', curly quotes become straight ones, and ≤ and ≥ become
 * two characters each. One left-to-right scan then emits words, signed decimal numbers with their
 * values, bracketed lists, parenthesised tuples of numbers, and single-character symbols. Each
 * token also records whether it came first or right after white space. Only the first
 * kTokenizerMaxChars characters are read, and at most kTokenizerMaxTokens tokens come out.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "text/unicode_text.h"
#include "lib/fatal.h"
#include "num/read_decimal.h"
#include "reader/question_token.h"

namespace ov {
namespace {

// The value given to every token that is not a Number token.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// With more comma-separated pieces than this inside one "(...)", the tuple is given up and the "("
// stays a symbol.
constexpr std::size_t kMaxTuplePieces = 2000;
// Caps only the up-front reservation for a long input; the text itself is limited in characters by
// kTokenizerMaxChars, not in bytes.
constexpr std::size_t kMaxNormalisedBytes = 4000;

// The text after the typographic characters became ASCII: its UTF-8 bytes, its characters and
// the byte offset of each character (one more offset marks the end), so that tokens can be cut
// from the bytes by character positions.
struct NormalisedText {
    std::string bytes;
    std::vector<char32_t> chars;
    // offsets[k] is where chars[k] starts in bytes. normalise appends a final offset equal to
    // bytes.size(), so offsets has one more entry than chars.
    std::vector<std::size_t> offsets;

    // The start offset is recorded before the character's bytes are appended, which keeps offsets
    // in step with chars.
    void put(char32_t c) {
        chars.push_back(c);
        offsets.push_back(bytes.size());
        if (c < 0x80) {
            bytes.push_back(static_cast<char>(c));
        } else {
            append_utf8(bytes, c);
        }
    }
};

// ASCII bytes are taken as they are and other characters are decoded and mapped. A mapped
// character counts once against kTokenizerMaxChars even when it becomes two characters.
NormalisedText normalise(std::string_view text) {
    NormalisedText n;
    n.bytes.reserve(std::min(text.size(), kMaxNormalisedBytes));
    n.chars.reserve(std::min(text.size(), kMaxNormalisedBytes));
    n.offsets.reserve(std::min(text.size(), kMaxNormalisedBytes) + 1);
    std::size_t pos = 0;
    for (std::size_t read = 0; read < kTokenizerMaxChars && pos < text.size(); ++read) {
        const unsigned char byte = static_cast<unsigned char>(text[pos]);
        if (byte < 0x80) {
            ++pos;
            n.put(byte);
            continue;
        }
        const char32_t c = next_code_point(text, pos);
        switch (c) {
            case U'\u00A0':
                n.put(U' ');
                break;
            case U'\u00B7':
            case U'\u00D7':
            case U'\u22C5':
                n.put(U'*');
                break;
            case U'\u2013':
            case U'\u2014':
            case U'\u2212':
                n.put(U'-');
                break;
            case U'\u2018':
            case U'\u2019':
                n.put(U'\'');
                break;
            case U'\u201C':
            case U'\u201D':
                n.put(U'"');
                break;
            // One source character becomes two, each with its own offset, so "x ≤ 5" tokenizes
            // like "x <= 5".
            case U'\u2264':
                n.put(U'<');
                n.put(U'=');
                break;
            case U'\u2265':
                n.put(U'>');
                n.put(U'=');
                break;
            default:
                n.put(c);
        }
    }
    // The end sentinel lets slice cut a token that runs up to the last character.
    n.offsets.push_back(n.bytes.size());
    return n;
}

bool is_ascii_digit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool is_alphanumeric(char32_t c) {
    return is_alphabetic(c) || is_numeric(c);
}

// A piece must have at least one digit, use only signs, points and exponent letters besides
// digits, and be accepted by read_decimal: "-2.5" passes, while "x", "." and the empty piece in
// "(1,,2)" fail.
bool is_tuple_piece(std::string_view piece) {
    if (piece.empty()) return false;
    bool digit = false;
    for (char ch : piece) {
        if (ch >= '0' && ch <= '9') {
            digit = true;
        } else if (ch != '+' && ch != '-' && ch != '.' && ch != 'e' && ch != 'E') {
            return false;
        }
    }
    return digit && read_decimal(piece).has_value();
}

// Walks the normalised characters once. after_space_ is set at each token start before that
// token's reader runs, and push, push_number and the list readers copy it into the token.
class Tokenizer {
  public:
    explicit Tokenizer(std::string_view text) : t_(normalise(text)) {
        out_.reserve(std::min(t_.chars.size() / 2 + 1, kTokenizerMaxTokens));
    }

    std::vector<QuestionToken> run() {
        const std::size_t n = t_.chars.size();
        std::size_t i = 0;
        // Token kinds are tried in a fixed order: tuple, bracket list, number, word, then a
        // one-character symbol as the fallback.
        while (i < n && out_.size() < kTokenizerMaxTokens) {
            const char32_t c = t_.chars[i];
            if (is_white_space(c)) {
                ++i;
                continue;
            }
            after_space_ = i == 0 || is_white_space(t_.chars[i - 1]);
            // A failed tuple read leaves i unchanged, so the "(" falls through the later checks
            // and ends as a symbol.
            if (c == U'(' && read_tuple(i)) continue;
            if (c == U'[') {
                read_bracket_list(i);
                continue;
            }
            if (starts_number(i)) {
                const std::size_t end = number_end(i);
                push_number(i, end);
                i = end;
                continue;
            }
            if (is_alphabetic(c) || c == U'_') {
                const std::size_t end = word_end(i);
                push(i, end, TokenKind::Word);
                i = end;
                continue;
            }
            std::string symbol = slice(i, i + 1);
            // Symbols are not lower-cased; both texts hold the character itself.
            out_.push_back({symbol, symbol, kNaN, after_space_, TokenKind::Symbol});
            ++i;
        }
        return std::move(out_);
    }

  private:
    bool char_is(std::size_t i, char32_t c) const {
        return i < t_.chars.size() && t_.chars[i] == c;
    }
    bool digit_at(std::size_t i) const {
        return i < t_.chars.size() && is_ascii_digit(t_.chars[i]);
    }

    // from and to are character indices; to may equal chars.size() because of the end offset.
    std::string slice(std::size_t from, std::size_t to) const {
        return t_.bytes.substr(t_.offsets[from], t_.offsets[to] - t_.offsets[from]);
    }

    void push(std::size_t from, std::size_t to, TokenKind kind) {
        std::string text = slice(from, to);
        // The first field holds a lower-cased copy for matching and the second the text as
        // written.
        out_.push_back({lower_case(text), std::move(text), kNaN, after_space_, kind});
    }

    void push_number(std::size_t from, std::size_t to) {
        std::string text = slice(from, to);
        const std::optional<double> value = read_decimal(text);
        // number_end lets through only a sign, digits, a point followed by a digit and a complete
        // exponent. A text that read_decimal still refuses stops the program through fatal_stop
        // instead of producing a token without a value.
        if (!value) fatal_stop("a question number token does not read as a number: " + text);
        out_.push_back(
            {lower_case(text), std::move(text), *value, after_space_, TokenKind::Number});
    }

    // A parenthesised tuple of two or more numbers becomes one List token rebuilt from its
    // trimmed pieces; anything else leaves the "(" to become a symbol.
    bool read_tuple(std::size_t& i) {
        // Finds the first "(" or ")" after the opening one. A nested "(" or a missing ")" means no
        // tuple, so in "((1, 2))" only the inner pair becomes a List token.
        std::size_t close = i + 1;
        while (close < t_.chars.size() && t_.chars[close] != U'(' && t_.chars[close] != U')')
            ++close;
        if (!char_is(close, U')')) return false;
        const std::string inside = slice(i + 1, close);
        std::vector<std::string_view> pieces;
        // Splits at every comma and trims each piece, so "( 1,2 )" gives "1" and "2" and is
        // rebuilt below as "(1, 2)".
        for (std::size_t start = 0;;) {
            const std::size_t comma = inside.find(',', start);
            const std::string_view piece = std::string_view(inside).substr(
                start, comma == std::string::npos ? std::string::npos : comma - start);
            pieces.push_back(trim_white_space(piece));
            if (pieces.size() > kMaxTuplePieces) return false;
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        // A single number in parentheses is not a tuple: "(5)" reads as "(", the number 5 and ")".
        if (pieces.size() < 2) return false;
        if (!std::all_of(pieces.begin(), pieces.end(), is_tuple_piece)) return false;
        std::string text = "(";
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            if (k > 0) text += ", ";
            text += pieces[k];
        }
        text += ')';
        // The rebuilt text serves as both texts, and the token has no numeric value.
        out_.push_back({text, text, kNaN, after_space_, TokenKind::List});
        i = close + 1;
        return true;
    }

    // "[" up to the bracket that closes it is one List token; an unclosed "[" is a symbol.
    void read_bracket_list(std::size_t& i) {
        // Only square brackets are counted, so everything between them, letters included, goes
        // into one List token; "[1, [2, 3]]" is a single token.
        std::size_t depth = 0;
        for (std::size_t k = i; k < t_.chars.size(); ++k) {
            if (t_.chars[k] == U'[') ++depth;
            if (t_.chars[k] == U']' && --depth == 0) {
                push(i, k + 1, TokenKind::List);
                i = k + 1;
                return;
            }
        }
        // An unclosed "[" becomes a one-character symbol, and the scan resumes right after it.
        push(i, i + 1, TokenKind::Symbol);
        ++i;
    }

    // A "+" or "-" is a sign only before a digit (or ".digit") and at the start, after white
    // space or after an opening or separating character: "x=-5" has a negative number, "a-5" a
    // minus symbol.
    bool starts_number(std::size_t i) const {
        const char32_t c = t_.chars[i];
        if (c == U'+' || c == U'-') {
            if (!digit_at(i + 1) && !(char_is(i + 1, U'.') && digit_at(i + 2))) return false;
            if (i == 0) return true;
            const char32_t before = t_.chars[i - 1];
            return is_white_space(before) ||
                   std::u32string_view(U"([{,=:;<>").find(before) != std::u32string_view::npos;
        }
        if (is_ascii_digit(c)) return true;
        // A leading point counts: ".5" starts a number, but "." alone does not.
        return c == U'.' && digit_at(i + 1);
    }

    std::size_t number_end(std::size_t i) const {
        std::size_t j = i;
        if (char_is(j, U'+') || char_is(j, U'-')) ++j;
        while (digit_at(j)) ++j;
        // A point joins the number only when a digit follows it, so "5." is the number 5 followed
        // by the symbol ".".
        if (char_is(j, U'.') && digit_at(j + 1)) {
            ++j;
            while (digit_at(j)) ++j;
        }
        // An exponent needs a digit and must not run into a letter: "5e3m" is 5 and the word
        // "e3m".
        if (char_is(j, U'e') || char_is(j, U'E')) {
            std::size_t k = j + 1;
            if (char_is(k, U'+') || char_is(k, U'-')) ++k;
            if (digit_at(k)) {
                while (digit_at(k)) ++k;
                // The exponent is kept only when no letter follows its digits; otherwise j stays
                // before the "e". So "2.5e-3" reads whole, while "5e" is the number 5 and the word
                // "e".
                if (k >= t_.chars.size() || !is_alphabetic(t_.chars[k])) j = k;
            }
        }
        return j;
    }

    std::size_t word_end(std::size_t i) const {
        // The first character is already known to be a letter or "_". A hyphen or apostrophe stays
        // inside a word only when a letter follows it: "well-mixed" and "o'clock" are single
        // words, but in "x-2" the word ends at "x".
        std::size_t j = i + 1;
        const std::size_t n = t_.chars.size();
        while (j < n) {
            const char32_t c = t_.chars[j];
            if (is_alphanumeric(c) || c == U'_') {
                ++j;
            } else if ((c == U'-' || c == U'\'') && j + 1 < n && is_alphabetic(t_.chars[j + 1])) {
                ++j;
            } else {
                break;
            }
        }
        return j;
    }

    NormalisedText t_;
    std::vector<QuestionToken> out_;
    bool after_space_ = false;
};

}  // namespace

// A fresh Tokenizer is built for each call, so no state carries over between questions.
std::vector<QuestionToken> tokenize_question(std::string_view text) {
    return Tokenizer(text).run();
}

}  // namespace ov
