// Computed numbers back into runtime values: rounding to the working precision, negation and
// magnitude.
#include "pympf/mpf.h"
#include "pympf/working_precision.h"

namespace ov {

namespace {
constexpr std::uint64_t kWordBits = 64;
}

MpFloat mpf_round(const MpFloat& value, std::uint64_t bits) {
    MpfScope scope;
    const mpfr_srcptr x = value.get();
    const std::uint64_t word_bits = (value.precision() + kWordBits - 1) / kWordBits * kWordBits;
    if (!mpfr_regular_p(x) || bits == 0 || word_bits <= bits) return value;
    // Nearest with ties to even; beyond the largest exponent (the scope's 32-bit range) the carry
    // gives the infinity of the sign.
    MpFloat rounded(bits);
    mpfr_set(rounded.get(), x, MPFR_RNDN);
    return rounded;
}

PyValue mpf_result(MpFloat value) {
    const std::uint64_t prec = mp_prec();
    if (prec < 54) return new_float(mpf_to_f64(value));
    return new_mpf(mpf_round(value, prec));
}

PyValue mpf_negate(const PyValue& mpf) {
    MpFloat x = mpf_value(mpf);
    {
        MpfScope scope;
        mpfr_neg(x.get(), x.get(), MPFR_RNDN);  // exact at the same precision; NaN stays NaN
    }
    return mpf_result(std::move(x));
}

PyValue mpf_abs(const PyValue& mpf) {
    MpFloat x = mpf_value(mpf);
    {
        MpfScope scope;
        mpfr_abs(x.get(), x.get(), MPFR_RNDN);
    }
    return mpf_result(std::move(x));
}

}  // namespace ov
