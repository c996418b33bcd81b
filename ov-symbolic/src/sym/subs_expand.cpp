/*
 * Substitutes symbols and multiplies out products and powers of sums, rebuilding every composite
 * node through the canonical constructors so each result is canonical again. sym_subs replaces
 * symbols by name; sym_expand expands children first and combines them with expand_product, which
 * multiplies every term of one operand by every term of the other.
 */
#include "sym/calculus.h"
#include "sym/functions.h"
#include "sym/power.h"
#include "sym/sum_product.h"

namespace ov {

SymExpr sym_subs(const SymExpr& e, const SubsPairs& pairs) {
    switch (e.kind()) {
        case SymKind::Symbol:
            // The first pair whose name matches wins, and the replacement is not substituted
            // again.
            for (const auto& [name, replacement] : pairs) {
                if (name.view() == e.name()) return replacement;
            }
            return e;
        case SymKind::Add:
        case SymKind::Mul: {
            SymExprs children;
            for (const SymExpr& c : e.items()) children.push_back(sym_subs(c, pairs));
            // Rebuilding re-merges like terms: x + y with y replaced by x becomes 2*x.
            return e.is(SymKind::Add) ? sym_add(std::move(children)) : sym_mul(std::move(children));
        }
        case SymKind::Pow:
            return sym_pow(sym_subs(e.base(), pairs), sym_subs(e.exponent(), pairs));
        case SymKind::Function:
            return sym_function(e.function_kind(), sym_subs(e.argument(), pairs));
        default:
            return e;
    }
}

SymExpr expand_product(const SymExpr& a, const SymExpr& b) {
    const auto terms_of = [](const SymExpr& s) {
        // A non-sum counts as a one-term sum, so (x + 1)*(x + 2) forms four products and sums to
        // x**2 + 3*x + 2.
        return s.is(SymKind::Add) ? SymExprs(s.items().begin(), s.items().end()) : SymExprs{s};
    };
    const SymExprs left = terms_of(a);
    const SymExprs right = terms_of(b);
    SymExprs products;
    products.reserve(left.size() * right.size());
    for (const SymExpr& t : left) {
        for (const SymExpr& u : right) products.push_back(sym_mul({t, u}));
    }
    return sym_add(std::move(products));
}

SymExpr sym_expand(const SymExpr& e) {
    switch (e.kind()) {
        case SymKind::Add: {
            SymExprs terms;
            for (const SymExpr& t : e.items()) terms.push_back(sym_expand(t));
            return sym_add(std::move(terms));
        }
        case SymKind::Mul: {
            // Folding from 1 multiplies each expanded factor into the running expansion.
            SymExpr acc = SymExpr::integer(1);
            for (const SymExpr& f : e.items()) acc = expand_product(acc, sym_expand(f));
            return acc;
        }
        case SymKind::Pow: {
            SymExpr b = sym_expand(e.base());
            const SymExpr& n = e.exponent();
            // Only a sum raised to an integer from 1 to 64 is multiplied out; any other power
            // keeps its exponent over the expanded base.
            if (b.is(SymKind::Add) && n.is_integer() && cmp(n.number_value(), 1) >= 0 &&
                cmp(n.number_value(), 64) <= 0) {
                // The bound of 64 guarantees the value fits in unsigned long.
                const unsigned long count = n.number_value().get_num().get_ui();
                SymExpr acc = SymExpr::integer(1);
                for (unsigned long i = 0; i < count; ++i) acc = expand_product(acc, b);
                return acc;
            }
            return sym_pow(std::move(b), n);
        }
        case SymKind::Function:
            return sym_function(e.function_kind(), sym_expand(e.argument()));
        default:
            return e;
    }
}

}  // namespace ov
