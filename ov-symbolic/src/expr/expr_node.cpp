/*
 * Maps call functions to and from their node-format names through one table indexed by the enum
 * value, and builds formula trees. Each constructor wraps its parts in one variant case, and
 * ExprBox holds each of a Pow's two children on the heap with a deep copy, so a copied tree shares
 * no nodes with the original.
 */
#include "expr/expr_node.h"

#include <array>
#include <utility>

namespace ov {

namespace {

// Entry i is the name of ExprFunction value i, so the order must follow the enum; both LambertW
// kinds sit at 14 and 15 under one name.
constexpr std::array<std::string_view, 16> kFunctionNames = {
    "sin", "cos",   "tan", "asin", "acos", "atan", "exp",      "expm1",
    "log", "log1p", "Abs", "sinh", "cosh", "tanh", "LambertW", "LambertW",
};

}  // namespace

std::string_view expr_function_name(ExprFunction function) {
    return kFunctionNames[static_cast<std::size_t>(function)];
}

std::optional<ExprFunction> expr_function_from_name(std::string_view name) {
    for (std::size_t i = 0; i < kFunctionNames.size(); ++i) {
        // The first match wins, so "LambertW" always gives index 14, the principal branch; the
        // lower branch is never returned from a name.
        if (kFunctionNames[i] == name) return static_cast<ExprFunction>(i);
    }
    return std::nullopt;
}

ExprBox::ExprBox(ExprNode node) : node_(std::make_unique<ExprNode>(std::move(node))) {}
ExprBox::ExprBox(const ExprBox& other) : node_(std::make_unique<ExprNode>(*other.node_)) {}
ExprBox& ExprBox::operator=(const ExprBox& other) {
    if (this != &other) node_ = std::make_unique<ExprNode>(*other.node_);
    return *this;
}
ExprBox::~ExprBox() = default;

ExprNode expr_num(double value) {
    return ExprNode{ExprNode::Num{value}};
}
ExprNode expr_rational(double p, double q) {
    return ExprNode{ExprNode::Rational{p, q}};
}
ExprNode expr_complex(double re, double im) {
    return ExprNode{ExprNode::Complex{re, im}};
}
ExprNode expr_symbol(std::string name) {
    return ExprNode{ExprNode::Symbol{std::move(name)}};
}
ExprNode expr_sum(std::vector<ExprNode> terms) {
    return ExprNode{ExprNode::Sum{std::move(terms)}};
}
ExprNode expr_product(std::vector<ExprNode> factors) {
    return ExprNode{ExprNode::Product{std::move(factors)}};
}
ExprNode expr_pow(ExprNode base, ExprNode exponent) {
    return ExprNode{ExprNode::Pow{ExprBox(std::move(base)), ExprBox(std::move(exponent))}};
}
ExprNode expr_call(ExprFunction function, std::vector<ExprNode> args) {
    return ExprNode{ExprNode::Call{function, std::move(args)}};
}

}  // namespace ov
