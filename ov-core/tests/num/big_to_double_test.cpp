/*
 * Tests conversion of GMP integers and fractions to double, rounding to nearest with ties to even
 * and reporting overflow through RoundedDouble. Table cases pin exact boundaries: ties,
 * subnormals, signed zeros and the edge of the double range. A random test compares
 * fraction_to_double with an MPFR reference set to the double exponent range. Results are compared
 * by bit pattern through same_bits, so the sign of a zero or of an infinity must also match. The
 * overflow flag is checked beside each value.
 */
#include "num/big_to_double.h"

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "harness/non_finite.h"

namespace ov {
namespace {

using harness::kInf;

// Builds 2^e exactly. This gives boundaries such as 2^53, where doubles become 2 apart, and values
// from 2^1024 up, which no finite double reaches.
mpz_class pow2(unsigned long e) {
    mpz_class r;
    mpz_ui_pow_ui(r.get_mpz_t(), 2, e);
    return r;
}

// Compares the stored bytes rather than using ==, so 0.0 and -0.0 count as different, and +inf and
// -inf are told apart by their sign.
bool same_bits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct IntCase {
    const char* name;
    mpz_class n;
    double want;
    // Expected RoundedDouble::overflow; in the tables it is true exactly for the rows whose wanted
    // value is an infinity.
    bool overflow;
};

TEST(BigIntToDouble, RoundsToNearestTiesToEven) {
    // Above 2^53 doubles are 2 apart, so 2^53+1 is a tie and goes to 2^53, whose last significand
    // bit is even, while 2^53+3 goes up to 2^53+4. At 2^60 the spacing is 256, so +128 is the tie.
    // The largest double is 2^1024-2^971, and the midpoint to 2^1024 is 2^1024-2^970. Its tie goes
    // to the even side, which is 2^1024, so the result overflows to infinity.
    const IntCase cases[] = {
        {"zero", 0, 0.0, false},
        {"small", -12345, -12345.0, false},
        {"2^53+1 ties down to even", pow2(53) + 1, 9007199254740992.0, false},
        {"2^53+2 is exact", pow2(53) + 2, 9007199254740994.0, false},
        {"2^53+3 ties up to even", pow2(53) + 3, 9007199254740996.0, false},
        {"-(2^53+3)", -(pow2(53) + 3), -9007199254740996.0, false},
        {"2^60+128 tie", pow2(60) + 128, 1152921504606846976.0, false},
        {"2^60+129 above half", pow2(60) + 129, 1152921504606847232.0, false},
        {"2^60+127 below half", pow2(60) + 127, 1152921504606846976.0, false},
        {"just below the overflow tie", pow2(1024) - pow2(970) - 1,
         std::numeric_limits<double>::max(), false},
        {"the overflow tie", pow2(1024) - pow2(970), kInf, true},
        {"2^1024", pow2(1024), kInf, true},
        {"-2^1024", -pow2(1024), -kInf, true},
        {"2^100000", pow2(100000), kInf, true},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The function takes the raw mpz_t, so the mpz_class is passed through get_mpz_t.
        const RoundedDouble r = big_int_to_double(c.n.get_mpz_t());
        EXPECT_TRUE(same_bits(r.value, c.want)) << r.value << " vs " << c.want;
        EXPECT_EQ(r.overflow, c.overflow);
    }
}

// The pair is not reduced and the denominator may be negative. The sign of the quotient, including
// that of a zero such as 0/-7, must reach the result.
struct FracCase {
    const char* name;
    mpz_class num, den;
    double want;
    bool overflow;
};

TEST(FractionToDouble, RoundsToNearestTiesToEven) {
    // The smallest subnormal, 2^-1074, is the step of the grid that subnormal results are rounded
    // to.
    const double min_sub = std::numeric_limits<double>::denorm_min();
    // Examples: 1/2^1075 is exactly half of min_sub and ties to the even value 0. 3/2^1075 is 1.5
    // steps and ties to 2 steps. (2^53-1)/2^1075 equals 2^-1022-2^-1075, which lies halfway
    // between the largest subnormal and 2^-1022, and it rounds up to the even 2^-1022.
    // (3*2^53+2)/(3*2^53) exceeds 1 by two thirds of the half-ulp 2^-53, so it stays 1.0.
    const FracCase cases[] = {
        {"one third", 1, 3, 1.0 / 3.0, false},
        {"one tenth", 1, 10, 0.1, false},
        {"minus one half", -1, 2, -0.5, false},
        {"negative denominator", 1, -4, -0.25, false},
        {"zero", 0, 7, 0.0, false},
        {"minus zero", 0, -7, -0.0, false},
        {"halfway at 1 + 2^-53 goes to even", pow2(53) + 1, pow2(53), 1.0, false},
        {"halfway at 1 + 3*2^-53 goes to even", pow2(53) + 3, pow2(53), 1.0000000000000004, false},
        {"halfway, unreduced pair", 3 * (pow2(53) + 1), 3 * pow2(53), 1.0, false},
        {"just above halfway", pow2(54) + 3, pow2(54), 1.0000000000000002, false},
        {"a third below halfway", 3 * pow2(53) + 2, 3 * pow2(53), 1.0, false},
        {"a third above halfway", 3 * pow2(53) + 4, 3 * pow2(53), 1.0000000000000002, false},
        {"smallest subnormal", 1, pow2(1074), min_sub, false},
        {"half the smallest subnormal ties to zero", 1, pow2(1075), 0.0, false},
        {"above half the smallest subnormal", pow2(1000) + 1, pow2(2075), min_sub, false},
        {"three quarters of the smallest subnormal", 3, pow2(1076), min_sub, false},
        {"a quarter of the smallest subnormal", 1, pow2(1076), 0.0, false},
        {"1.5 subnormal ulps ties to 2", 3, pow2(1075), 2 * min_sub, false},
        {"largest subnormal", pow2(52) - 1, pow2(1074), 2.225073858507201e-308, false},
        {"rounds up into the normal range", pow2(53) - 1, pow2(1075), 2.2250738585072014e-308,
         false},
        {"far below the range", -1, pow2(100000), -0.0, false},
        {"one over 10^400", 1, mpz_class("1" + std::string(400, '0')), 0.0, false},
        {"largest finite", pow2(1024) - pow2(971), 1, std::numeric_limits<double>::max(), false},
        {"overflow", pow2(1025) - 1, 2, kInf, true},
        {"negative overflow", -pow2(2000), 3, -kInf, true},
        {"far beyond the range", pow2(100000), 3, kInf, true},
    };
    for (const FracCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RoundedDouble r = fraction_to_double(c.num.get_mpz_t(), c.den.get_mpz_t());
        EXPECT_TRUE(same_bits(r.value, c.want)) << r.value << " vs " << c.want;
        EXPECT_EQ(r.overflow, c.overflow);
    }
    // The single-argument overload takes an mpq_t directly.
    mpq_class q(1, 3);
    EXPECT_EQ(fraction_to_double(q.get_mpq_t()).value, 1.0 / 3.0);
}

// MPFR with the double exponent range and subnormalisation is an independent reference.
double mpfr_reference(const mpq_class& q) {
    // The MPFR exponent range is global state, so the old bounds are saved here and restored at
    // the end. MPFR significands lie in [1/2, 1). With emin -1073, the smallest value 0.5*2^-1073
    // is the smallest subnormal 2^-1074. With emax 1024, anything from 2^1024 up overflows.
    const mpfr_exp_t old_min = mpfr_get_emin(), old_max = mpfr_get_emax();
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    mpfr_t x;
    // 53 bits is the double significand width.
    mpfr_init2(x, 53);
    // The ternary value t records which way the first rounding went. mpfr_subnormalize needs it so
    // that a value already rounded is not rounded a second time wrongly at a tie.
    int t = mpfr_set_q(x, q.get_mpq_t(), MPFR_RNDN);
    // For results in the subnormal range this rounds again to the fewer bits a subnormal has,
    // matching the double grid.
    t = mpfr_subnormalize(x, t, MPFR_RNDN);
    // x already holds a value representable as a double, including infinity after overflow, so
    // this conversion does not round again.
    const double d = mpfr_get_d(x, MPFR_RNDN);
    mpfr_clear(x);
    mpfr_set_emin(old_min);
    mpfr_set_emax(old_max);
    return d;
}

TEST(FractionToDouble, AgreesWithMpfrOnRandomValues) {
    // Fixed seeds for both generators make the 20000 cases repeat identically on every run.
    std::mt19937_64 rng(7);
    gmp_randclass gmp_rng(gmp_randinit_default);
    gmp_rng.seed(42);
    for (int i = 0; i < 20000; ++i) {
        // Sizes chosen to hit normal, subnormal, overflow and near-tie values.
        const unsigned long num_bits = 1 + rng() % 1200;
        // With up to 1200 bits each, quotients reach about 2^1200 and 2^-1200, well past both the
        // overflow limit and the subnormal limit.
        const unsigned long den_bits = 1 + rng() % 1200;
        mpz_class num = gmp_rng.get_z_bits(num_bits);
        // get_z_bits yields a value in [0, 2^bits), so adding 1 keeps the denominator from being
        // zero.
        mpz_class den = gmp_rng.get_z_bits(den_bits) + 1;
        if (rng() % 4 == 0) num = num * pow2(rng() % 64) + (rng() % 3);  // dyadic, tie-prone
        if (rng() % 2) num = -num;
        mpq_class q(num, den);
        // mpq_class built from a numerator and denominator is not reduced, and GMP's rational
        // functions expect canonical form.
        q.canonicalize();
        SCOPED_TRACE(q.get_str());
        const double want = mpfr_reference(q);
        const RoundedDouble got = fraction_to_double(q.get_mpq_t());
        // ASSERT stops at the first mismatch, so a fault does not produce thousands of failures.
        ASSERT_TRUE(same_bits(got.value, want)) << got.value << " vs " << want;
        ASSERT_EQ(got.overflow, std::isinf(want));
        // Every fourth iteration, the numerator alone is also checked against the integer
        // conversion, using the same reference with denominator 1.
        if (i % 4 == 0) {
            const double want_int = mpfr_reference(mpq_class(num));
            ASSERT_TRUE(same_bits(big_int_to_double(num.get_mpz_t()).value, want_int));
        }
    }
}

}  // namespace
}  // namespace ov
