#pragma once
// The fifteen elementary functions with their exact special values and sign rules.
//
//   sin(pi/6) -> 1/2     sin(pi/4) -> sqrt(2)/2    tan(pi/2) -> zoo     sin(pi/5) stays
//   sin(-x) -> -sin(x)   cos(-x) -> cos(x)         atan(-1) -> -pi/4    acos(-x) stays
//   exp(log(x)) -> x     log(E) -> 1               log(0) -> zoo        Abs(x**2) -> x**2
#include <gmpxx.h>

#include <optional>

#include "sym/sym_expr.h"

namespace ov {

// f(a), simplified.
SymExpr sym_function(SymFunction kind, SymExpr a);

// sin(k*pi) where it is 0, ±1/2, ±sqrt(2)/2, ±sqrt(3)/2 or ±1; else nothing.
std::optional<SymExpr> sin_pi_rational(const mpq_class& k);

// The leading coefficient is negative, or for a sum that of its first non-numeric term.
bool looks_negative(const SymExpr& e);
// -e when e looks negative and taking the sign out does not just flip it back; else nothing.
std::optional<SymExpr> extract_minus_sign(const SymExpr& e);

}  // namespace ov
