#pragma once
// The slots through which the value core reaches the kinds that modules above it define: Mpf
// (pympf), Expr and Poly (pysym), Pattern and Match (pyre). Each module fills its table once,
// before it makes its first value of its kinds, so a table is in place whenever a value of those
// kinds exists; the core never names the functions behind the slots. Asking for a table that was
// never installed is a broken invariant: a fatal stop that names the table.
//
//     // in the module, before its first value is made:
//     install_mpf_hooks(kMpfHooks);
//     // in the core, with an Mpf operand in hand:
//     if (auto answer = mpf_hooks().binop(a, b, "+")) return *answer;
//
// Binary operators (+ - * / **) offer their operands first to the Mpf table's `binop` when an
// operand is an Mpf, then to the symbolic table's when an operand is an Expr or a Poly. A binop
// answers with a result (a value or an error that the operator returns as its own) or declines
// with nothing, and the operator goes on with its own rules; `mpf_binop` declines when either
// operand is a Complex.
//
// Every slot takes values of the owning module's kinds and reads their blocks with
// `payload<T>()`.
#include <gmpxx.h>

#include <compare>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "py/value.h"

namespace ov {

using BinopHook = std::optional<PyResult> (*)(const PyValue& a, const PyValue& b, const char* op);
using MethodHook = PyResult (*)(const PyValue& receiver, std::string_view name,
                                std::span<const PyValue> args);

// Multiple-precision floats.
struct MpfHooks {
    BinopHook binop;
    // The Mpf's value rounded once to the nearest double (subnormal or infinite beyond the range).
    double (*to_f64)(const PyValue& mpf);
    // Both operands (at least one an Mpf) converted exactly; unordered when either does not
    // convert or is a NaN. Zeros are equal whatever their signs.
    std::partial_ordering (*compare)(const PyValue& a, const PyValue& b);
    // The negation through the multiple-precision result rule: a Float below 54 bits, else an Mpf.
    PyValue (*negate)(const PyValue& mpf);
    bool (*truthy)(const PyValue& mpf);  // false only for zero
    // abs(): the magnitude (NaN stays NaN, either infinity +infinity) through the same result rule.
    PyValue (*abs)(const PyValue& mpf);
};

// Symbolic expressions and polynomials.
struct SymbolicHooks {
    BinopHook binop;
    // The numeric value with no symbols bound; `Type` "Cannot convert expression to float" when
    // the expression has none.
    Result<double> (*expr_to_f64)(const PyValue& expr);
    bool (*expr_truthy)(const PyValue& expr);  // false only for the number 0
    bool (*poly_truthy)(const PyValue& poly);  // false for an empty coefficient vector
    PyValue (*expr_negate)(const PyValue& expr);
    PyValue (*poly_negate)(const PyValue& poly);
    std::string (*expr_repr)(const PyValue& expr);
    std::string (*poly_repr)(const PyValue& poly);  // "Poly({}, {}, domain='QQ')"
    // Equality of two Poly values: generator, coefficients and coefficient expressions.
    bool (*poly_eq)(const PyValue& a, const PyValue& b);
    // Equality when either operand is an Expr: both as exact symbolic numbers or expressions
    // (a Float at its exact binary value), structurally equal; false when either has no such form.
    bool (*expr_eq)(const PyValue& a, const PyValue& b);
    // The exact value of an expression that is a plain rational number (int() truncates it).
    std::optional<mpq_class> (*expr_rational_value)(const PyValue& expr);
    // The numeric value of an expression that holds no symbol, when evaluation with no symbol
    // values succeeds (JSON writes it as a number, and the printed text otherwise).
    std::optional<double> (*expr_plain_value)(const PyValue& expr);
    // The printed text of the polynomial's expression form (JSON writes it as a string).
    std::string (*poly_expr_text)(const PyValue& poly);
    // Method calls: py_call_method hands the receiver over with the method's name exactly as the
    // caller wrote it and the borrowed arguments (a missing argument is the method's own error).
    // Each answers every name, an unknown one with its own Unsupported error: "expression method
    // .{}", "polynomial method .{}" or "method .{} of a polynomial with irrational coefficients".
    MethodHook expr_method;
    MethodHook poly_method;
};

// Regular expressions.
struct RegexHooks {
    std::string (*pattern_repr)(const PyValue& pattern);  // "re.compile('...')"
    // "<re.Match object; span=(s, e), match='...'>"
    std::string (*match_repr)(const PyValue& match);
    // m[g]: a group by number (Int 0 .. groups-1) or by name (Str); None for a group that took no
    // part in the match; any other subscript, a Bool included, or a group that does not exist:
    // `Index`.
    PyResult (*match_group)(const PyValue& match, const PyValue& subscript);
    // Pattern methods ("sub", "match", "search", "split", "findall"; any other name:
    // `Unsupported` "re.{}") with their argument binding, and Match methods (any other name:
    // `Unsupported` "Match.{}"), as py_call_method hands them over.
    MethodHook pattern_method;
    MethodHook match_method;
};

// Each module installs its one table, which must live as long as the process. Installing the
// same table again changes nothing.
void install_mpf_hooks(const MpfHooks& hooks);
void install_symbolic_hooks(const SymbolicHooks& hooks);
void install_regex_hooks(const RegexHooks& hooks);

const MpfHooks& mpf_hooks();
const SymbolicHooks& symbolic_hooks();
const RegexHooks& regex_hooks();

// The operators' offer of a binary operation to the tables, in their order; nothing when no
// operand is of a hooked kind or every table asked declines.
inline std::optional<PyResult> offer_binop_hooks(const PyValue& a, const PyValue& b,
                                                 const char* op) {
    if (a.is(PyKind::Mpf) || b.is(PyKind::Mpf)) {
        if (auto answer = mpf_hooks().binop(a, b, op)) return answer;
    }
    const auto symbolic = [](const PyValue& v) { return v.is(PyKind::Expr) || v.is(PyKind::Poly); };
    if (symbolic(a) || symbolic(b)) return symbolic_hooks().binop(a, b, op);
    return std::nullopt;
}

}  // namespace ov
