#pragma once
// The expression reader behind sympy's S(text): a formula typed by hand read into an exact
// SymExpr, or the message that says why it cannot be.
//
//   "2x^2 + 3x - 1"  -> 2*x**2 + 3*x - 1        "sin^2(x)"  -> sin(x)**2
//   "0.1"            -> 1/10                     "(x+1)(x-1)" -> (x + 1)*(x - 1)
//   "a"              -> unknown name 'a' (this capability uses x, y, z, t)
//   "x**65"          -> exponents are limited to 64 in size
//
// Limits keep the work bounded for any text: 300 characters, a parse-tree cost below 160,
// exponents without symbols up to 64 in size, at most four function powers rewritten.
#include <gmpxx.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "lib/checked.h"
#include "sym/sym_expr.h"
#include "symparse/parse_node.h"

namespace ov {

inline constexpr std::size_t EXPR_CHAR_LIMIT = 300;
inline constexpr std::uint64_t EXPR_COST_LIMIT = 160;

struct KnownFunction {
    std::string_view name;
    std::optional<SymFunction> kind;  // nothing for sqrt, which builds a power
};
extern const std::array<KnownFunction, 19> KNOWN_FUNCTIONS;
// x, y, z and t: the only names that become symbols.
extern const std::array<std::string_view, 4> READER_SYMBOLS;

// The expression, or the message that says why there is none.
Checked<SymExpr> sympify_text(std::string_view text);
// Converts a parse tree; `text` is the input as given to sympify_text, quoted in messages.
Checked<SymExpr> ast_to_sym(const ParseNode& node, std::string_view text);

// The rational written by the shortest decimal text of a float (0.1 is 1/10); nothing for NaN,
// the infinities and a decimal exponent beyond 100000.
std::optional<mpq_class> float_to_decimal_rational(double x);
// e contains zoo or nan anywhere.
bool contains_undefined(const SymExpr& e);
// |e| as a float when e holds no symbol and evaluates; else nothing.
std::optional<double> symbol_free_magnitude(const SymExpr& e);
// Every match of a fixed pattern replaced by a fixed template; the text unchanged when the
// substitution fails.
std::string re_replace_fixed(std::string_view pattern, std::string_view replacement,
                             std::string_view text);

}  // namespace ov
