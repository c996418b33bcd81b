#pragma once
// The reader of formula trees from their JSON node format. A node is an object; its first key of
// "n", "k", "q", "c", "s", "+", "*", "^", "f" with "a" that applies decides the variant, and other
// keys are ignored. Examples: {"n": 2.5}; {"k": "pi"}; {"q": [1, 3]}; {"s": "Q"};
// {"+": [{"s": "a"}, {"n": 1}]}; {"^": [{"s": "x"}, {"q": [1, 2]}]}; {"f": "log", "a": [{"s":
// "x"}]};
// {"f": "LambertW", "a": [{"s": "x"}, {"n": -1}]}.
#include <span>
#include <vector>

#include "expr/expr_node.h"
#include "json/json_value.h"
#include "lib/checked.h"

namespace ov {

// Trees nested deeper than this are refused, so that no outside tree can exhaust the stack of the
// reader or of the evaluators. A document within the JSON reader's nesting limit never reaches it.
inline constexpr int kMaxExprDepth = 256;

Checked<ExprNode> read_expr_node(const JsonValue& value);
// The nodes in order, or the first element's error.
Checked<std::vector<ExprNode>> read_expr_list(std::span<const JsonValue> values);

}  // namespace ov
