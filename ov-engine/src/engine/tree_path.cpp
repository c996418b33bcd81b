/*
 * Evaluates formula trees for procedures that are not native. check_conditions binds the SI inputs
 * and compares each condition's difference tree with zero, answering invalid input at the first
 * one that fails. solve_from_trees evaluates each output tree from the inputs and rejects non-real
 * or underflowing values. It then measures the worst equation residual with inputs and outputs
 * bound together.
 */
#include "engine/tree_path.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "expr/eval_expr.h"
#include "expr/expr_analysis.h"
#include "num/fixed_decimals.h"
#include "pack/model.h"

namespace ov {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A symbol listed twice keeps its last value.
Bindings bindings_of(const SiList& numbers) {
    Bindings b;
    for (const auto& [symbol, value] : numbers) b.insert_or_assign(symbol, value);
    return b;
}

// An imaginary part up to 1e-12 of the real part, or up to 1e-12 absolute for values under 1,
// counts as rounding noise.
bool negligible_imaginary(const ComplexValue& z) {
    return std::fabs(z.im) <= std::max(std::fabs(z.re), 1.0) * 1e-12;
}

// The real value of a condition's tree: NaN when it fails or is not real.
double condition_value(const ExprPtr& tree, const Bindings& b) {
    if (!tree) return kNaN;
    Checked<ComplexValue> z = eval_expr(*tree, b);
    if (!z.ok() || !negligible_imaginary(*z)) return kNaN;
    return z->re;
}

// NotEqual needs |v| above 1e-12, so a near-zero difference fails it; Never fails for every value.
bool holds(ConditionOp op, double v) {
    switch (op) {  // NaN fails every comparison
        case ConditionOp::Greater:
            return v > 0;
        case ConditionOp::Less:
            return v < 0;
        case ConditionOp::GreaterEqual:
            return v >= 0;
        case ConditionOp::LessEqual:
            return v <= 0;
        case ConditionOp::NotEqual:
            return std::fabs(v) > 1e-12;
        case ConditionOp::Never:
            break;
    }
    return false;
}

// |lhs − rhs| / max(|lhs| + |rhs|, 1), or +inf when a side does not evaluate.
double equation_residual(const Equation& eq, const Bindings& b) {
    // The scale has a floor of 1, so small values are compared absolutely. Example: lhs 10 and rhs
    // 10.001 give 0.001 / 20.001, about 5e-5.
    if (!eq.lhs || !eq.rhs) return std::numeric_limits<double>::infinity();
    Checked<ComplexValue> lhs = eval_expr(*eq.lhs, b);
    Checked<ComplexValue> rhs = eval_expr(*eq.rhs, b);
    if (!lhs.ok() || !rhs.ok()) return std::numeric_limits<double>::infinity();
    double diff = std::hypot(lhs->re - rhs->re, lhs->im - rhs->im);
    double scale = std::hypot(lhs->re, lhs->im) + std::hypot(rhs->re, rhs->im);
    return diff / std::max(scale, 1.0);
}

}  // namespace

// Conditions are checked in order and only the first failure is reported; a condition that cannot
// be evaluated, or is not real, counts as failing.
std::optional<Answer> check_conditions(const Capability& capability, const SiList& numbers) {
    if (capability.conditions.empty()) return std::nullopt;
    const Bindings b = bindings_of(numbers);
    for (const Condition& c : capability.conditions) {
        if (!holds(c.op.tag(), condition_value(c.diff, b))) {
            return invalid_input_answer(
                capability, numbers, "the condition " + c.text + " does not hold for these inputs");
        }
    }
    return std::nullopt;
}

Answer solve_from_trees(const Model& model, const Capability& capability, SiList si) {
    const Bindings inputs = bindings_of(si);
    Bindings with_outputs = inputs;
    std::vector<AnswerValue> values;
    for (const OutputSpec& out : capability.outputs) {
        // A missing or non-finite output is a fault of the model, not of the inputs, so it answers
        // as an internal error.
        if (!out.expr) return internal_error_answer();
        // Each output is evaluated from the inputs alone; earlier outputs are bound only for the
        // equation check.
        Checked<ComplexValue> z = eval_expr(*out.expr, inputs);
        if (!z.ok() || !std::isfinite(z->re) || !std::isfinite(z->im)) {
            return internal_error_answer();
        }
        if (!negligible_imaginary(*z)) {
            return invalid_input_answer(capability, std::move(si),
                                        out.symbol + " has no real value for these inputs");
        }
        // A zero or subnormal result may hide an underflow. Example: a bounded magnitude of -320.4
        // floors to -321 and is reported as about 1e-321.
        if (std::fpclassify(z->re) == FP_ZERO || std::fpclassify(z->re) == FP_SUBNORMAL) {
            std::optional<double> magnitude = has_bounded_magnitude(*out.expr, inputs);
            if (magnitude && std::isfinite(*magnitude) && *magnitude < -307) {
                return invalid_input_answer(
                    capability, std::move(si),
                    "with these inputs, " + out.symbol + " comes out at about 1e" +
                        fixed_decimals(std::floor(*magnitude), 0) +
                        ", smaller than the smallest number this program can represent (about "
                        "1e-308): it is effectively zero");
            }
        }
        const double value = z->re + 0.0;  // no negative zero
        with_outputs.insert_or_assign(out.symbol, value);
        values.push_back({out.symbol, JsonValue(value), unit_of_kind(model, out.kind)});
    }
    double residual = 0.0;
    for (const Equation& eq : capability.equations) {
        double r = equation_residual(eq, with_outputs);
        // The answer's residual is the worst equation's, or 0 when there are no equations.
        if (r > residual) residual = r;  // a NaN residual is skipped
    }
    return solved_answer(model, capability, std::move(values), residual, std::move(si));
}

}  // namespace ov
