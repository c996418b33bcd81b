#pragma once
// The tokens of a Python expression, for the expression reader.
//
//   tokenize_expr("2*x**2 + sin(x)")  ->  Number "2", Op "*", Name "x", Op "**", Number "2",
//                                        Op "+", Name "sin", Op "(", Name "x", Op ")", End
//
// Comments and blank or comment-only lines after the expression are skipped; any other text
// after a line break outside brackets, an unclosed bracket or string, or a character that starts
// no token makes the whole text unreadable (nothing is returned, and no reason is given).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

enum class ExprTokenKind : std::uint8_t { Number, Name, String, Op, End };

struct ExprToken {
    ExprTokenKind kind;
    std::string text;  // for Number, Name and Op
};

using ExprTokens = std::vector<ExprToken>;

// The tokens, ending with exactly one End token; nothing when the text cannot be tokenized.
std::optional<ExprTokens> tokenize_expr(std::string_view text);

}  // namespace ov
