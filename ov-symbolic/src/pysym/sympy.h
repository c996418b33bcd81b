#pragma once
// The symbolic side of the runtime: the operators' hook for Expr and Poly operands and the
// sympy functions by name.
//
//   sym_binop(Expr x, Int 2, "**")       -> Expr x**2
//   sym_binop(Poly x, Expr x, "+")       -> Poly 2*x
//   sympy_call("S", [Str "2x^2 + 3x - 1"]) -> Expr 2*x**2 + 3*x - 1
//   sympy_call("diff", [x**3, "x", 2])   -> Expr 6*x
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "py/value.h"
#include "sym/sym_expr.h"

namespace ov {

// The operators' hook (py/hooks.h): answers when an operand is an Expr or a Poly, declines
// otherwise.
std::optional<PyResult> sym_binop(const PyValue& a, const PyValue& b, const char* op);

// sqrt, sin ... Abs, N, S, sign, prod, diff and Poly; any other name `Unsupported` "sympy.{}".
PyResult sympy_call(std::string_view name, std::span<const PyValue> args);

// x occurs in e: e itself, or inside a term, factor, base, exponent or argument.
bool sym_has(const SymExpr& e, const SymExpr& x);

// The most derivatives one diff() count may ask for.
inline constexpr std::uint64_t kMaxDiffCount = 1000;

}  // namespace ov
