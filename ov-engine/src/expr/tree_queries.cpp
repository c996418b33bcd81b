/*
 * Two queries over formula trees. contains_log1p searches a tree for a call of log1p. eval_sum_at
 * evaluates a list of nodes with one variable set to a trial value and sums their values and error
 * bounds.
 */
#include <cmath>
#include <string>

#include "expr/eval_expr.h"
#include "expr/expr_analysis.h"

namespace ov {

// Recurses through Sum terms, Product factors, Pow base and exponent, and Call arguments. Any
// other node kind answers false without looking further.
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
        // A Call is matched on its own function before its arguments are searched.
        if (call->function == ExprFunction::Log1p) return true;
        for (const ExprNode& argument : call->args) {
            if (contains_log1p(argument)) return true;
        }
    }
    return false;
}

std::optional<SumWithBound> eval_sum_at(std::span<const ExprNode> nodes, const Bindings& bindings,
                                        std::string_view name, double value) {
    // The bindings are copied so the trial value never reaches the caller's bindings;
    // insert_or_assign replaces an existing binding of the same name.
    Bindings trial = bindings;
    trial.insert_or_assign(std::string(name), value);
    SumWithBound total{0.0, 0.0};
    for (const ExprNode& node : nodes) {
        ExprResult<BoundedValue> r = eval_expr_bounded(node, trial);
        // A node that fails, is not finite or has a nonzero imaginary part makes the whole sum
        // absent, never partial.
        if (!r || !std::isfinite(r->value.re) || r->value.im != 0) return std::nullopt;
        total.sum += r->value.re;
        // Bounds add like the values: bounds 1e-12 and 3e-12 give 4e-12.
        total.bound += r->bound;
    }
    return total;
}

}  // namespace ov
