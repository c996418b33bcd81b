/*
 * Splits expression text into Number, Name, String, Op and End tokens. The constructor decodes the
 * whole input into code points once. run then walks them with the single cursor pos_, choosing
 * number, identifier, string_literal or op from the current character; each of these advances pos_
 * past what it reads and appends to tokens_. depth_ counts open brackets, so line breaks inside
 * brackets are skipped and leftover open brackets reject the text. run moves tokens_ out, so one
 * Tokenizer serves one run.
 */
#include <array>

#include "symparse/tokens.h"
#include "text/unicode_text.h"

namespace ov {

namespace {

bool is_ascii_digit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool is_ascii_letter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// Any code point is_alphabetic accepts can start a name, not only ASCII letters; digits may follow
// but never start one.
bool is_identifier_start(char32_t c) {
    return c == '_' || is_alphabetic(c);
}
bool is_identifier_part(char32_t c) {
    return c == '_' || is_alphabetic(c) || is_numeric(c);
}
// identifier uses these to spot string prefixes. "rb'x'" is read as one string, while in "ab'x'"
// the 'a' is no prefix character, so a Name "ab" comes first and then a string.
bool is_string_prefix_char(char32_t c) {
    switch (c) {
        case 'r':
        case 'R':
        case 'b':
        case 'B':
        case 'u':
        case 'U':
        case 'f':
        case 'F':
            return true;
        default:
            return false;
    }
}

// op tries these three-character operators first, then the two-character ones, then single
// characters, so "**=" stays one token instead of "**" and "=", and "..." is not three dots.
constexpr std::array<std::string_view, 5> kOps3 = {"**=", "//=", ">>=", "<<=", "..."};
constexpr std::array<std::string_view, 19> kOps2 = {
    "**", "//", "<<", ">>", "<=", ">=", "==", "!=", "->", ":=",
    "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "@="};
// Only these single characters change depth_; the multi-character operators contain no brackets.
constexpr std::string_view kOps1 = "+-*/%@&|^~<>()[]{},:.;=";

class Tokenizer {
  public:
    // The loop has no increment of its own; it relies on next_code_point moving pos past each
    // decoded code point.
    explicit Tokenizer(std::string_view text) {
        for (std::size_t pos = 0; pos < text.size();) chars_.push_back(next_code_point(text, pos));
    }

    std::optional<ExprTokens> run() {
        while (pos_ < chars_.size()) {
            const char32_t c = chars_[pos_];
            if (c == ' ' || c == '\t' || c == '\f') {
                ++pos_;
            } else if (c == '\n' || c == '\r') {
                if (depth_ > 0) {
                    ++pos_;
                    continue;
                }
                if (!only_comment_lines_follow()) return std::nullopt;
                break;
            } else if (c == '#') {
                while (pos_ < chars_.size() && chars_[pos_] != '\n') ++pos_;
            } else if (c == '\\') {
                // A backslash is accepted only as a line continuation, directly followed by \r or
                // \n; it and that one break character are skipped.
                if (pos_ + 1 >= chars_.size() ||
                    (chars_[pos_ + 1] != '\r' && chars_[pos_ + 1] != '\n')) {
                    return std::nullopt;
                }
                pos_ += 2;
            } else if (is_ascii_digit(c) ||
                       (c == '.' && pos_ + 1 < chars_.size() && is_ascii_digit(chars_[pos_ + 1]))) {
                number();
            } else if (is_identifier_start(c)) {
                if (!identifier()) return std::nullopt;
            } else if (c == '\'' || c == '"') {
                if (!string_literal()) return std::nullopt;
                tokens_.push_back({ExprTokenKind::String, {}});
            } else if (!op()) {
                return std::nullopt;
            }
        }
        // Leftover open brackets reject the text; otherwise exactly one End token closes the list.
        if (depth_ != 0) return std::nullopt;
        tokens_.push_back({ExprTokenKind::End, {}});
        return std::move(tokens_);
    }

  private:
    std::string text_of(std::size_t begin, std::size_t end) const {
        std::string out;
        for (std::size_t i = begin; i < end; ++i) append_utf8(out, chars_[i]);
        return out;
    }

    // From a line break at depth 0: every following line is blank or a comment.
    bool only_comment_lines_follow() const {
        // i starts at the break itself and each pass covers one line up to the next \n or \r. A
        // line passes when it holds only white space or its first other character is '#'.
        std::size_t i = pos_;
        while (i < chars_.size()) {
            std::size_t end = i;
            while (end < chars_.size() && chars_[end] != '\n' && chars_[end] != '\r') ++end;
            std::size_t first = i;
            while (first < end && is_white_space(chars_[first])) ++first;
            if (first < end && chars_[first] != '#') return false;
            i = end + 1;
        }
        return true;
    }

    // Reads greedily: letters, digits, dots and underscores all join the token, so "2x" and
    // "1.2.3" each become one Number. A + or - joins only right after e or E outside a hex
    // literal, so "1e-5" is one token, while "0x1e+2" stops before the '+' because there the 'e'
    // is a hex digit.
    void number() {
        const std::size_t begin = pos_;
        while (pos_ < chars_.size()) {
            const char32_t c = chars_[pos_];
            if (is_ascii_letter(c) || is_ascii_digit(c) || c == '.' || c == '_') {
                ++pos_;
                continue;
            }
            if ((c == '+' || c == '-') && pos_ > begin &&
                (chars_[pos_ - 1] == 'e' || chars_[pos_ - 1] == 'E') && !hex_so_far(begin)) {
                ++pos_;
                continue;
            }
            break;
        }
        tokens_.push_back({ExprTokenKind::Number, text_of(begin, pos_)});
    }

    // True once the token read so far is at least two characters long and begins with 0x or 0X.
    bool hex_so_far(std::size_t begin) const {
        return pos_ - begin >= 2 && chars_[begin] == '0' &&
               (chars_[begin + 1] == 'x' || chars_[begin + 1] == 'X');
    }

    bool identifier() {
        const std::size_t begin = pos_;
        while (pos_ < chars_.size() && is_identifier_part(chars_[pos_])) ++pos_;
        const std::size_t length = pos_ - begin;
        // length is at least 1 here, because the first character passed is_identifier_start. A
        // name of one or two prefix letters directly followed by a quote is read as part of a
        // string literal.
        if (pos_ < chars_.size() && (chars_[pos_] == '\'' || chars_[pos_] == '"') && length <= 2) {
            bool prefix = true;
            for (std::size_t i = begin; i < pos_; ++i)
                prefix = prefix && is_string_prefix_char(chars_[i]);
            if (prefix) {
                if (!string_literal()) return false;
                tokens_.push_back({ExprTokenKind::String, {}});
                return true;
            }
        }
        tokens_.push_back({ExprTokenKind::Name, text_of(begin, pos_)});
        return true;
    }

    // Reads a string literal from its opening quote; false when it is not closed.
    bool string_literal() {
        // Three equal quotes open a triple-quoted string, which may span lines. A single-quoted
        // string fails at a line break.
        const char32_t quote = chars_[pos_];
        const bool triple =
            pos_ + 2 < chars_.size() && chars_[pos_ + 1] == quote && chars_[pos_ + 2] == quote;
        pos_ += triple ? 3 : 1;
        while (pos_ < chars_.size()) {
            const char32_t c = chars_[pos_];
            if (c == '\\') {
                // Skips the escaped character too, so \" does not close the string. A backslash as
                // the last character leaves pos_ past the end, the loop exits, and the literal
                // counts as unclosed.
                pos_ += 2;
                continue;
            }
            if (triple) {
                if (c == quote && pos_ + 2 < chars_.size() && chars_[pos_ + 1] == quote &&
                    chars_[pos_ + 2] == quote) {
                    pos_ += 3;
                    return true;
                }
            } else {
                if (c == '\n') return false;
                if (c == quote) {
                    ++pos_;
                    return true;
                }
            }
            ++pos_;
        }
        return false;
    }

    bool matches(std::string_view op) const {
        if (pos_ + op.size() > chars_.size()) return false;
        for (std::size_t i = 0; i < op.size(); ++i) {
            // Compares code points with the operator's ASCII bytes one by one.
            if (chars_[pos_ + i] != static_cast<char32_t>(op[i])) return false;
        }
        return true;
    }

    bool op() {
        for (std::string_view o : kOps3) {
            if (matches(o)) return push_op(o);
        }
        for (std::string_view o : kOps2) {
            if (matches(o)) return push_op(o);
        }
        const char32_t c = chars_[pos_];
        // The c < 0x80 check keeps the cast to char from mapping a wider code point onto an ASCII
        // operator character.
        if (c < 0x80 && kOps1.find(static_cast<char>(c)) != std::string_view::npos) {
            if (c == '(' || c == '[' || c == '{') ++depth_;
            if (c == ')' || c == ']' || c == '}') {
                // A closing bracket with no open one left drives depth_ below zero and rejects the
                // text.
                if (--depth_ < 0) return false;
            }
            // The one-character view points into kOps1; push_op copies it into the token's string.
            return push_op(std::string_view(kOps1.data() + kOps1.find(static_cast<char>(c)), 1));
        }
        return false;
    }

    bool push_op(std::string_view o) {
        tokens_.push_back({ExprTokenKind::Op, std::string(o)});
        pos_ += o.size();
        return true;
    }

    std::vector<char32_t> chars_;
    std::size_t pos_ = 0;
    // Signed, so one closing bracket too many shows as a negative count.
    long depth_ = 0;
    ExprTokens tokens_;
};

}  // namespace

// A new Tokenizer per call, so no state carries over between texts.
std::optional<ExprTokens> tokenize_expr(std::string_view text) {
    return Tokenizer(text).run();
}

}  // namespace ov
