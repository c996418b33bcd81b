/*
 * Inline helpers build ExprNode trees for tests by forwarding to the expr_* constructors. Each
 * argument is moved into the new node, so a whole formula can be written as one nested call such
 * as add(sym("x"), num(1)).
 */
#pragma once
// Short builders for hand-written formula trees in tests.
#include <string>
#include <vector>

#include "expr/expr_node.h"

namespace ov::test {

inline ExprNode num(double v) {
    return expr_num(v);
}
inline ExprNode ratio(double p, double q) {
    return expr_rational(p, q);
}
inline ExprNode cx(double re, double im) {
    return expr_complex(re, im);
}
inline ExprNode sym(std::string name) {
    return expr_symbol(std::move(name));
}
inline ExprNode pw(ExprNode base, ExprNode exponent) {
    return expr_pow(std::move(base), std::move(exponent));
}
// expr_call takes its arguments as a vector, so the single argument is wrapped in a one-element
// list.
inline ExprNode fn(ExprFunction f, ExprNode argument) {
    std::vector<ExprNode> args;
    args.push_back(std::move(argument));
    return expr_call(f, std::move(args));
}

// A comma fold over push_back moves each item into the vector in the order written.
template <class... Nodes>
std::vector<ExprNode> nodes(Nodes... items) {
    std::vector<ExprNode> out;
    (out.push_back(std::move(items)), ...);
    return out;
}
template <class... Nodes>
ExprNode add(Nodes... terms) {
    return expr_sum(nodes(std::move(terms)...));
}
template <class... Nodes>
ExprNode mul(Nodes... factors) {
    return expr_product(nodes(std::move(factors)...));
}
// a - b as the pack writes it: a + (-1) * b.
inline ExprNode sub(ExprNode a, ExprNode b) {
    return add(std::move(a), mul(num(-1), std::move(b)));
}

}  // namespace ov::test
