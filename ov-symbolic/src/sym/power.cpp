/*
 * Builds canonical powers and evaluates exact powers of rationals. sym_pow settles nan, trivial
 * exponents, E and complex infinity first, then rewrites Abs and square roots of even powers. It
 * hands number**number to exact_rational_power, distributes integer exponents over powers,
 * products and exp, and otherwise makes a raw power node. exact_rational_power splits a fractional
 * exponent into a whole part and a root and pulls d-th powers out of numerator and denominator
 * with extract_perfect_power. Any power past kMaxPowerBits leaves the expression unevaluated.
 */
#include "sym/power.h"

#include <cstdint>
#include <utility>

#include "pyfrac/bigint.h"
#include "sym/canonical_order.h"
#include "sym/functions.h"
#include "sym/sum_product.h"

namespace ov {

namespace {

// The runtime's limit on the size of an exact integer power: (bits - 1) * exponent.
constexpr std::uint64_t kMaxPowerBits = std::uint64_t{1} << 22;

bool is_even_integer(const SymExpr& e) {
    // Reads the parity of the numerator, which for an integer is the number itself.
    return e.is_integer() && mpz_even_p(e.number_value().get_num_mpz_t()) != 0;
}

// m**e for an integer m and 0 <= e, or nothing when the result would be too large.
std::optional<mpz_class> checked_int_pow(const mpz_class& m, std::uint64_t e) {
    // m**0 is 1 for every m, 0 included.
    if (e == 0) return mpz_class(1);
    if (mpz_cmpabs_ui(m.get_mpz_t(), 1) <= 0) {
        // 0, 1 and -1: the parity decides, whatever the size of the exponent.
        if (sgn(m) >= 0 || e % 2 == 0) return mpz_class(abs(m));
        return m;
    }
    const std::uint64_t bits = bit_length(m);
    // |m| >= 2 here, so bits - 1 >= 1. For m = 3, bits is 2 and e may reach 4,194,304.
    if (e > kMaxPowerBits / (bits - 1)) return std::nullopt;
    mpz_class r;
    mpz_pow_ui(r.get_mpz_t(), m.get_mpz_t(), static_cast<unsigned long>(e));
    return r;
}

// b**e for a rational b != 0 and a signed exponent, or nothing when too large.
std::optional<mpq_class> checked_rational_pow(const mpq_class& b, std::int64_t e) {
    // Negating in unsigned arithmetic handles the most negative int64 without overflow.
    const std::uint64_t magnitude =
        e < 0 ? 0 - static_cast<std::uint64_t>(e) : static_cast<std::uint64_t>(e);
    auto num = checked_int_pow(b.get_num(), magnitude);
    if (!num) return std::nullopt;
    auto den = checked_int_pow(b.get_den(), magnitude);
    if (!den) return std::nullopt;
    // (1/b)**|e| for a negative exponent; the sign stays with the numerator.
    mpq_class r = e < 0 ? mpq_class(*den, *num) : mpq_class(*num, *den);
    r.canonicalize();
    return r;
}

}  // namespace

bool sym_is_one(const SymExpr& e) {
    return e.is_one();
}

SymExpr sym_sqrt(SymExpr x) {
    return sym_pow(std::move(x), SymExpr::rational(1, 2));
}

SymExprs pow_each_factor(std::span<const SymExpr> factors, const SymExpr& n) {
    SymExprs out;
    out.reserve(factors.size());
    for (const SymExpr& f : factors) out.push_back(sym_pow(f, n));
    return out;
}

PerfectPower extract_perfect_power(const mpz_class& n, unsigned long d) {
    mpz_class outside(1);
    mpz_class m(n);
    mpz_class rest;
    for (unsigned long p = 2; p < 100000; ++p) {
        // Stops once p*p exceeds what is left; any larger factor is judged by the root test below.
        if (cmp(mpz_class(p) * p, m) > 0) break;
        if (mpz_divisible_ui_p(m.get_mpz_t(), p) == 0) continue;
        // Dividing by p**d while it divides is removing all factors p, then putting back the
        // count modulo d; this never forms p**d itself, however large d is.
        const mp_bitcnt_t count =
            mpz_remove(rest.get_mpz_t(), m.get_mpz_t(), mpz_class(p).get_mpz_t());
        // Take 72 with d = 2. p = 2 removes three factors, one group goes outside and 2**1 goes
        // back, leaving 18. p = 3 takes one more group, giving outside 6 and m = 2.
        const mp_bitcnt_t groups = count / d;
        if (groups == 0) continue;
        mpz_class back;
        mpz_ui_pow_ui(back.get_mpz_t(), p, count % d);
        m = rest * back;
        mpz_class gained;
        mpz_ui_pow_ui(gained.get_mpz_t(), p, groups);
        outside *= gained;
    }
    mpz_class s;
    // A truncated d-th root that powers back to m means m is a whole d-th power, which catches
    // d-th powers of factors beyond the trial division.
    mpz_root(s.get_mpz_t(), m.get_mpz_t(), d);
    mpz_class check;
    mpz_pow_ui(check.get_mpz_t(), s.get_mpz_t(), d);
    if (check == m) {
        outside *= s;
        m = 1;
    }
    return {outside, m};
}

std::optional<SymExpr> exact_rational_power(const mpq_class& b, const mpq_class& x) {
    const bool negative_exponent = sgn(x) < 0;
    if (x.get_den() == 1) {
        // An integer exponent that does not fit in int64 leaves the power unevaluated.
        const auto e = mpz_to_i64(x.get_num());
        if (!e) return std::nullopt;
        if (sgn(b) == 0) {
            // 0 to a negative power is complex infinity, and 0 to a positive power is 0.
            return negative_exponent ? SymExpr::complex_infinity() : SymExpr::integer(0);
        }
        auto r = checked_rational_pow(b, *e);
        if (!r) return std::nullopt;
        return SymExpr::number(std::move(*r));
    }

    if (sgn(b) == 0) return negative_exponent ? SymExpr::complex_infinity() : SymExpr::integer(0);
    // A negative base with a fractional exponent stays a power, as (-8)**(1/3) does.
    if (sgn(b) < 0) return std::nullopt;
    const auto d64 = mpz_to_u64(x.get_den());
    // d is the root degree and must fit in unsigned long for the GMP calls.
    if (!d64 || *d64 >= (std::uint64_t{1} << 32)) return std::nullopt;
    const unsigned long d = static_cast<unsigned long>(*d64);

    // x = q + r/d with 0 <= r < d.
    mpz_class q;
    // Floor division keeps r nonnegative for negative x: x = -1/2 gives q = -1 and r = 1.
    mpz_fdiv_q(q.get_mpz_t(), x.get_num_mpz_t(), x.get_den_mpz_t());
    const mpz_class r_big = x.get_num() - q * x.get_den();
    const auto q64 = mpz_to_i64(q);
    if (!q64) return std::nullopt;
    // 0 <= r < d < 2**32, so the conversion cannot fail.
    const std::int64_t r = static_cast<std::int64_t>(*mpz_to_u64(r_big));

    const PerfectPower num = extract_perfect_power(b.get_num(), d);
    const PerfectPower den = extract_perfect_power(b.get_den(), d);

    // b**(q + r/d) = b**q * (outside_num/outside_den)**r * (inside_num/inside_den)**(r/d), and
    // whole and rooted hold the first two rational factors.
    auto whole = checked_rational_pow(b, *q64);
    if (!whole) return std::nullopt;
    mpq_class root_part(num.outside, den.outside);
    root_part.canonicalize();
    auto rooted = checked_rational_pow(root_part, r);
    if (!rooted) return std::nullopt;
    // For 8**(1/2), q = 0 and r = 1, and 8 splits as 2**2 * 2, so the coefficient is 2 and the
    // surd is 2**(1/2).
    const mpq_class coefficient = *whole * *rooted;

    SymExprs powers;
    if (num.inside != 1) {
        powers.push_back(SymExpr::make_pow(SymExpr::number(mpq_class(num.inside)),
                                           SymExpr::number(mpq_class(r_big, x.get_den()))));
    }
    if (den.inside != 1) {
        // The denominator's surd takes the negated exponent, so (1/2)**(1/2) gets 2**(-1/2) here.
        powers.push_back(SymExpr::make_pow(SymExpr::number(mpq_class(den.inside)),
                                           SymExpr::number(mpq_class(-r_big, x.get_den()))));
    }
    // No surd left means a rational result, as 4**(1/2) gives 2.
    if (powers.empty()) return SymExpr::number(coefficient);
    if (powers.size() == 1) return scale_term(coefficient, powers[0]);
    // Both surds in this order, not re-sorted.
    return scale_term(coefficient, SymExpr::make_mul(std::move(powers)));
}

SymExpr sym_pow(SymExpr b, SymExpr x) {
    if (b.is(SymKind::NaN) || x.is(SymKind::NaN)) return SymExpr::nan();
    // Checked before the base, so 0**0 and zoo**0 are 1.
    if (x.is_zero()) return SymExpr::integer(1);
    if (x.is_one()) return b;
    // Routed through sym_function so exp's own rules apply: E**log(y) is y.
    if (b.is(SymKind::E)) return sym_function(SymFunction::Exp, std::move(x));
    if (b.is(SymKind::ComplexInfinity)) {
        // A symbolic exponent on zoo gives nan; a positive number gives zoo and a negative one
        // gives 0.
        if (!x.is_number()) return SymExpr::nan();
        return sgn(x.number_value()) > 0 ? SymExpr::complex_infinity() : SymExpr::integer(0);
    }
    if (b.is_one()) return SymExpr::integer(1);

    if (x.is_number()) {
        // Abs(u)**n for even n is u**n, so Abs(x)**2 is x**2.
        if (b.is_function(SymFunction::Abs) && is_even_integer(x)) {
            return sym_pow(b.argument(), std::move(x));
        }
        if (b.is(SymKind::Pow) && b.exponent().is_number() && is_even_integer(b.exponent()) &&
            sgn(b.exponent().number_value()) > 0 && x.number_value() == mpq_class(1, 2) &&
            !has_no_symbols(b.base())) {
            // sqrt(u**(2k)) is Abs(u)**k for a u that holds a symbol.
            mpq_class half_n = b.exponent().number_value() / 2;
            // (x**2)**(1/2) gives Abs(x)**1, that is Abs(x). (x**4)**(1/2) gives Abs(x)**2, which
            // the Abs rule above turns into x**2.
            return sym_pow(sym_function(SymFunction::Abs, b.base()),
                           SymExpr::number(std::move(half_n)));
        }
        if (b.is_number()) {
            if (auto exact = exact_rational_power(b.number_value(), x.number_value())) {
                return std::move(*exact);
            }
            // Reached when exact_rational_power gives up on a zero base, which happens only when
            // the integer exponent does not fit in int64.
            if (b.is_zero()) {
                return sgn(x.number_value()) > 0 ? SymExpr::integer(0)
                                                 : SymExpr::complex_infinity();
            }
        }
    }

    if (x.is_integer()) {
        // Exponents multiply for an integer outer exponent: (x**2)**3 is x**6, and the result
        // passes through sym_pow again.
        if (b.is(SymKind::Pow)) return sym_pow(b.base(), sym_mul_pair(b.exponent(), x));
        // (2*x)**2 powers each factor and multiplies again, giving 4*x**2.
        if (b.is(SymKind::Mul)) return sym_mul(pow_each_factor(b.items(), x));
        if (b.is_function(SymFunction::Exp)) {
            return sym_function(SymFunction::Exp, sym_mul_pair(b.argument(), x));
        }
    }
    // Anything else stays a plain power, such as (x + 1)**2.
    return SymExpr::make_pow(std::move(b), std::move(x));
}

}  // namespace ov
