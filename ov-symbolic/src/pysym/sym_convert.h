#pragma once
// Conversions between runtime values and symbolic expressions, and the errors of the sympy
// emulation.
//
//   py_to_sym(Int 2) -> 2      py_to_sym(Float 0.1) -> 3602879701896397/36028797018963968
//   py_to_sym(Str "x")         -> `Type` "cannot use str as an expression"
//   expect_variable(Str "x") -> "x"     expect_variable(Expr x) -> "x"
#include <optional>
#include <span>
#include <string_view>

#include "py/value.h"
#include "sym/calculus.h"
#include "sym/poly.h"

namespace ov {

// The exact expression of a number (Bool, Int, LongInt, Fraction; a finite Float at its exact
// binary value) or the expression of an Expr; nothing for every other kind.
std::optional<SymExpr> py_to_rational(const PyValue& value);
// As py_to_rational, and a Poly gives the expression it stands for; else `Type` "cannot use {}
// as an expression" with the value's type name.
Result<SymExpr> py_to_sym(const PyValue& value);

// A Str's text, whatever it holds, or the name of an Expr that is a symbol; else `Type` "a
// variable is expected".
Result<SharedText> expect_variable(const PyValue& value);
// (variable, replacement) value pairs as a substitution list; the first error ends it.
Result<SubsPairs> subs_pairs(std::span<const PyPair> pairs);

// The polynomial of a value in the generator G: a Poly as it stands (its own generator), a number
// or an Expr that is a polynomial in G with rational coefficients; else nothing.
std::optional<Poly> value_to_poly(const SharedText& generator, const PyValue& value);

// A copy of argument 0, or `Type` "sympy.{}() missing an argument" with the function's name.
PyResult first_sympy_arg(std::span<const PyValue> args, std::string_view name);

PyError type_error(std::string_view message);
PyError eval_needs_point_error();        // `Type` "eval() needs a point"
PyError sign_unsupported_error();        // `Unsupported` "sign"
PyError poly_without_generator_error();  // `Unsupported` "Poly without a generator"

}  // namespace ov
