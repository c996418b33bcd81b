#pragma once
// Canonical powers and exact roots of rationals. None of these fails.
//
//   sym_pow(x, 0) -> 1         sym_pow(E, x) -> exp(x)          sym_pow(zoo, -1) -> 0
//   4**(1/2) -> 2              8**(1/2) -> 2*sqrt(2)           2**(-1/2) -> sqrt(2)/2
//   (x**2)**3 -> x**6          (2*x)**2 -> 4*x**2              (x**2)**(1/2) -> Abs(x)
//   (-8)**(1/3), (x + 1)**2 stay powers.
//
// An exact power whose result would exceed the runtime's integer size limit (4,194,304 bits, as
// for integer ** integer) is left unevaluated instead of being carried out.
#include <gmpxx.h>

#include <optional>
#include <span>

#include "sym/sym_expr.h"

namespace ov {

// The canonical power b**x.
SymExpr sym_pow(SymExpr b, SymExpr x);
// b**(1/2).
SymExpr sym_sqrt(SymExpr x);

// The exact value of b**x for rationals with b != 1 and x not 0 or 1, where it is rational or a
// rational times simple surds; nothing when the power stays unevaluated.
std::optional<SymExpr> exact_rational_power(const mpq_class& b, const mpq_class& x);

struct PerfectPower {
    mpz_class outside;
    mpz_class inside;
};
// n = outside**d * inside, for n > 0 and d >= 2: trial division by every integer below 100000,
// then a test whether what is left is itself a d-th power.
PerfectPower extract_perfect_power(const mpz_class& n, unsigned long d);

// sym_pow(f, n) for each factor f, in order.
SymExprs pow_each_factor(std::span<const SymExpr> factors, const SymExpr& n);

// e is the number 1.
bool sym_is_one(const SymExpr& e);

}  // namespace ov
