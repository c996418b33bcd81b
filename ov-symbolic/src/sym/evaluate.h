#pragma once
// Numeric evaluation of an expression to a 64-bit float, with the symbols' values from a
// look-up. Two walks:
//
//   sym_to_f64   the strict walk behind float(expr): any infinite or NaN value fails
//                (NotFinite), and so does a symbol without a value; math domain errors (the
//                square root of a negative number, ...) fail with Domain.
//   sym_evalf    sympy's N(): infinities and NaNs are values; a symbol without a value, zoo and
//                nan fail with NoValue, results without a real value with NotReal.
//
// Integer powers are computed by repeated multiplication, not by pow().
#include <cstdint>
#include <optional>
#include <string_view>

#include "sym/sym_expr.h"

namespace ov {

enum class EvalFailure : std::uint8_t {
    NotFinite = 0,
    Domain = 1,
    NoValue = 2,
    NotReal = 3,
};

class EvalOutcome {
  public:
    static EvalOutcome value_of(double v) { return EvalOutcome(v, EvalFailure::NotFinite, true); }
    static EvalOutcome failure_of(EvalFailure f) { return EvalOutcome(0.0, f, false); }

    bool ok() const { return ok_; }
    // Only for a successful outcome.
    double value() const { return value_; }
    // Only for a failed outcome.
    EvalFailure failure() const { return failure_; }

  private:
    EvalOutcome(double v, EvalFailure f, bool ok) : value_(v), failure_(f), ok_(ok) {}
    double value_;
    EvalFailure failure_;
    bool ok_;
};

// The value of a symbol by name, or nothing.
class SymLookup {
  public:
    virtual std::optional<double> value_of(std::string_view name) const = 0;

  protected:
    ~SymLookup() = default;
};

// The look-up that knows no symbol.
class NoSymbols final : public SymLookup {
  public:
    std::optional<double> value_of(std::string_view) const override { return std::nullopt; }
};
inline const NoSymbols NO_SYMBOLS{};

EvalOutcome sym_to_f64(const SymExpr& e, const SymLookup& lookup);
EvalOutcome sym_evalf(const SymExpr& e, const SymLookup& lookup);

// x**n by square-and-multiply, the reciprocal for a negative n.
double powi(double x, std::int32_t n);

// The nearest double of a rational; nothing when it rounds beyond the finite range.
std::optional<double> rational_to_f64(const mpq_class& q);

}  // namespace ov
