/*
 * Evaluates expressions to doubles under two rule sets: the strict rules of float() and the looser
 * ones of sympy's N(). Both entry points build a Walk over one recursive switch, and strict_ picks
 * the failure codes, whether infinities and NaN are errors, and a few order-sensitive checks.
 * Symbols take their values from the SymLookup, and child nodes go back through eval, so the
 * strict finiteness check applies at every level. powi and rational_to_f64 are the integer-power
 * and rational conversion helpers the walk uses.
 */
#include "sym/evaluate.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "num/big_to_double.h"
#include "pyfrac/bigint.h"

namespace ov {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The two walks share one recursion; `strict` selects the float() rules, else sympy's.
class Walk {
  public:
    Walk(const SymLookup& lookup, bool strict) : lookup_(lookup), strict_(strict) {}

    EvalOutcome eval(const SymExpr& e) const {
        EvalOutcome r = node(e);
        // Children are evaluated through eval too, so under float() an infinite intermediate, e.g.
        // exp(1000), fails at once instead of reaching the final result.
        if (strict_ && r.ok() && !std::isfinite(r.value())) return fail(EvalFailure::NotFinite);
        return r;
    }

  private:
    static EvalOutcome ok(double v) { return EvalOutcome::value_of(v); }
    static EvalOutcome fail(EvalFailure f) { return EvalOutcome::failure_of(f); }
    // The failure of a value without a real value: Domain for float(), NotReal for N().
    EvalOutcome no_real_value() const {
        return fail(strict_ ? EvalFailure::Domain : EvalFailure::NotReal);
    }
    EvalOutcome no_value() const {
        // An unbound symbol, zoo or nan is NotFinite under float() and NoValue under N().
        return fail(strict_ ? EvalFailure::NotFinite : EvalFailure::NoValue);
    }

    EvalOutcome node(const SymExpr& e) const {
        switch (e.kind()) {
            case SymKind::Number: {
                // A rational too large for a double fails under float() and becomes NaN under N().
                auto v = rational_to_f64(e.number_value());
                if (v) return ok(*v);
                return strict_ ? fail(EvalFailure::NotFinite) : ok(kNaN);
            }
            case SymKind::Pi:
                return ok(std::numbers::pi);
            case SymKind::E:
                return ok(std::numbers::e);
            case SymKind::Symbol: {
                auto v = lookup_.value_of(e.name());
                return v ? ok(*v) : no_value();
            }
            case SymKind::ComplexInfinity:
            case SymKind::NaN:
                return no_value();
            case SymKind::Add:
            case SymKind::Mul:
                // Sums and products share one fold, differing only in the start value and the
                // operator.
                return fold(e);
            case SymKind::Pow:
                return power(e);
            case SymKind::Function:
                return function(e);
        }
        return no_value();
    }

    EvalOutcome fold(const SymExpr& e) const {
        const bool sum = e.is(SymKind::Add);
        const auto children = e.items();
        double acc = sum ? 0.0 : 1.0;
        for (std::size_t i = 0; i < children.size(); ++i) {
            EvalOutcome c = eval(children[i]);
            if (!c.ok()) return c;
            // float() starts from 0 or 1; N() starts from the first child's value.
            if (i == 0 && !strict_) {
                // Keeping the first value as it stands leaves a lone -0.0 term negative, where 0.0
                // + -0.0 would give +0.0.
                acc = c.value();
            } else {
                acc = sum ? acc + c.value() : acc * c.value();
            }
        }
        return ok(acc);
    }

