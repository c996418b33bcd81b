/*
 * Simplifies one elementary function applied to an argument. sym_function first settles zoo and
 * nan arguments, then tries each function's exact special values, then the sign rule, and
 * otherwise builds an unevaluated function node. The six circular functions get exact values only
 * at rational multiples of pi, and circular_exact derives all six from sin_pi_rational at k and at
 * k + 1/2. The sign rule rests on extract_minus_sign, which uses looks_negative and the canonical
 * order so that f(a) and f(-a) settle on the same form.
 */
#include "sym/functions.h"

#include <utility>

#include "sym/canonical_order.h"
#include "sym/power.h"
#include "sym/sum_product.h"

namespace ov {

namespace {

using F = SymFunction;

SymExpr pi_over(long n) {
    return sym_div(SymExpr::pi(), SymExpr::integer(n));
}

// The rational k with a = k*pi, for pi itself, a product [c, pi] and the number 0.
std::optional<mpq_class> pi_multiple(const SymExpr& a) {
    // Only three shapes are read. A Mul of exactly two items with the number first and pi second,
    // such as [3/4, pi], gives 3/4, while pi + 1 or 2*x*pi gives nothing.
    if (a.is(SymKind::Pi)) return mpq_class(1);
    if (a.is_zero()) return mpq_class(0);
    if (a.is(SymKind::Mul) && a.items().size() == 2 && a.items()[0].is_number() &&
        a.items()[1].is(SymKind::Pi)) {
        return a.items()[0].number_value();
    }
    return std::nullopt;
}

bool is_number_equal(const SymExpr& a, long v) {
    return a.is_number() && a.number_value() == v;
}

bool is_odd_function(F kind) {
    switch (kind) {
        case F::Sin:
        case F::Tan:
        case F::Csc:
        case F::Cot:
        case F::Asin:
        case F::Atan:
        case F::Sinh:
        case F::Tanh:
            return true;
        default:
            return false;
    }
}

// The odd functions take the sign out, the even ones drop it: f(-a) = -f(a) or f(a).
std::optional<SymExpr> apply_sign_rule(F kind, const SymExpr& a) {
    // Nothing means the sign stays inside, so the caller moves on to its next rule.
    auto n = extract_minus_sign(a);
    if (!n) return std::nullopt;
    SymExpr value = sym_function(kind, std::move(*n));
    // Abs and Cosh are not odd, so Abs(-x) becomes Abs(x) and cosh(-x) becomes cosh(x), while
    // sin(-x) becomes -sin(x).
    return is_odd_function(kind) ? sym_neg(std::move(value)) : value;
}

std::optional<SymExpr> circular_exact(F kind, const mpq_class& k) {
    auto s = sin_pi_rational(k);
    if (!s) return std::nullopt;
    // cos(k*pi) is sin((k + 1/2)*pi). For k = 1/3, c comes from 5/6, which folds to 1/6 and gives
    // 1/2. Both values must be exact, so for k = 1/5 all six functions stay unevaluated.
    auto c = sin_pi_rational(k + mpq_class(1, 2));
    if (!c) return std::nullopt;
    switch (kind) {
        case F::Sin:
            return std::move(*s);
        case F::Cos:
            return std::move(*c);
        case F::Tan:
            // At k = 1/2 the cosine is 0, so tan and sec are complex infinity rather than a
            // division by zero.
            if (c->is_zero()) return SymExpr::complex_infinity();
            return sym_div(std::move(*s), std::move(*c));
        case F::Sec:
            if (c->is_zero()) return SymExpr::complex_infinity();
            return sym_div(SymExpr::integer(1), std::move(*c));
        case F::Csc:
            if (s->is_zero()) return SymExpr::complex_infinity();
            return sym_div(SymExpr::integer(1), std::move(*s));
        case F::Cot:
            if (s->is_zero()) return SymExpr::complex_infinity();
            return sym_div(std::move(*c), std::move(*s));
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<SymExpr> sin_pi_rational(const mpq_class& k) {
    // r = k mod 2 in [0, 2).
    mpz_class whole;
    // Floor division of the numerator by 2*den gives floor(k/2), also for negative k: k = -1/3
    // gives whole = -1 and r = 5/3.
    mpz_fdiv_q(whole.get_mpz_t(), k.get_num_mpz_t(), mpz_class(2 * k.get_den()).get_mpz_t());
    mpq_class r = k - mpq_class(2 * whole);
    long sign = 1;
    // sin(x + pi) = -sin(x), so r = 5/3 becomes sign -1 and r = 2/3.
    if (r >= 1) {
        sign = -1;
        r -= 1;
    }
    // sin(pi - x) = sin(x) folds r into [0, 1/2]. Here 2/3 becomes 1/3, so sin(-pi/3) ends as
    // -sqrt(3)/2.
    if (r > mpq_class(1, 2)) r = 1 - r;

    SymExpr value;
    if (sgn(r) == 0) {
        value = SymExpr::integer(0);
    } else if (r == mpq_class(1, 6)) {
        value = SymExpr::rational(1, 2);
    } else if (r == mpq_class(1, 4) || r == mpq_class(1, 3)) {
        const long radicand = r == mpq_class(1, 4) ? 2 : 3;
        // Built as 2**(-1) times the square root through sym_mul and sym_pow, so the value comes
        // out in canonical product form.
        value = sym_mul({sym_pow(SymExpr::integer(2), SymExpr::integer(-1)),
                         sym_pow(SymExpr::integer(radicand), SymExpr::rational(1, 2))});
    } else if (r == mpq_class(1, 2)) {
        value = SymExpr::integer(1);
    } else {
        return std::nullopt;
    }
    return sym_mul({SymExpr::integer(sign), std::move(value)});
}

bool looks_negative(const SymExpr& e) {
    // A sum first goes through the same coefficient test. After that only its first non-numeric
    // term in item order decides, and later terms are never read.
    if (sgn(split_coefficient(e).coefficient) < 0) return true;
    if (e.is(SymKind::Add)) {
        for (const SymExpr& term : e.items()) {
            if (term.is_number()) continue;
            return sgn(split_coefficient(term).coefficient) < 0;
        }
    }
    return false;
}

std::optional<SymExpr> extract_minus_sign(const SymExpr& e) {
    if (!looks_negative(e)) return std::nullopt;
    SymExpr n = sym_mul({SymExpr::integer(-1), e});
    // Both signs look negative: take the one that sorts first, so that f(a) and f(-a) agree.
    if (looks_negative(n) && canonical_cmp(n, e) > 0) return std::nullopt;
    return n;
}

SymExpr sym_function(SymFunction kind, SymExpr a) {
    if (a.is(SymKind::ComplexInfinity)) {
        // Only log and Abs map complex infinity to complex infinity; every other function gives
        // nan.
        return kind == F::Log || kind == F::Abs ? SymExpr::complex_infinity() : SymExpr::nan();
    }
    if (a.is(SymKind::NaN)) return SymExpr::nan();
    // Computed once up front but read only by the circular functions.
    const auto k = pi_multiple(a);

    switch (kind) {
        case F::Asin:
        case F::Atan: {
            // asin(1) is pi/2 and atan(1) is pi/4, so the divisor of pi is 2 or 4.
            const long quarter = kind == F::Asin ? 2 : 4;
            if (a.is_zero()) return SymExpr::integer(0);
            if (is_number_equal(a, 1)) return pi_over(quarter);
            if (is_number_equal(a, -1)) return sym_neg(pi_over(quarter));
            if (auto v = apply_sign_rule(kind, a)) return std::move(*v);
            break;
        }
        case F::Sinh:
        case F::Tanh:
            if (a.is_zero()) return SymExpr::integer(0);
            if (auto v = apply_sign_rule(kind, a)) return std::move(*v);
            break;
        // acos is neither odd nor even, so it gets no sign rule and acos(-x) stays.
        case F::Acos:
            if (a.is_zero()) return pi_over(2);
            if (is_number_equal(a, 1)) return SymExpr::integer(0);
            if (is_number_equal(a, -1)) return SymExpr::pi();
            break;
        case F::Cosh:
            if (a.is_zero()) return SymExpr::integer(1);
            if (auto v = apply_sign_rule(kind, a)) return std::move(*v);
            break;
        case F::Exp:
            if (a.is_zero()) return SymExpr::integer(1);
            if (is_number_equal(a, 1)) return SymExpr::e();
            // exp(log(y)) collapses to y, and log(exp(y)) below collapses to y likewise.
            if (a.is_function(F::Log)) return a.argument();
            break;
        case F::Log:
            if (is_number_equal(a, 1)) return SymExpr::integer(0);
            if (a.is_zero()) return SymExpr::complex_infinity();
            if (a.is(SymKind::E)) return SymExpr::integer(1);
            if (a.is_function(F::Exp)) return a.argument();
            break;
        case F::Abs:
            // A number folds to its absolute value before any symbolic rule is tried.
            if (a.is_number()) return SymExpr::number(abs(a.number_value()));
            if (auto v = apply_sign_rule(kind, a)) return std::move(*v);
            // Abs(u**n) for any even integer n, negative ones too, is u**n itself, and Abs(Abs(u))
            // is Abs(u).
            if (a.is(SymKind::Pow) && a.exponent().is_integer() &&
                mpz_even_p(a.exponent().number_value().get_num_mpz_t()) != 0) {
                return a;
            }
            if (a.is_function(F::Abs)) return a;
            break;
        case F::Sin:
        case F::Cos:
        case F::Tan:
        case F::Sec:
        case F::Csc:
        case F::Cot:
            // Exact values come only when a is a recognised multiple of pi; sin(pi/5) falls
            // through to the sign rule and then to an unevaluated node.
            if (k) {
                if (auto v = circular_exact(kind, *k)) return std::move(*v);
            }
            if (auto v = apply_sign_rule(kind, a)) return std::move(*v);
            break;
    }
    return SymExpr::make_function(kind, std::move(a));
}

}  // namespace ov
