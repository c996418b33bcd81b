#pragma once
// SymExpr: an exact symbolic expression in canonical form, as sympy holds it.
//
// An immutable tree over exact rationals, pi, E, named symbols, sums, products, powers, fifteen
// elementary functions and the two undefined values ComplexInfinity ("zoo") and NaN. A value is a
// handle to a shared node with a plain (non-atomic) use count: copying is constant time and never
// copies children, so an expression stays on the thread that built it.
//
// Leaves are made with the static constructors below. Sums, products, powers and functions are
// made only by the canonical constructors (`sym_add`, `sym_mul` in sym/sum_product.h; `sym_pow`,
// `sym_function` in sym/power.h and sym/functions.h), which keep the invariants:
//
//   Add  at least two terms, none an Add, NaN or zoo; at most one Number, never 0, and first;
//        like terms merged (2*x + 3*x is 5*x); terms in ascending canonical order.
//   Mul  at least two factors, none a Mul, NaN, zoo or 0; at most one Number, first, never 1;
//        equal bases combined (x*x is x**2, exp(x)*E is exp(x + 1)); a rational times a single
//        sum is distributed (2*(x + 1) is 2*x + 2).
//   Pow  exponent never 0, 1 or NaN; base never E (that is exp), 1, NaN or zoo; with an integer
//        exponent the base is never a Mul, a Pow or an exp (those are multiplied out).
//
// The `make_*` constructors build a node as given, without simplification; only the canonical
// constructors and code that already holds canonical parts call them.
#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "sym/shared_text.h"

namespace ov {

// The variant order is the first key of `canonical_cmp`.
enum class SymKind : std::uint8_t {
    Number = 0,
    Pi = 1,
    E = 2,
    Symbol = 3,
    Add = 4,
    Mul = 5,
    Pow = 6,
    Function = 7,
    ComplexInfinity = 8,
    NaN = 9,
};

enum class SymFunction : std::uint8_t {
    Sin = 0,
    Cos = 1,
    Tan = 2,
    Sec = 3,
    Csc = 4,
    Cot = 5,
    Asin = 6,
    Acos = 7,
    Atan = 8,
    Sinh = 9,
    Cosh = 10,
    Tanh = 11,
    Exp = 12,
    Log = 13,
    Abs = 14,
};
inline constexpr int kSymFunctionCount = 15;

// "sin", "cos", ..., "exp", "log", "Abs".
const char* sym_function_name(SymFunction kind);
// The kind of an exact name ("Abs", not "abs"), or nothing.
std::optional<SymFunction> sym_function_by_name(std::string_view name);

class SymExpr;
using SymExprs = std::vector<SymExpr>;

namespace detail {
struct SymNode;
}

class SymExpr {
  public:
    // The number 0.
    SymExpr();
    SymExpr(const SymExpr& other) noexcept;
    SymExpr(SymExpr&& other) noexcept;
    SymExpr& operator=(SymExpr other) noexcept;
    ~SymExpr();

    // Leaves.
    static SymExpr number(mpq_class value);  // brought to lowest terms
    static SymExpr integer(long value);
    static SymExpr rational(long numerator, long denominator);
    static SymExpr pi();
    static SymExpr e();
    static SymExpr symbol(SharedText name);
    static SymExpr symbol(std::string_view name);
    static SymExpr complex_infinity();
    static SymExpr nan();

    // Composite nodes exactly as given (see the header comment).
    static SymExpr make_add(SymExprs terms);
    static SymExpr make_mul(SymExprs factors);
    static SymExpr make_pow(SymExpr base, SymExpr exponent);
    static SymExpr make_function(SymFunction kind, SymExpr argument);

    SymKind kind() const noexcept;
    bool is(SymKind k) const noexcept { return kind() == k; }
    bool is_number() const noexcept { return is(SymKind::Number); }
    // A Number with denominator 1.
    bool is_integer() const noexcept;
    bool is_zero() const noexcept;
    bool is_one() const noexcept;
    bool is_function(SymFunction k) const noexcept;

    // Accessors; asking for the payload of another variant is a broken invariant (FatalStop).
    const mpq_class& number_value() const;
    const SharedText& symbol_name() const;
    std::string_view name() const { return symbol_name().view(); }
    std::span<const SymExpr> items() const;  // an Add's terms or a Mul's factors
    const SymExpr& base() const;
    const SymExpr& exponent() const;
    SymFunction function_kind() const;
    const SymExpr& argument() const;

    // The same node (a copy of this handle), not merely equal structure.
    bool shares_node_with(const SymExpr& other) const noexcept { return node_ == other.node_; }

  private:
    explicit SymExpr(detail::SymNode* node) noexcept : node_(node) {}
    const detail::SymNode& node() const noexcept { return *node_; }

    detail::SymNode* node_;
};

// The copy of an expression: shares every part.
inline SymExpr clone_sym(const SymExpr& e) {
    return e;
}

}  // namespace ov
