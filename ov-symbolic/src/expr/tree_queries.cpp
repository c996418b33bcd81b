/*
 * Answers two questions about trees. The first is whether a log1p call appears anywhere, searched
 * through every sum, product, power and call argument. The second is what several trees sum to
 * with one symbol set to a trial value, which works for both plain nodes and shared pointers
 * because tree_of gives sum_at one raw pointer per element.
 */
#include <cmath>
#include <string>

#include "expr/eval_expr.h"
#include "expr/expr_analysis.h"

namespace ov {

bool contains_log1p(const ExprNode& node) {
    if (const auto* sum = node.as<ExprNode::Sum>()) {
        for (const ExprNode& term : sum->terms) {
            if (contains_log1p(term)) return true;
        }
        return false;
    }
    if (const auto* product = node.as<ExprNode::Product>()) {
        for (const ExprNode& factor : product->factors) {
            if (contains_log1p(factor)) return true;
        }
        return false;
    }
    if (const auto* pow = node.as<ExprNode::Pow>()) {
        return contains_log1p(*pow->base) || contains_log1p(*pow->exponent);
    }
    if (const auto* call = node.as<ExprNode::Call>()) {
        if (call->function == ExprFunction::Log1p) return true;
        for (const ExprNode& argument : call->args) {
            if (contains_log1p(argument)) return true;
        }
    }
    // Leaves, and calls with no log1p anywhere in them, end here.
    return false;
}

namespace {

const ExprNode* tree_of(const ExprNode& node) {
    return &node;
}
const ExprNode* tree_of(const std::shared_ptr<const ExprNode>& node) {
    return node.get();
}

template <class Trees>
std::optional<SumWithBound> sum_at(const Trees& nodes, const Bindings& bindings,
                                   std::string_view name, double value) {
    // The caller's bindings stay untouched, and the trial value replaces any existing binding of
    // that name.
    Bindings trial = bindings;
    trial.insert_or_assign(std::string(name), value);
    SumWithBound total{0.0, 0.0};
    for (const auto& node : nodes) {
        const ExprNode* tree = tree_of(node);
        if (tree == nullptr) return std::nullopt;
        Checked<BoundedValue> r = eval_expr_bounded(*tree, trial);
        // One failing, non-finite or complex term leaves the whole sum undecided. The bounds of
        // the terms are added, and an empty list gives 0 with a bound of 0.
        if (!r || !std::isfinite(r->value.re) || r->value.im != 0) return std::nullopt;
        total.sum += r->value.re;
        total.bound += r->bound;
    }
    return total;
}

}  // namespace

std::optional<SumWithBound> eval_sum_at(std::span<const ExprNode> nodes, const Bindings& bindings,
                                        std::string_view name, double value) {
    return sum_at(nodes, bindings, name, value);
}

std::optional<SumWithBound> eval_sum_at(std::span<const std::shared_ptr<const ExprNode>> nodes,
                                        const Bindings& bindings, std::string_view name,
                                        double value) {
    return sum_at(nodes, bindings, name, value);
}

}  // namespace ov
