/*
 * Finds the value of one quantity of a relation from the others. compute_target first checks the
 * known inputs against their own sign constraints, then passes each solved form of the target to a
 * TargetSearch. Its try_form picks the best finite, well-conditioned expression, polishes the real
 * candidate with Newton steps, and keeps it only if it meets the sign rule, passes the residual
 * check and differs from earlier candidates. Forms that fail only set flags, and result() turns
 * the kept candidates, or failing those the flags, into one TargetOutcome.
 */
#include "engine/target_solver.h"

#include <cfloat>
#include <cmath>

#include "expr/complex_kernels.h"
#include "expr/eval_expr.h"
#include "expr/expr_analysis.h"
#include "pack/model.h"

namespace ov {

namespace {

// Positive infinity, standing for an unknown uncertainty and for the relative bound of a zero
// value.
constexpr double kInf = HUGE_VAL;

enum class SignRule { Any, Nonnegative, Positive };

// Any constraint text other than "nonnegative" or "positive", an empty one included, imposes no
// sign rule.
SignRule sign_rule(std::string_view text) {
    if (text == "nonnegative") return SignRule::Nonnegative;
    if (text == "positive") return SignRule::Positive;
    return SignRule::Any;
}

// True when v violates the rule. A NaN compares false both ways, so it breaks no rule, and zero
// breaks only Positive.
bool breaks(SignRule rule, double v) {
    switch (rule) {
        case SignRule::Nonnegative:
            return v < 0;
        case SignRule::Positive:
            return v <= 0;
        case SignRule::Any:
            break;
    }
    return false;
}

bool is_finite(ComplexValue z) {
    return std::isfinite(z.re) && std::isfinite(z.im);
}

// Gives a value only when the tree exists, evaluates and is finite in both parts. Any failure
// gives nothing, so callers simply move to the next expression.
std::optional<ComplexValue> finite_value(const ExprNode* tree, const Bindings& bindings) {
    if (tree == nullptr) return std::nullopt;
    Checked<ComplexValue> value = eval_expr(*tree, bindings);
    if (!value || !is_finite(*value)) return std::nullopt;
    return *value;
}

// The value with its rounding bound, or nothing for a missing tree or a failed evaluation.
// Infinite values are not filtered here, so callers check them.
std::optional<BoundedValue> bounded(const ExprNode* tree, const Bindings& bindings) {
    if (tree == nullptr) return std::nullopt;
    Checked<BoundedValue> value = eval_expr_bounded(*tree, bindings);
    if (!value) return std::nullopt;
    return *value;
}

bool well_conditioned(const ExprNode* tree, const Bindings& bindings) {
    return tree != nullptr && is_well_conditioned(*tree, bindings);
}

// A kept candidate: x is its value and u its absolute uncertainty, the smaller of the chosen
// expression's rounding bound and the Newton estimate.
struct Admissible {
    double x;
    double u;
};

// One search over the solved forms of the target. The flags only remember why forms failed.
class TargetSearch {
  public:
    // Relation and bindings are held by reference and must outlive the search; the target name is
    // copied.
    TargetSearch(const Relation& relation, std::string_view target, const Bindings& bindings,
                 SignRule rule)
        : relation_(relation), target_(target), bindings_(bindings), rule_(rule) {}

    void try_form(const SolvedForm& form);
    TargetOutcome result() const;

  private:
    void without_finite_candidate(const SolvedForm& form);
    double polish(double& x) const;

    const Relation& relation_;
    std::string target_;
    const Bindings& bindings_;
    SignRule rule_;

