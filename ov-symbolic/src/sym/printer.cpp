/*
 * Turns a canonical SymExpr into sympy-style plain text: sym_to_text dispatches on the node kind
 * and recurses, with helpers for sums, products and powers. A sum's terms are first reordered for
 * reading by print_degree, and a negative term's leading minus becomes the " - " separator. A
 * product splits off its rational coefficient and moves factors with a negative numeric exponent
 * into a denominator. poly_as_expr goes the other way and builds an expression from a polynomial's
 * coefficients.
 */
#include "sym/printer.h"

#include <algorithm>
#include <utility>

#include "sym/canonical_order.h"
#include "sym/power.h"
#include "sym/sum_product.h"
#include "text/join.h"

namespace ov {

namespace {

std::string number_text(const mpq_class& q) {
    // Numbers made by SymExpr::number are in lowest terms with the sign on the numerator, so 3/4
    // prints "3/4", -3/4 prints "-3/4" and 6/1 prints "6".
    if (q.get_den() == 1) return q.get_num().get_str();
    return q.get_num().get_str() + "/" + q.get_den().get_str();
}

bool print_before(const SymExpr& a, const SymExpr& b) {
    // Higher degree comes first; at equal degree a non-number goes before a number (pi before 3).
    // Two numbers, or two non-numbers of equal degree, compare as equal, so the stable sort keeps
    // their canonical order.
    const int c = cmp(print_degree(a), print_degree(b));
    if (c != 0) return c > 0;
    return !a.is_number() && b.is_number();
}

std::string sum_text(const SymExpr& e) {
    // An Add always holds at least two terms, so terms[0] exists.
    std::vector<const SymExpr*> terms;
    for (const SymExpr& term : e.items()) terms.push_back(&term);
    sort_terms_for_print(terms);
    std::string out = sym_to_text(*terms[0]);
    for (std::size_t i = 1; i < terms.size(); ++i) {
        const std::string t = sym_to_text(*terms[i]);
        // A term printing as "-x" or "-3" is joined as " - x" or " - 3"; for example x and -1
        // print "x - 1".
        if (!t.empty() && t[0] == '-') {
            out += " - ";
            out.append(t, 1);
        } else {
            out += " + ";
            out += t;
        }
    }
    return out;
}

std::string product_text(const SymExpr& e) {
    // The rest may be one factor or a Mul; both are handled as a list of factors.
    const CoefficientSplit split = split_coefficient(e);
    std::vector<SymExpr> rest;
    if (split.rest.is(SymKind::Mul)) {
        rest.assign(split.rest.items().begin(), split.rest.items().end());
    } else {
        rest.push_back(split.rest);
    }
    SymExprs numerator;
    SymExprs denominator;
    for (const SymExpr& f : rest) {
        // A negative numeric exponent is negated and rebuilt through sym_pow, so x**-2 goes below
        // as x**2 and y**-1 as plain y.
        if (f.is(SymKind::Pow) && f.exponent().is_number() &&
            sgn(f.exponent().number_value()) < 0) {
            denominator.push_back(sym_pow(f.base(), SymExpr::number(-f.exponent().number_value())));
        } else {
            numerator.push_back(f);
        }
    }

    const mpz_class& p = split.coefficient.get_num();
    const mpz_class& q = split.coefficient.get_den();
    const char* sign = sgn(p) < 0 ? "-" : "";
    std::vector<std::string> top;
    // The coefficient's absolute numerator is written unless it is 1 and a numerator factor
    // exists. For x/(2*y): coefficient 1/2, top is just "x", bottom is "2" and "y". For -1/x:
    // numerator empty, so top is "1" and the sign gives "-1/x".
    if (!(mpz_cmpabs_ui(p.get_mpz_t(), 1) == 0 && !numerator.empty()))
        top.push_back(mpz_class(abs(p)).get_str());
    format_factors(numerator, top);
    std::vector<std::string> bottom;
    if (q != 1) bottom.push_back(q.get_str());
    format_factors(denominator, bottom);

    const std::string n = join(top, "*");
    if (bottom.empty()) return sign + n;
    // A single denominator part needs no parentheses; two or more are grouped as "/(2*y)".
    if (bottom.size() == 1) return sign + n + "/" + bottom[0];
    return sign + n + "/(" + join(bottom, "*") + ")";
}

std::string power_text(const SymExpr& e) {
    const SymExpr& b = e.base();
    const SymExpr& x = e.exponent();
    // The base is parenthesised when it is a sum, product, power, or a negative or fractional
    // number, so (x + 1)**2 and (1/2)**x keep their meaning.
    const bool wrap = b.is(SymKind::Add) || b.is(SymKind::Mul) || b.is(SymKind::Pow) ||
                      (b.is_number() && (sgn(b.number_value()) < 0 || !b.is_integer()));
    // The unwrapped text serves sqrt(...), whose own parentheses already group the base.
    const std::string plain = sym_to_text(b);
    const std::string base = wrap ? "(" + plain + ")" : plain;

    if (x.is_number()) {
        const mpq_class& v = x.number_value();
        if (v == mpq_class(1, 2)) return "sqrt(" + plain + ")";
        if (v == -1) return "1/" + base;
        if (v == mpq_class(-1, 2)) return "1/sqrt(" + plain + ")";
        // Non-negative integer exponents print bare (x**3); negative or fractional ones go in
        // parentheses, as x**(-2) or x**(3/2).
        if (x.is_integer() && sgn(v) >= 0) return base + "**" + number_text(v);
        return base + "**(" + number_text(v) + ")";
    }
    // A single-atom exponent prints bare (x**y); any other is parenthesised, as x**(y + 1).
    if (x.is(SymKind::Pi) || x.is(SymKind::E) || x.is(SymKind::Symbol)) {
        return base + "**" + sym_to_text(x);
    }
    return base + "**(" + sym_to_text(x) + ")";
}

}  // namespace

// For 3*x**2*y the number 3 is skipped, x**2 adds 2 and y adds 1, giving 3. A power whose base is
// not a symbol, or whose exponent is not a number, counts 0, as do functions and constants.
mpq_class print_degree(const SymExpr& term) {
    switch (term.kind()) {
        case SymKind::Symbol:
            return 1;
        case SymKind::Mul: {
            mpq_class degree(0);
            for (const SymExpr& f : term.items()) {
                if (!f.is_number()) degree += print_degree(f);
            }
            return degree;
        }
        case SymKind::Pow:
            if (term.base().is(SymKind::Symbol) && term.exponent().is_number()) {
                return term.exponent().number_value();
            }
            return 0;
        default:
            return 0;
    }
}

void sort_terms_for_print(std::vector<const SymExpr*>& terms) {
    const auto before = [](const SymExpr* a, const SymExpr* b) { return print_before(*a, *b); };
    // Both branches are stable, so equal terms keep the order they had in the Add.
    if (terms.size() > 20) {
        std::stable_sort(terms.begin(), terms.end(), before);
        return;
    }
    // insertion_sort_terms: stable, in place.
    for (std::size_t i = 1; i < terms.size(); ++i) {
        // The swap happens only while the later term strictly precedes, so equal terms never pass
        // each other.
        for (std::size_t j = i; j > 0 && before(terms[j], terms[j - 1]); --j) {
            std::swap(terms[j], terms[j - 1]);
        }
    }
}

void format_factors(std::span<const SymExpr> factors, std::vector<std::string>& texts) {
    for (const SymExpr& f : factors) {
        // Only sums need grouping inside a product: x*(x + 1).
        texts.push_back(f.is(SymKind::Add) ? "(" + sym_to_text(f) + ")" : sym_to_text(f));
    }
}

std::string sym_to_text(const SymExpr& e) {
    switch (e.kind()) {
        case SymKind::Number:
            return number_text(e.number_value());
        case SymKind::Pi:
            return "pi";
        case SymKind::E:
            return "E";
        case SymKind::ComplexInfinity:
            return "zoo";
        case SymKind::NaN:
            return "nan";
        case SymKind::Symbol:
            return std::string(e.name());
        case SymKind::Function:
            return std::string(sym_function_name(e.function_kind())) + "(" +
                   sym_to_text(e.argument()) + ")";
        case SymKind::Add:
            return sum_text(e);
        case SymKind::Mul:
            return product_text(e);
        case SymKind::Pow:
            return power_text(e);
    }
    // Reached only for a kind value outside the listed ones; it gives an empty text.
    return {};
}

// Coefficient i belongs to generator**i; zero coefficients are skipped. Each term goes through
// sym_mul and sym_pow and the whole through sym_add, so the result is canonical, and an all-zero
// polynomial gives 0.
SymExpr poly_as_expr(const Poly& poly) {
    const SymExpr generator = SymExpr::symbol(poly.generator);
    SymExprs terms;
    for (std::size_t i = 0; i < poly.coefficients.size(); ++i) {
        const mpq_class& c = poly.coefficients[i];
        if (sgn(c) == 0) continue;
        terms.push_back(sym_mul(
            {SymExpr::number(c),
             sym_pow(generator, SymExpr::number(mpq_class(static_cast<unsigned long>(i))))}));
    }
    return sym_add(std::move(terms));
}

}  // namespace ov
