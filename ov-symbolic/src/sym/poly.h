#pragma once
// Poly: a polynomial in one named generator with exact rational coefficients, the polynomial of
// the sympy emulation.
//
//   coefficients[i] is the coefficient of G**i; trailing zeros are always stripped, so the zero
//   polynomial has no coefficients and the last one is the leading coefficient.
//
// A polynomial whose coefficients are not all rational (a*x + 1 in x) has no rational
// coefficients and carries its coefficient expressions instead, lowest degree first.
#include <gmpxx.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "sym/shared_text.h"
#include "sym/sym_expr.h"

namespace ov {

using Coefficients = std::vector<mpq_class>;

// An immutable list of expressions shared by use count (not atomic: one thread).
class SharedExprs {
  public:
    explicit SharedExprs(SymExprs items) : block_(new Block{1, std::move(items)}) {}
    SharedExprs(const SharedExprs& other) noexcept : block_(other.block_) {
        if (++block_->uses == 0) [[unlikely]]
            std::abort();
    }
    SharedExprs(SharedExprs&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    SharedExprs& operator=(SharedExprs other) noexcept {
        std::swap(block_, other.block_);
        return *this;
    }
    ~SharedExprs() {
        if (block_ != nullptr && --block_->uses == 0) delete block_;
    }
    const SymExprs& items() const noexcept { return block_->items; }
    bool shares_block_with(const SharedExprs& other) const noexcept {
        return block_ == other.block_;
    }

  private:
    struct Block {
        std::uint64_t uses;
        const SymExprs items;
    };
    Block* block_;
};

struct Poly {
    Coefficients coefficients;
    SharedText generator;
    std::optional<SharedExprs> coefficient_exprs;
};

// The polynomial (generator, v) with v stripped and no coefficient expressions.
Poly poly_new(SharedText generator, Coefficients v);
Coefficients clone_coeffs(const Coefficients& v);

// p + q, -p, p*q, p**n, with p's generator (q is read as it stands).
Poly poly_add(const Poly& p, const Coefficients& q);
Poly poly_neg(const Poly& p);
Poly poly_mul(const Poly& p, const Coefficients& q);
Poly poly_pow(const Poly& p, std::uint32_t n);
// p divided by its leading coefficient; the zero polynomial (or one with coefficient
// expressions) is copied.
Poly poly_monic(const Poly& p);
// dp/dG.
Poly poly_diff(const Poly& p);

// e contains the symbol named `name`.
bool expr_has_symbol(const SymExpr& e, std::string_view name);
// The coefficient expressions of e as a polynomial in G, lowest degree first; nothing when e is
// not a polynomial in G (a function of G, a power of G that is not whole and at most 512).
std::optional<SymExprs> poly_coeff_exprs(const SymExpr& e, std::string_view generator);
// The product of two coefficient lists.
SymExprs coeff_list_mul(const SymExprs& a, const SymExprs& b);

enum class PolyOutcome : std::uint8_t { NotPolynomial, NotRational, Rational };
struct ExprToPoly {
    PolyOutcome outcome;
    std::optional<Poly> poly;  // for Rational
};
ExprToPoly expr_to_poly(const SymExpr& e, const SharedText& generator);

}  // namespace ov
