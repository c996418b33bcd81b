/*
 * Builds canonical sums and products. Each first flattens nested nodes of its own kind, then
 * settles NaN and zoo, then merges: sym_add folds numbers into one constant and adds the
 * coefficients of like terms keyed by their non-numeric part; sym_mul multiplies numbers into one
 * coefficient and gathers exponents per base, counting exp(a) as E**a, and rebuilds each base
 * through sym_pow. Both maps use CanonicalLess, so terms merge when they are canonically equal.
 * Negation, subtraction and division are expressed through these two.
 */
#include "sym/sum_product.h"

#include <map>
#include <utility>

#include "sym/canonical_order.h"
#include "sym/functions.h"
#include "sym/power.h"

namespace ov {

namespace {

// Items with every nested node of `kind` replaced by its children, in order.
SymExprs flatten(SymExprs items, SymKind kind) {
    // A first pass returns the input untouched when nothing is nested; one level suffices because
    // a canonical Add or Mul never holds a child of its own kind.
    bool nested = false;
    for (const SymExpr& item : items) nested = nested || item.is(kind);
    if (!nested) return items;
    SymExprs flat;
    flat.reserve(items.size());
    for (SymExpr& item : items) {
        if (item.is(kind)) {
            for (const SymExpr& child : item.items()) flat.push_back(child);
        } else {
            flat.push_back(std::move(item));
        }
    }
    return flat;
}

bool any_nan(const SymExprs& items) {
    for (const SymExpr& item : items) {
        if (item.is(SymKind::NaN)) return true;
    }
    return false;
}

}  // namespace

SymExpr sym_add(SymExprs items) {
    items = flatten(std::move(items), SymKind::Add);
    // NaN anywhere makes the whole sum NaN.
    if (any_nan(items)) return SymExpr::nan();
    int infinities = 0;
    for (const SymExpr& item : items) infinities += item.is(SymKind::ComplexInfinity) ? 1 : 0;
    // Two or more zoo give nan, one gives zoo whatever else is added (zoo + 1 is zoo).
    if (infinities > 1) return SymExpr::nan();
    if (infinities == 1) return SymExpr::complex_infinity();

    mpq_class constant(0);
    std::map<SymExpr, mpq_class, CanonicalLess> like_terms;
    for (const SymExpr& item : items) {
        if (item.is_number()) {
            constant += item.number_value();
            continue;
        }
        CoefficientSplit split = split_coefficient(item);
        // 2*x and 3*x both split to rest x and add to the coefficient 5 under one key.
        like_terms[std::move(split.rest)] += split.coefficient;
    }

    SymExprs terms;
    // A constant of 0 is dropped, keeping the Add rule that its number is never 0.
    if (sgn(constant) != 0) terms.push_back(SymExpr::number(constant));
    for (const auto& [rest, c] : like_terms) {
        // Cancelled terms vanish: x + (-x) leaves the map entry at 0 and the sum falls to 0 below.
        if (sgn(c) != 0) terms.push_back(scale_term(c, rest));
    }
    if (terms.empty()) return SymExpr::integer(0);
    // A single surviving term is returned itself, since an Add needs two terms.
    if (terms.size() == 1) return std::move(terms[0]);
    sort_canonical(terms);
    return SymExpr::make_add(std::move(terms));
}

SymExpr scale_term(const mpq_class& c, const SymExpr& t) {
    if (sgn(c) == 0) return SymExpr::integer(0);
    // A rest of 1 stands for a plain number.
    if (t.is_one()) return SymExpr::number(c);
    if (c == 1) return t;
    // A sum is distributed term by term rather than wrapped in a product.
    if (t.is(SymKind::Add)) return sym_add(distribute_coefficient(c, t.items()));
    // The coefficient goes first, so 3 with x*y becomes 3*x*y without another sort.
    SymExprs factors{SymExpr::number(c)};
    if (t.is(SymKind::Mul)) {
        factors.insert(factors.end(), t.items().begin(), t.items().end());
    } else {
        factors.push_back(t);
    }
    return SymExpr::make_mul(std::move(factors));
}

SymExprs distribute_coefficient(const mpq_class& c, std::span<const SymExpr> terms) {
    SymExprs out;
    out.reserve(terms.size());
    for (const SymExpr& term : terms) out.push_back(sym_mul({SymExpr::number(c), term}));
    return out;
}

SymExpr sym_mul(SymExprs items) {
    items = flatten(std::move(items), SymKind::Mul);
    if (any_nan(items)) return SymExpr::nan();
    bool zero = false;
    bool infinity = false;
    for (const SymExpr& item : items) {
        zero = zero || item.is_zero();
        infinity = infinity || item.is(SymKind::ComplexInfinity);
    }
    // zoo times 0 is nan, zoo times anything else is zoo, and 0 times anything finite is 0.
    if (infinity) return zero ? SymExpr::nan() : SymExpr::complex_infinity();
    if (zero) return SymExpr::integer(0);

    mpq_class coefficient(1);
    std::map<SymExpr, SymExprs, CanonicalLess> bases;
    for (SymExpr& item : items) {
        if (item.is_number()) {
            coefficient *= item.number_value();
        } else if (item.is(SymKind::Pow)) {
            // Each power contributes its exponent under its base: x*x**2 gathers 1 and 2 under x.
            bases[item.base()].push_back(item.exponent());
        } else if (item.is_function(SymFunction::Exp)) {
            // exp(a) is filed under base E, so E*exp(x) gathers 1 and x under E.
            bases[SymExpr::e()].push_back(item.argument());
        } else {
            bases[std::move(item)].push_back(SymExpr::integer(1));
        }
    }

    SymExprs factors;
    for (auto& [base, exponents] : bases) {
        // The exponents are summed canonically, so x*x**2 gives x**3.
        SymExpr p = sym_pow(base, sym_add(std::move(exponents)));
        switch (p.kind()) {
            case SymKind::Mul:
                // Taken over as they are: a combined power is not combined a second time.
                for (const SymExpr& f : p.items()) {
                    if (f.is_number()) {
                        coefficient *= f.number_value();
                    } else {
                        factors.push_back(f);
                    }
                }
                break;
            case SymKind::ComplexInfinity:
                // A zoo or nan power ends the whole product.
                return p;
            case SymKind::NaN:
                return p;
            case SymKind::Number:
                coefficient *= p.number_value();
                break;
            default:
                factors.push_back(std::move(p));
        }
    }

    // A power that evaluates to 0 can make the coefficient 0.
    if (sgn(coefficient) == 0) return SymExpr::integer(0);
    // Sorting happens before the coefficient is inserted, keeping the number first.
    if (factors.size() > 1) sort_canonical(factors);
    if (factors.empty()) return SymExpr::number(coefficient);
    if (factors.size() == 1) {
        if (coefficient == 1) return std::move(factors[0]);
        // A rational times a single sum is distributed: 2*(x + 1) becomes 2*x + 2.
        if (factors[0].is(SymKind::Add)) {
            return sym_add(distribute_coefficient(coefficient, factors[0].items()));
        }
    }
    // A coefficient of 1 is omitted, since a Mul's number is never 1.
    if (coefficient != 1) factors.insert(factors.begin(), SymExpr::number(coefficient));
    return SymExpr::make_mul(std::move(factors));
}

SymExpr sym_mul_pair(SymExpr a, SymExpr b) {
    return sym_mul({std::move(a), std::move(b)});
}

SymExpr sym_add_pair(SymExpr a, SymExpr b) {
    return sym_add({std::move(a), std::move(b)});
}

SymExpr sym_sub_pair(SymExpr a, SymExpr b) {
    return sym_add({std::move(a), sym_neg(std::move(b))});
}

SymExpr sym_neg(SymExpr a) {
    return sym_mul({SymExpr::integer(-1), std::move(a)});
}

SymExpr sym_div(SymExpr a, SymExpr b) {
    return sym_mul({std::move(a), sym_pow(std::move(b), SymExpr::integer(-1))});
}

}  // namespace ov
