#pragma once
// A reader of Python 3 expressions over the tokens of tokens.h, as far as the expression reader
// needs: structure for numbers, names, + - * / **, unary signs and calls of a plain name; every
// other construct (comparisons, lambda, subscripts, strings, ...) folded into a costed Other.
//
//   2**3**2  -> BinOp(2, BinOp(3, 2, ^), ^)     -x**2   -> Unary(BinOp(x, 2, ^), -)
//   a // b   -> Other(6)                         f(x, y=1) -> Call(f, [x], keyword cost 2)
//
// Every function returns nullptr on failure; a failure carries no reason.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "symparse/parse_node.h"
#include "symparse/tokens.h"

namespace ov {

// The tokens and the index of the next one. The End token is never consumed.
class TokenCursor {
  public:
    explicit TokenCursor(const ExprTokens& tokens) : tokens_(tokens) {}
    const ExprToken& peek(std::size_t ahead = 0) const {
        const std::size_t i = index_ + ahead;
        return i < tokens_.size() ? tokens_[i] : tokens_.back();
    }
    void advance() {
        if (tokens_[index_].kind != ExprTokenKind::End) ++index_;
    }
    bool at_end() const { return tokens_[index_].kind == ExprTokenKind::End; }
    bool next_is_op(std::string_view op) const {
        return peek().kind == ExprTokenKind::Op && peek().text == op;
    }
    bool next_is_name(std::string_view name) const {
        return peek().kind == ExprTokenKind::Name && peek().text == name;
    }
    // Nesting of the recursive descent, as a guard for direct callers with long texts.
    std::size_t depth = 0;

  private:
    const ExprTokens& tokens_;
    std::size_t index_ = 0;
};

// Reads one star expression and leaves the cursor after it.
ParseNodePtr parse_star_expression(TokenCursor& cursor);
ParseNodePtr parse_expression(TokenCursor& cursor);

// The node of one Number token's text: Int, Float (infinite when too large) or Constant (an
// imaginary literal); nullptr when the text is not a Python number.
ParseNodePtr read_number_literal(std::string_view text);
// The text without its digit-separating underscores; nothing when an underscore does not stand
// between two hexadecimal digits.
std::optional<std::string> strip_digit_underscores(std::string_view text);

extern const std::array<std::string_view, 35> PYTHON_KEYWORDS;
bool is_python_keyword(std::string_view name);

}  // namespace ov
