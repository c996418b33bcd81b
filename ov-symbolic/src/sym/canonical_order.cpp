/*
 * Defines the total order over expressions that the canonical constructors sort by, and helpers
 * built on it. canonical_cmp compares the variant first and then the contents, recursing through
 * sums, products, powers and functions; sym_eq and sort_canonical both rest on it.
 * split_coefficient depends on that order putting a Number before every other factor, and
 * collect_symbols walks the tree to list symbol names.
 */
#include "sym/canonical_order.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace ov {

namespace {

std::strong_ordering cmp_rational(const mpq_class& a, const mpq_class& b) {
    // GMP's cmp returns any int with the right sign, so only its sign is mapped onto the three
    // orderings.
    const int c = cmp(a, b);
    return c < 0 ? std::strong_ordering::less
                 : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
}

std::strong_ordering cmp_lists(std::span<const SymExpr> a, std::span<const SymExpr> b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (auto c = canonical_cmp(a[i], b[i]); c != 0) return c;
    }
    // Lexicographic: the first differing child decides; if one list is a prefix of the other, the
    // shorter is less, e.g. x*y < x*y*z.
    return a.size() <=> b.size();
}

}  // namespace

std::strong_ordering canonical_cmp(const SymExpr& a, const SymExpr& b) {
    // A shared node is equal without being walked; separate but identical trees still compare
    // equal below.
    if (a.shares_node_with(b)) return std::strong_ordering::equal;
    // The variant's declaration order ranks kinds first, so any Number sorts before any Symbol
    // whatever their contents.
    if (auto c = a.kind() <=> b.kind(); c != 0) return c;
    switch (a.kind()) {
        case SymKind::Number:
            return cmp_rational(a.number_value(), b.number_value());
        case SymKind::Symbol:
            // Bytes compared as unsigned values, then the shorter name first.
            return a.name().compare(b.name()) <=> 0;
        case SymKind::Add:
        case SymKind::Mul:
            return cmp_lists(a.items(), b.items());
        case SymKind::Pow:
            if (auto c = canonical_cmp(a.base(), b.base()); c != 0) return c;
            return canonical_cmp(a.exponent(), b.exponent());
        case SymKind::Function:
            if (auto c = a.function_kind() <=> b.function_kind(); c != 0) return c;
            return canonical_cmp(a.argument(), b.argument());
        case SymKind::Pi:
        case SymKind::E:
        case SymKind::ComplexInfinity:
        case SymKind::NaN:
            // These leaves have no contents, so two of the same kind are equal.
            break;
    }
    return std::strong_ordering::equal;
}

bool sym_eq(const SymExpr& a, const SymExpr& b) {
    return canonical_cmp(a, b) == 0;
}

void sort_canonical(SymExprs& items) {
    // Above 20 items std::stable_sort is used; both branches keep equal items in their input
    // order.
    if (items.size() > 20) {
        std::stable_sort(items.begin(), items.end(), CanonicalLess{});
        return;
    }
    // Insertion sort: stable, and no extra memory for the short lists constructors make.
    for (std::size_t i = 1; i < items.size(); ++i) {
        // Each new item moves left only past items strictly greater than it, which keeps equal
        // items in order.
        for (std::size_t j = i; j > 0 && canonical_cmp(items[j], items[j - 1]) < 0; --j) {
            std::swap(items[j], items[j - 1]);
        }
    }
}

CoefficientSplit split_coefficient(const SymExpr& e) {
    if (e.is_number()) return {e.number_value(), SymExpr::integer(1)};
    if (e.is(SymKind::Mul)) {
        const auto factors = e.items();
        // Only the first factor is tested: in a canonical product numbers sort before every other
        // kind, so a numeric coefficient can only be at the front.
        if (factors[0].is_number()) {
            // With exactly two factors the other one is returned alone, not as a one-factor
            // product; e.g. 3*x gives (3, x) and 3*x*y gives (3, x*y).
            if (factors.size() == 2) return {factors[0].number_value(), factors[1]};
            // The remaining factors keep the product's invariants: no re-canonicalisation.
            return {factors[0].number_value(),
                    SymExpr::make_mul(SymExprs(factors.begin() + 1, factors.end()))};
        }
    }
    return {mpq_class(1), e};
}

void collect_symbols(const SymExpr& e, std::vector<SharedText>& names) {
    switch (e.kind()) {
        case SymKind::Symbol: {
            const std::string_view name = e.name();
            // A linear scan keeps each name once; its first occurrence fixes its position.
            for (const SharedText& known : names) {
                if (known.view() == name) return;
            }
            names.push_back(e.symbol_name());
            return;
        }
        case SymKind::Pow:
            collect_symbols(e.base(), names);
            collect_symbols(e.exponent(), names);
            return;
        case SymKind::Function:
            collect_symbols(e.argument(), names);
            return;
        case SymKind::Add:
        case SymKind::Mul:
            for (const SymExpr& child : e.items()) collect_symbols(child, names);
            return;
        // Numbers, pi, E, zoo and nan hold no symbols.
        default:
            return;
    }
}

bool has_no_symbols(const SymExpr& e) {
    // The list stays empty exactly when no Symbol node is found.
    std::vector<SharedText> names;
    collect_symbols(e, names);
    return names.empty();
}

}  // namespace ov
