#pragma once
// What the value core needs of the modules that own the Mpf, Expr, Poly, Pattern and Match kinds.
//
// Binary operators (+ - * / **) offer their operands first to `mpf_binop`, then to `sym_binop`.
// A hook answers with a result (a value or an error that the operator returns as its own) or
// declines with nothing, and the operator goes on with its own rules; a declined answer never
// leaves the operator. `mpf_binop` answers only when an operand is an Mpf and neither is a
// Complex; `sym_binop` only when an operand is an Expr or a Poly.
//
// Every function here takes values of the owning module's kind and reads their blocks with
// `payload<T>()`. Until a module is built, its functions live in py/waiting_*.cpp: the hooks
// decline, and the rest cannot be reached (no value of the kind can be made) and stop fatally.
#include <gmpxx.h>

#include <compare>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "py/value.h"

namespace ov {

// Multiple-precision floats (pympf).
std::optional<PyResult> mpf_binop(const PyValue& a, const PyValue& b, const char* op);
// The Mpf's value rounded once to the nearest double (subnormal or infinite beyond the range).
double mpf_to_f64(const PyValue& mpf);
// Both operands (at least one an Mpf) converted exactly; unordered when either does not convert
// or is a NaN. Zeros are equal whatever their signs.
std::partial_ordering mpf_compare(const PyValue& a, const PyValue& b);
// The negation through the multiple-precision result rule: a Float below 54 bits, else an Mpf.
PyValue mpf_negate(const PyValue& mpf);
bool mpf_truthy(const PyValue& mpf);  // false only for zero
// abs(): the magnitude (NaN stays NaN, either infinity +infinity) through the same result rule.
PyValue mpf_abs(const PyValue& mpf);

// Symbolic expressions and polynomials (pysym).
std::optional<PyResult> sym_binop(const PyValue& a, const PyValue& b, const char* op);
// The numeric value with no symbols bound; `Type` "Cannot convert expression to float" when the
// expression has none.
Result<double> expr_to_f64(const PyValue& expr);
bool expr_truthy(const PyValue& expr);  // false only for the number 0
bool poly_truthy(const PyValue& poly);  // false for an empty coefficient vector
PyValue expr_negate(const PyValue& expr);
PyValue poly_negate(const PyValue& poly);
std::string expr_repr(const PyValue& expr);
std::string poly_repr(const PyValue& poly);  // "Poly({}, {}, domain='QQ')"
// Equality of two Poly values: generator, coefficients and coefficient expressions.
bool poly_eq(const PyValue& a, const PyValue& b);
// Equality when either operand is an Expr: both as exact symbolic numbers or expressions
// (a Float at its exact binary value), structurally equal; false when either has no such form.
bool expr_eq(const PyValue& a, const PyValue& b);
// The exact value of an expression that is a plain rational number (int() truncates it exactly).
std::optional<mpq_class> expr_rational_value(const PyValue& expr);
// The numeric value of an expression that holds no symbol, when evaluation with no symbol values
// succeeds (py_to_json writes it as a number, and the printed text otherwise).
std::optional<double> expr_plain_value(const PyValue& expr);
// The printed text of the polynomial's expression form (py_to_json writes it as a string).
std::string poly_expr_text(const PyValue& poly);

// Method calls (py_call_method hands a receiver of these kinds over with the method's name exactly
// as the caller wrote it and the borrowed arguments; a missing argument is the method's own error).
// Each answers every name, an unknown one with its own Unsupported error: "expression method .{}",
// "polynomial method .{}" or "method .{} of a polynomial with irrational coefficients".
PyResult expr_method(const PyValue& expr, std::string_view name, std::span<const PyValue> args);
PyResult poly_method(const PyValue& poly, std::string_view name, std::span<const PyValue> args);

// Regular expressions (pyre).
std::string pattern_repr(const PyValue& pattern);  // "re.compile('...')"
std::string match_repr(const PyValue& match);      // "<re.Match object; span=(s, e), match='...'>"
// m[g]: a group by number (Int 0 .. groups-1) or by name (Str); None for a group that took no part
// in the match; any other subscript, a Bool included, or a group that does not exist: `Index`.
PyResult match_group(const PyValue& match, const PyValue& subscript);
// Pattern methods ("sub", "match", "search", "split", "findall"; any other name: `Unsupported`
// "re.{}") with their argument binding, and Match methods (any other name: `Unsupported`
// "Match.{}"), as py_call_method hands them over.
PyResult pattern_method(const PyValue& pattern, std::string_view name,
                        std::span<const PyValue> args);
PyResult match_method(const PyValue& match, std::string_view name, std::span<const PyValue> args);

}  // namespace ov
