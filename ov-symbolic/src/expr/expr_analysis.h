#pragma once
// Questions the formula path asks of a tree before it trusts or reports a value. None of them
// fails: an evaluation error makes the answer false or absent.
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "expr/expr_node.h"

namespace ov {

// True when the tree's value is known well beyond its rounding error at these bindings.
bool is_well_conditioned(const ExprNode& node, const Bindings& bindings);
// True when the bounded value's error is at most half its modulus.
bool bound_within_half(const ExprNode& node, const Bindings& bindings);
// log10 of the modulus of the value, when it is finite and not zero.
std::optional<double> log10_magnitude(const ExprNode& node, const Bindings& bindings);
// The decimal magnitude of the value, also when the value itself overflows or underflows.
std::optional<double> has_bounded_magnitude(const ExprNode& node, const Bindings& bindings);
// -1.0 or +1.0 when the sign of the value is determined.
std::optional<double> expr_sign(const ExprNode& node, const Bindings& bindings);
// True when a log1p call occurs anywhere in the tree.
bool contains_log1p(const ExprNode& node);

struct SumWithBound {
    double sum;    // the sum of the real parts
    double bound;  // the sum of their error bounds
};
// The sum of the trees with `name` bound to `value` (in a copy of the bindings).
std::optional<SumWithBound> eval_sum_at(std::span<const ExprNode> nodes, const Bindings& bindings,
                                        std::string_view name, double value);
// The same over shared trees, as model records hold them; a null tree gives nothing.
std::optional<SumWithBound> eval_sum_at(std::span<const std::shared_ptr<const ExprNode>> nodes,
                                        const Bindings& bindings, std::string_view name,
                                        double value);

}  // namespace ov
