/*
 * Does exact arithmetic on dense rational coefficient lists, where index i holds the coefficient
 * of the generator to the power i, and converts expressions into such polynomials. Every
 * arithmetic result goes through poly_new, which strips trailing zeros and drops coefficient
 * expressions, and takes the generator of its first operand. Conversion runs in two stages.
 * poly_coeff_exprs expands the expression recursively into a list of symbolic coefficients, and
 * expr_to_poly then accepts it only if every coefficient is a number.
 */
#include "sym/poly.h"

#include <algorithm>
#include <utility>

#include "sym/canonical_order.h"
#include "sym/sum_product.h"

namespace ov {

namespace {

// The largest exponent poly_coeff_exprs expands; x**513 is reported as not a polynomial.
constexpr std::uint64_t kMaxPolyPower = 512;

// Keeps the last coefficient nonzero; an all-zero list becomes empty, the zero polynomial.
void strip(Coefficients& v) {
    while (!v.empty() && sgn(v.back()) == 0) v.pop_back();
}

Poly with_generator_of(const Poly& p, Coefficients v) {
    return poly_new(p.generator, std::move(v));
}

}  // namespace

Poly poly_new(SharedText generator, Coefficients v) {
    strip(v);
    return Poly{std::move(v), std::move(generator), std::nullopt};
}

Coefficients clone_coeffs(const Coefficients& v) {
    return v;
}

Poly poly_add(const Poly& p, const Coefficients& q) {
    const auto& a = p.coefficients;
    // The shorter list counts as padded with zeros. [1, 2] + [0, -2] gives [1, 0], which is
    // stripped to [1].
    Coefficients sum(std::max(a.size(), q.size()));
    for (std::size_t i = 0; i < sum.size(); ++i) {
        if (i < a.size()) sum[i] += a[i];
        if (i < q.size()) sum[i] += q[i];
    }
    return with_generator_of(p, std::move(sum));
}

Poly poly_neg(const Poly& p) {
    Coefficients v = p.coefficients;
    for (mpq_class& c : v) c = -c;
    return with_generator_of(p, std::move(v));
}

Poly poly_mul(const Poly& p, const Coefficients& q) {
    const auto& a = p.coefficients;
    // A zero operand gives the zero polynomial, and returning early keeps a.size() + q.size() - 1
    // from wrapping below zero.
    if (a.empty() || q.empty()) return with_generator_of(p, {});
    // Degrees add: a list of two coefficients times a list of three gives four.
    Coefficients product(a.size() + q.size() - 1);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < q.size(); ++j) product[i + j] += a[i] * q[j];
    }
    return with_generator_of(p, std::move(product));
}

Poly poly_pow(const Poly& p, std::uint32_t n) {
    // Starts from the constant 1 and multiplies n times, so n = 0 gives 1 even for the zero
    // polynomial.
    Poly result = with_generator_of(p, {mpq_class(1)});
    for (std::uint32_t i = 0; i < n; ++i) result = poly_mul(result, p.coefficients);
    return result;
}

Poly poly_monic(const Poly& p) {
    if (p.coefficients.empty()) return p;
    // The last coefficient is the leading one and is nonzero after strip, so its reciprocal
    // exists.
    const mpq_class r = 1 / p.coefficients.back();
    Coefficients v = p.coefficients;
    for (mpq_class& c : v) c *= r;
    return with_generator_of(p, std::move(v));
}

Poly poly_diff(const Poly& p) {
    const auto& a = p.coefficients;
    if (a.size() < 2) return with_generator_of(p, {});
    Coefficients v(a.size() - 1);
    // G**(i+1) differentiates to (i+1)*G**i, so [5, 3, 2] gives [3, 4].
    for (std::size_t i = 0; i + 1 < a.size(); ++i) v[i] = mpq_class(i + 1) * a[i + 1];
    return with_generator_of(p, std::move(v));
}

bool expr_has_symbol(const SymExpr& e, std::string_view name) {
    std::vector<SharedText> names;
    collect_symbols(e, names);
    for (const SharedText& n : names) {
        if (n.view() == name) return true;
    }
    return false;
}

SymExprs coeff_list_mul(const SymExprs& a, const SymExprs& b) {
    SymExprs out(a.size() + b.size() - 1);
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Convolution with symbolic sums and products. Both lists must be nonempty, as every
            // list from poly_coeff_exprs is.
            out[i + j] = sym_add({std::move(out[i + j]), sym_mul({a[i], b[j]})});
        }
    }
    return out;
}

std::optional<SymExprs> poly_coeff_exprs(const SymExpr& e, std::string_view generator) {
    // A part free of the generator is a constant term: a in x gives [a].
    if (!expr_has_symbol(e, generator)) return SymExprs{e};
    switch (e.kind()) {
        case SymKind::Symbol:
            // Reached only when the symbol is the generator itself, so the list is [0, 1].
            return SymExprs{SymExpr::integer(0), SymExpr::integer(1)};
        case SymKind::Add: {
            SymExprs sum{SymExpr::integer(0)};
            for (const SymExpr& term : e.items()) {
                auto list = poly_coeff_exprs(term, generator);
                if (!list) return std::nullopt;
                // Terms add degree by degree, and the sum grows to the longest list. a*x + 1 gives
                // [1] and [0, a], then [1, a].
                if (list->size() > sum.size()) sum.resize(list->size());
                for (std::size_t i = 0; i < list->size(); ++i) {
                    sum[i] = sym_add({std::move(sum[i]), std::move((*list)[i])});
                }
            }
            return sum;
        }
        case SymKind::Mul: {
            SymExprs product{SymExpr::integer(1)};
            for (const SymExpr& factor : e.items()) {
                auto list = poly_coeff_exprs(factor, generator);
                if (!list) return std::nullopt;
                product = coeff_list_mul(product, *list);
            }
            return product;
        }
        case SymKind::Pow: {
            const SymExpr& n = e.exponent();
            // Only whole exponents from 0 to 512 expand; x**-1, x**(1/2) and x**513 are not
            // polynomials.
            if (!n.is_integer() || sgn(n.number_value()) < 0 ||
                cmp(n.number_value(), kMaxPolyPower) > 0) {
                return std::nullopt;
            }
            auto base = poly_coeff_exprs(e.base(), generator);
            if (!base) return std::nullopt;
            // The count is at most 512, so get_ui reads it whole.
            const unsigned long count = n.number_value().get_num().get_ui();
            SymExprs power{SymExpr::integer(1)};
            for (unsigned long i = 0; i < count; ++i) power = coeff_list_mul(power, *base);
            return power;
        }
        // Any other kind holding the generator, such as sin(x), is not a polynomial.
        default:
            return std::nullopt;
    }
}

ExprToPoly expr_to_poly(const SymExpr& e, const SharedText& generator) {
    auto list = poly_coeff_exprs(e, generator.view());
    if (!list) return {PolyOutcome::NotPolynomial, std::nullopt};
    Coefficients v;
    v.reserve(list->size());
    for (const SymExpr& c : *list) {
        // One symbolic coefficient is enough to give NotRational, as for a*x + 1 in x.
        if (!c.is_number()) return {PolyOutcome::NotRational, std::nullopt};
        v.push_back(c.number_value());
    }
    return {PolyOutcome::Rational, poly_new(generator, std::move(v))};
}

}  // namespace ov
