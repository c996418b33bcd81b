#pragma once
// The value of one quantity of a relation (the target) from the values of the others: every
// solved form is evaluated, the numerically safest expression chosen, the candidate polished by
// Newton steps on the relation's residual and checked against the sign constraint and the
// residual; equal candidates merge, and the result is classified.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "expr/expr_node.h"

namespace ov {

struct Relation;

struct TargetOutcome {
    // A known quantity violates its own sign constraint.
    struct InputSignViolation {
        double value;
        std::string symbol;
    };
    // Every candidate violated the target's sign constraint.
    struct SignRejected {
        std::string target;
        std::vector<double> values;
    };
    // No solved form, or no real finite candidate.
    struct NoValue {
        std::string target;
    };
    // Two or more distinct admissible values.
    struct Several {
        std::string target;
        std::vector<double> values;
    };
    // The value lies beyond the range of doubles; `exponent` is its decimal exponent.
    struct OutOfRange {
        double exponent;
        std::string target;
    };
    // Cancellation leaves no trustworthy digit.
    struct Unreliable {
        std::string target;
    };
    // The value overflows and its sign breaks the target's constraint.
    struct ImpossibleSign {
        double sign;
        double exponent;
        std::string target;
    };
    // One admissible value and its absolute uncertainty (possibly infinite).
    struct Value {
        double x;
        double u;
    };
    using Variant = std::variant<InputSignViolation, SignRejected, NoValue, Several, OutOfRange,
                                 Unreliable, ImpossibleSign, Value>;

    Variant result;
};

// The bindings hold the SI values of the known quantities; they are not changed.
TargetOutcome compute_target(const Relation& relation, std::string_view target,
                             const Bindings& bindings);

struct RelativeResidual {
    double residual;  // |sum of the residual terms| over the scale of the terms
    double bound;     // the terms' rounding bound over the same scale
};
// How well a full set of values satisfies the relation, or nothing when a term cannot be
// evaluated to finite values.
std::optional<RelativeResidual> relative_residual(const Relation& relation,
                                                  const Bindings& bindings);

}  // namespace ov
