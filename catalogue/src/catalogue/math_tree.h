#pragma once
// Math trees: the catalogue's typeset formulas. A node is a JSON array whose first element is the
// kind text, followed by the kind's arguments:
//
//   ["i", "x"] identifier   ["k", "x"] bold symbol   ["n", "2"] number   ["o", "="] operator
//   ["p", ","] punctuation  ["r", "ln"] upright text ["t", "if"] prose   ["s", 0.17] space in em
//   ["g", [node, ...]] group   ["_", base, sub]  ["^", base, sup]  ["^_", base, sub, sup]
//   ["f", num, den, rule?]     ["q", radicand, index?]  ["d", "(", ")", body]
//   ["L", "∑", lower|null, upper|null]  ["a", "dot", base]  ["m", rows, "(", ")", align?]
//
// check_math_tree says whether layout can rely on a tree's shape. It walks the tree depth first,
// checking a node's arity before its arguments and finishing each child before the next argument,
// and reports the first fault with one of seven messages:
//
//   "not a node: {compact JSON}"           not a non-empty array headed by a string
//   "unknown node {kind} with {n} arguments"  unknown kind, or the wrong number of arguments
//   "{kind}: text"                         a text argument that is not a string
//   "s: em"                                a space whose width is not a finite number
//   "g: row"                               a group without its list of items
//   "m: rows" / "m: row"                   a matrix without its list of rows, or a row not a list
//
//   check_math_tree(read_json(R"(["^", ["i", "x"]])").value()).message()
//       == "unknown node ^ with 1 arguments"
//
// The walk keeps its own stack, so no depth of tree can overflow the call stack.
#include "json/json_value.h"
#include "lib/checked.h"

namespace ov {

Checked<void> check_math_tree(const JsonValue& node);

// ["g", items]: the group node every formula's root is.
JsonValue group_node(JsonArray items);

}  // namespace ov
