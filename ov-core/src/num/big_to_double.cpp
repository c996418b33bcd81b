#include "num/big_to_double.h"

#include <cmath>
#include <limits>

namespace ov {
namespace {

constexpr int kMantissaBits = 53;
constexpr long kMinSubnormalExponent = -1074;  // the value of the last bit of a subnormal

// RAII for the few temporaries; GMP values are not copyable in C.
struct Mpz {
    mpz_t v;
    Mpz() { mpz_init(v); }
    ~Mpz() { mpz_clear(v); }
    Mpz(const Mpz&) = delete;
    Mpz& operator=(const Mpz&) = delete;
};

RoundedDouble finish(double magnitude, bool negative) {
    const bool overflow = std::isinf(magnitude);
    return {negative ? -magnitude : magnitude, overflow};
}

// Rounds the non-negative integer q, scaled by 2^scale, to a double given that `sticky` tells
// whether anything non-zero lies below q's last bit. `keep` is the number of leading bits of q
// that the result can hold; the rest is rounded off, half to even.
double round_scaled(mpz_srcptr q, long keep, long scale, bool sticky) {
    const long bits = static_cast<long>(mpz_sizeinbase(q, 2));
    const long drop = bits - keep;
    if (drop <= 0) {
        return std::ldexp(mpz_get_d(q), static_cast<int>(scale));  // exact: at most 53 bits
    }
    Mpz kept;
    mpz_fdiv_q_2exp(kept.v, q, static_cast<mp_bitcnt_t>(drop));
    const bool half = mpz_tstbit(q, static_cast<mp_bitcnt_t>(drop - 1));
    const bool below_half =
        sticky || (drop >= 2 && mpz_scan1(q, 0) < static_cast<mp_bitcnt_t>(drop - 1));
    if (half && (below_half || mpz_odd_p(kept.v))) mpz_add_ui(kept.v, kept.v, 1);
    // kept has at most 54 bits, exactly representable; ldexp only moves the exponent (or
    // overflows to infinity, which is what a too-large magnitude should give).
    const long exponent = drop + scale;
    if (exponent > 2000) return std::numeric_limits<double>::infinity();
    return std::ldexp(mpz_get_d(kept.v), static_cast<int>(exponent));
}

}  // namespace

RoundedDouble big_int_to_double(mpz_srcptr n) {
    const bool negative = mpz_sgn(n) < 0;
    Mpz mag;
    mpz_abs(mag.v, n);
    return finish(round_scaled(mag.v, kMantissaBits, 0, false), negative);
}

RoundedDouble fraction_to_double(mpz_srcptr num, mpz_srcptr den) {
    const bool negative = (mpz_sgn(num) < 0) != (mpz_sgn(den) < 0);
    if (mpz_sgn(num) == 0) return {negative ? -0.0 : 0.0, false};
    Mpz a, b;
    mpz_abs(a.v, num);
    mpz_abs(b.v, den);
    const long la = static_cast<long>(mpz_sizeinbase(a.v, 2));
    const long lb = static_cast<long>(mpz_sizeinbase(b.v, 2));
    // a / b lies in [2^(la-lb-1), 2^(la-lb+1)); settle the far ends without dividing.
    if (la - lb > 1026) return finish(std::numeric_limits<double>::infinity(), negative);
    if (la - lb < -1080) return finish(0.0, negative);

    // q = floor(a * 2^shift / b) has 55 or 56 bits: two more than any result keeps.
    const long shift = 55 - (la - lb);
    if (shift >= 0) {
        mpz_mul_2exp(a.v, a.v, static_cast<mp_bitcnt_t>(shift));
    } else {
        mpz_mul_2exp(b.v, b.v, static_cast<mp_bitcnt_t>(-shift));
    }
    Mpz q, r;
    mpz_tdiv_qr(q.v, r.v, a.v, b.v);
    const bool sticky = mpz_sgn(r.v) != 0;

    // The value is q * 2^-shift with its leading bit at 2^top; below 2^-1022 the result is
    // subnormal and keeps only the bits down to 2^-1074.
    const long bits = static_cast<long>(mpz_sizeinbase(q.v, 2));
    const long top = bits - 1 - shift;
    long keep = kMantissaBits;
    if (top < -1022) keep = top - kMinSubnormalExponent + 1;
    if (keep <= 0) {
        // Below half the smallest subnormal rounds to zero; a value of [2^-1075, 2^-1074) has
        // keep == 0 and rounds on its own leading bit.
        if (keep < 0) return finish(0.0, negative);
        const bool exact_half = !sticky && mpz_scan1(q.v, 0) == static_cast<mp_bitcnt_t>(bits - 1);
        return finish(exact_half ? 0.0 : std::ldexp(1.0, kMinSubnormalExponent), negative);
    }
    return finish(round_scaled(q.v, keep, -shift, sticky), negative);
}

RoundedDouble fraction_to_double(mpq_srcptr q) {
    return fraction_to_double(mpq_numref(q), mpq_denref(q));
}

}  // namespace ov