    EvalOutcome power(const SymExpr& e) const {
        EvalOutcome base = eval(e.base());
        if (!base.ok()) return base;
        const double t = base.value();
        const SymExpr& n = e.exponent();

        // An integer exponent uses repeated multiplication through powi, e.g. base 2 with exponent
        // 3 gives 2*2*2 = 8.
        if (n.is_integer()) {
            const auto wide = mpz_to_i64(n.number_value().get_num());
            std::int32_t k;
            if (wide && *wide >= INT32_MIN && *wide <= INT32_MAX) {
                k = static_cast<std::int32_t>(*wide);
            } else if (strict_) {
                return fail(EvalFailure::NotFinite);
            } else {
                // Under N() an exponent outside the int32 range is clamped to INT32_MIN or
                // INT32_MAX by its sign.
                k = sgn(n.number_value()) < 0 ? INT32_MIN : INT32_MAX;
            }
            // A zero base with a negative integer exponent fails in both modes instead of
            // returning an infinity.
            if (t == 0.0 && k < 0) return fail(EvalFailure::NotFinite);
            return ok(powi(t, k));
        }
        // An exponent of exactly 1/2 uses std::sqrt; a negative base has no real root.
        if (n.is_number() && n.number_value() == mpq_class(1, 2)) {
            if (t < 0) return no_real_value();
            return ok(std::sqrt(t));
        }

        EvalOutcome exponent = eval(n);
        if (!exponent.ok()) return exponent;
        const double m = exponent.value();
        // The modes test in a different order: float() first rejects a negative base with a NaN or
        // non-integer exponent, while N() first rejects a zero base with a negative exponent and
        // lets a negative base through with a NaN exponent. E.g. (-8)**(1/3) has no real value in
        // both.
        if (strict_) {
            if (t < 0 && (std::isnan(m) || m != std::trunc(m))) return no_real_value();
            if (t == 0.0 && m < 0) return fail(EvalFailure::NotFinite);
        } else {
            if (t == 0.0 && m < 0) return fail(EvalFailure::NotFinite);
            if (t < 0 && std::isfinite(m) && m != std::trunc(m)) return no_real_value();
        }
        return ok(std::pow(t, m));
    }

    EvalOutcome function(const SymExpr& e) const {
        EvalOutcome arg = eval(e.argument());
        if (!arg.ok()) return arg;
        const double t = arg.value();
        switch (e.function_kind()) {
            case SymFunction::Sin:
                return ok(std::sin(t));
            case SymFunction::Cos:
                return ok(std::cos(t));
            case SymFunction::Tan:
                return ok(std::tan(t));
            case SymFunction::Sec:
                return ok(1.0 / std::cos(t));
            case SymFunction::Csc:
                // Under N() an exact zero sine is NotFinite here; under float() 1/0 becomes an
                // infinity that eval then rejects.
                if (!strict_ && std::sin(t) == 0.0) return fail(EvalFailure::NotFinite);
                return ok(1.0 / std::sin(t));
            case SymFunction::Cot:
                if (!strict_ && std::sin(t) == 0.0) return fail(EvalFailure::NotFinite);
                return ok(std::cos(t) / std::sin(t));
            case SymFunction::Asin:
                // Arguments outside [-1, 1] have no real arcsine or arccosine.
                if (std::fabs(t) > 1) return no_real_value();
                return ok(std::asin(t));
            case SymFunction::Acos:
                if (std::fabs(t) > 1) return no_real_value();
                return ok(std::acos(t));
            case SymFunction::Atan:
                return ok(std::atan(t));
            case SymFunction::Sinh:
                return ok(std::sinh(t));
            case SymFunction::Cosh:
                return ok(std::cosh(t));
            case SymFunction::Tanh:
                return ok(std::tanh(t));
            case SymFunction::Exp:
                return ok(std::exp(t));
            case SymFunction::Log:
                if (t < 0) return no_real_value();
                // log(0) is NotFinite under float() and minus infinity under N(); a negative
                // argument has no real value in either.
                if (t == 0.0) {
                    if (strict_) return fail(EvalFailure::NotFinite);
                    return ok(-std::numeric_limits<double>::infinity());
                }
                return ok(std::log(t));
            case SymFunction::Abs:
                return ok(std::fabs(t));
        }
        return no_value();
    }

    const SymLookup& lookup_;
    const bool strict_;
};

}  // namespace

double powi(double x, std::int32_t n) {
    // Square-and-multiply over n's bits: division truncates toward zero and n & 1 is 1 for odd
    // negative n too, so n = -3 gives r = x, then x*x*x, then 1/r; n = 0 gives 1.
    const bool reciprocal = n < 0;
    double r = 1.0;
    while (true) {
        if ((n & 1) != 0) r *= x;
        n /= 2;
        if (n == 0) break;
        x *= x;
    }
    return reciprocal ? 1.0 / r : r;
}

std::optional<double> rational_to_f64(const mpq_class& q) {
    // fraction_to_double rounds the exact quotient; only an overflow of the double range gives
    // nothing.
    const RoundedDouble r = fraction_to_double(q.get_mpq_t());
    if (r.overflow) return std::nullopt;
    return r.value;
}

EvalOutcome sym_to_f64(const SymExpr& e, const SymLookup& lookup) {
    // The float() rules: any non-finite result is a failure.
    return Walk(lookup, true).eval(e);
}

EvalOutcome sym_evalf(const SymExpr& e, const SymLookup& lookup) {
    // sympy's N() rules: infinities and NaN can come back as values.
    return Walk(lookup, false).eval(e);
}

}  // namespace ov