    std::optional<double> out_of_range_;  // the exponent last recorded
    // Sign of an overflowing value that breaks the rule, with its exponent kept in
    // impossible_exponent_; a later such form overwrites both.
    std::optional<double> impossible_sign_;
    double impossible_exponent_ = 0.0;
    bool unreliable_ = false;
    // Finite real candidates that were discarded only for their sign, in the order they were met.
    std::vector<double> rejected_;
    std::vector<Admissible> admissible_;
};

// A form whose main expression is missing or fails to evaluate leaves no trace at all; any other
// form adds a candidate, a rejected sign, or a flag.
void TargetSearch::try_form(const SolvedForm& form) {
    const ExprNode* main = form.form.get();
    if (main == nullptr) return;
    Checked<ComplexValue> first = eval_expr(*main, bindings_);
    if (!first) return;

    // The candidate and the expression it comes from.
    const ExprNode* choice = main;
    ComplexValue z = *first;
    // An infinite or NaN main value is replaced by the finite alternative form, or else by the
    // first finite variant; if neither exists, the overflow is classified instead.
    if (!is_finite(z)) {
        const ExprNode* replacement = nullptr;
        if (auto alt = finite_value(form.alt.get(), bindings_)) {
            replacement = form.alt.get();
            z = *alt;
        } else {
            for (const auto& variant : form.variants) {
                if (auto v = finite_value(variant.get(), bindings_)) {
                    replacement = variant.get();
                    z = *v;
                    break;
                }
            }
        }
        if (replacement == nullptr) {
            without_finite_candidate(form);
            return;
        }
        choice = replacement;
    }

    // The variant with the smallest relative rounding bound.
    for (const auto& variant : form.variants) {
        auto candidate = bounded(variant.get(), bindings_);
        auto current = bounded(choice, bindings_);
        if (!candidate || !current || !is_finite(candidate->value)) continue;
        const double size = complex_modulus(candidate->value);
        if (!(size > 0)) continue;
        const double current_size = complex_modulus(z);
        // A zero current value counts as infinitely uncertain, so any nonzero variant beats it.
        // Example: a current bound of 1e-10 at value 1 gives 1e-10, while a variant with bound
        // 1e-12 at 2 gives 5e-13 and is taken.
        const double current_relative = current_size == 0 ? kInf : current->bound / current_size;
        if (candidate->bound / size < current_relative) {
            choice = variant.get();
            z = candidate->value;
        }
    }

    // A small rounding bound can still belong to an expression that amplifies input errors, so a
    // badly conditioned choice yields to the first well-conditioned finite variant.
    if (!well_conditioned(choice, bindings_)) {
        for (const auto& variant : form.variants) {
            if (!well_conditioned(variant.get(), bindings_)) continue;
            if (auto v = finite_value(variant.get(), bindings_)) {
                choice = variant.get();
                z = *v;
                break;
            }
        }
    }

    // A subnormal result is never returned: it is out of range.
    if (z.im == 0 && z.re != 0 && std::fabs(z.re) < DBL_MIN) {
        // Recorded as a decimal exponent; for example, 1e-310 gives -310.
        out_of_range_ = std::log10(std::fabs(z.re));
        return;
    }

    if (z.re == 0 && z.im == 0) {
        // A zero from a badly conditioned log1p may be an underflow or plain cancellation.
        if (!well_conditioned(choice, bindings_) && contains_log1p(*choice)) {
            // The zero is trusted only if the main form or one of its variants is well
            // conditioned; otherwise it may be pure cancellation.
            bool any_well_conditioned = well_conditioned(main, bindings_);
            for (const auto& variant : form.variants) {
                any_well_conditioned =
                    any_well_conditioned || well_conditioned(variant.get(), bindings_);
            }
            if (!any_well_conditioned) {
                unreliable_ = true;
                return;
            }
            if (rule_ == SignRule::Positive) {
                // A positive target cannot be zero, so the main form's bounded magnitude decides:
                // below 1e-307 it is an underflow, otherwise the digits are lost.
                auto magnitude = has_bounded_magnitude(*main, bindings_);
                if (magnitude && *magnitude < -307) {
                    out_of_range_ = *magnitude;
                } else {
                    unreliable_ = true;
                }
                return;
            }
        }
        if (rule_ == SignRule::Positive) {
            auto magnitude = has_bounded_magnitude(*choice, bindings_);
            if (magnitude && *magnitude < -307) {
                out_of_range_ = *magnitude;
                return;
            }
        }
    }

    // A real imaginary part drops the candidate without a trace. Example: re 0.5 and im 2e-9
    // exceed the 1e-9 threshold.
    if (std::fabs(z.im) > std::fmax(std::fabs(z.re), 1.0) * 1e-9) return;

    double x = z.re;
    if (x == 0) x = 0.0;  // no negative zero
    double u = kInf;
    const auto choice_bound = bounded(choice, bindings_);
    // When the rounding bound reaches the value itself, polishing is skipped and u stays infinite.
    if (x != 0 && choice_bound && choice_bound->bound >= std::fabs(x)) {
        x = 0.0;  // no digit survives: the candidate cannot be told apart from 0
    } else if (x != 0) {
        u = polish(x);
    }

    // This runs after zero snapping, so a value that cannot be told from 0 is rejected by a
    // positive rule.
    if (breaks(rule_, x)) {
        rejected_.push_back(x);
        return;
    }

    // The residual is taken on a copy with the target bound to x, which leaves the caller's
    // bindings unchanged.
    Bindings trial = bindings_;
    trial.insert_or_assign(target_, x);
    auto residual = relative_residual(relation_, trial);
    if (!residual) return;
    // The candidate is kept if its relative residual is below 1e-9 or within four times its
    // rounding bound; the negated test also drops a NaN residual.
    if (!(residual->residual <= 1e-9 || residual->residual <= 4 * residual->bound)) return;

    // Duplicates from different forms merge at a 1e-6 relative tolerance, absolute for values
    // under 1. Example: an earlier 1000 absorbs anything within 0.001 of it.
    for (const Admissible& earlier : admissible_) {
        if (std::fabs(x - earlier.x) <= std::fmax(std::fabs(earlier.x), 1.0) * 1e-6) return;
    }
    const double b = choice_bound ? choice_bound->bound : kInf;
    admissible_.push_back({x, std::fmin(b, u)});
}

// Newton steps on the residual with the target as the unknown; gives the uncertainty of x.
double TargetSearch::polish(double& x) const {
    // The residual sum and its rounding bound with the target set to t, or nothing when a term
    // fails.
    auto r = [&](double t) { return eval_sum_at(relation_.residual_terms, bindings_, target_, t); };
    auto first = r(x);
    if (!first) return kInf;
    const double start = x;
    double f = first->sum;
    double s = first->bound;
    double d = NAN;
    for (int step = 0; step < 6; ++step) {
        // Central difference with a step 1e-7 relative to x; the 1e-300 floor keeps h nonzero at x
        // = 0.
        const double h = std::fmax(std::fabs(x), 1e-300) * 1e-7;
        auto plus = r(x + h);
        auto minus = r(x - h);
        // A failed evaluation restores the starting x and gives up on the uncertainty estimate.
        if (!plus || !minus) {
            x = start;
            return kInf;
        }
        d = (plus->sum - minus->sum) / (2 * h);
        // A residual within twice its rounding bound counts as zero.
        if (f == 0 || std::fabs(f) <= 2 * s || d == 0 || !std::isfinite(d)) break;
        const double next = x - f / d;
        // Steps larger than 0.1% of x are refused, so polishing refines the root and cannot jump
        // to another one.
        if (!std::isfinite(next) || std::fabs(next - x) > 1e-3 * std::fmax(std::fabs(x), 1e-300)) {
            break;
        }
        auto at_next = r(next);
        if (!at_next) {
            x = start;
            return kInf;
        }
        // A step is taken only if it lowers the residual; there are at most six steps.
        if (std::fabs(at_next->sum) >= std::fabs(f)) break;
        x = next;
        f = at_next->sum;
        s = at_next->bound;
    }
    // Uncertainty is (rounding bound + remaining residual) / slope. Example: bound 1e-15, residual
    // 1e-16 and slope 2 give 5.5e-16.
    if (std::isfinite(d) && d != 0) return (s + std::fabs(f)) / std::fabs(d);
    return kInf;
}

// A form whose value overflows: its decimal exponent and sign, when they are known, tell why.
void TargetSearch::without_finite_candidate(const SolvedForm& form) {
    // Only a well-conditioned expression's magnitude and sign are trusted: the main form is tried
    // first, then the variants in order.
    const ExprNode* good = nullptr;
    if (well_conditioned(form.form.get(), bindings_)) {
        good = form.form.get();
    } else {
        for (const auto& variant : form.variants) {
            if (well_conditioned(variant.get(), bindings_)) {
                good = variant.get();
                break;
            }
        }
    }
    if (good == nullptr) {
        // Without a well-conditioned expression, only a form containing log1p is marked
        // unreliable; any other form leaves no trace.
        if (contains_log1p(*form.form)) unreliable_ = true;
        return;
    }
    auto magnitude = has_bounded_magnitude(*good, bindings_);
    // Only a decimal exponent above 307 counts as an overflow; a smaller or unknown magnitude
    // leaves no trace.
    if (!magnitude || !(*magnitude > 307)) return;
    auto sign = expr_sign(*good, bindings_);
    if (!sign) {
        unreliable_ = true;
    } else if (breaks(rule_, *sign)) {
        impossible_sign_ = *sign;
        impossible_exponent_ = *magnitude;
    } else {
        out_of_range_ = *magnitude;
    }
}

TargetOutcome TargetSearch::result() const {
    using T = TargetOutcome;
    // With no admissible value, the flags decide in a fixed priority: out of range, impossible
    // sign, unreliable, rejected sign, and finally no value.
    if (admissible_.empty()) {
        if (out_of_range_) return {T::OutOfRange{*out_of_range_, target_}};
        if (impossible_sign_) {
            return {T::ImpossibleSign{*impossible_sign_, impossible_exponent_, target_}};
        }
        if (unreliable_) return {T::Unreliable{target_}};
        if (!rejected_.empty()) return {T::SignRejected{target_, rejected_}};
        return {T::NoValue{target_}};
    }
    if (admissible_.size() == 1) {
        const auto [x, u] = admissible_.front();
        // A value stands when its uncertainty is below its size, and also when u is infinite, in
        // which case it is reported with an infinite uncertainty.
        if (u < std::fabs(x) || !std::isfinite(u)) return {T::Value{x, u}};
        // The value cannot be told apart from 0.
        if (rule_ == SignRule::Positive) return {T::SignRejected{target_, {0.0}}};
        return {T::Value{0.0, u}};
    }
    std::vector<double> values;
    for (const Admissible& a : admissible_) values.push_back(a.x);
    return {T::Several{target_, std::move(values)}};
}

}  // namespace

// Known inputs are checked before anything else, so a bad input is reported even when the target
// has no forms; symbols without a binding are skipped.
TargetOutcome compute_target(const Relation& relation, std::string_view target,
                             const Bindings& bindings) {
    for (const Quantity& quantity : relation.symbols) {
        const auto known = bindings.find(quantity.symbol);
        if (known == bindings.end()) continue;
        // A NaN value passes.
        if (breaks(sign_rule(quantity.sign), known->second)) {
            return {TargetOutcome::InputSignViolation{known->second, quantity.symbol}};
        }
    }
    // A target not listed among the relation's symbols gets no sign rule.
    SignRule rule = SignRule::Any;
    for (const Quantity& quantity : relation.symbols) {
        if (quantity.symbol == target) {
            rule = sign_rule(quantity.sign);
            break;
        }
    }
    const auto forms = relation.forms.find(target);
    if (forms == relation.forms.end() || forms->second.empty()) {
        return {TargetOutcome::NoValue{std::string(target)}};
    }
    TargetSearch search(relation, target, bindings, rule);
    for (const SolvedForm& form : forms->second) search.try_form(form);
    return search.result();
}

// The residual is relative to the larger of two scales: the summed moduli of the residual terms
// and those of the bounded terms. Example: terms 3 and -2.9999999 give 1e-7 over a scale of 6,
// about 1.7e-8.
std::optional<RelativeResidual> relative_residual(const Relation& relation,
                                                  const Bindings& bindings) {
    ComplexValue sum{0.0, 0.0};
    double term_sizes = 0.0;
    double bounds = 0.0;
    for (const auto& term : relation.residual_terms) {
        auto value = bounded(term.get(), bindings);
        // One term that fails or is not finite makes the whole residual unavailable.
        if (!value || !is_finite(value->value)) return std::nullopt;
        sum = {sum.re + value->value.re, sum.im + value->value.im};
        term_sizes += complex_modulus(value->value);
        bounds += value->bound;
    }
    double bounded_sizes = 0.0;
    for (const auto& term : relation.residual_bounded) {
        auto value = finite_value(term.get(), bindings);
        if (!value) return std::nullopt;
        bounded_sizes += complex_modulus(*value);
    }
    const double scale = std::fmax(term_sizes, bounded_sizes);
    // When every term is zero the relation holds exactly, so both parts are 0.
    if (scale > 0) return RelativeResidual{complex_modulus(sum) / scale, bounds / scale};
    return RelativeResidual{0.0, 0.0};
}

}  // namespace ov
