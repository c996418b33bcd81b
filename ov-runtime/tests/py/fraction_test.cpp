/*
 * Tests the exact rational helpers built on GMP's `mpq_class` and `mpz_class`. `fraction_from_f64`
 * turns a double into its exact ratio. `fraction_pow` raises a rational to a small integer power.
 * `poly_eval_exact` evaluates a polynomial given constant term first. The 64-bit bridges move
 * values between `int64`/`uint64` and `mpz`, giving an empty result when a value does not fit.
 * Failures come back as `PyError` values: `Value` for NaN, `Overflow` for infinities,
 * `ZeroDivision` and `Unsupported` for powers.
 */
#include "pyfrac/fraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "py/exact_fraction.h"
#include "pyfrac/bigint.h"

namespace ov {
namespace {

// The double 0.1 is written as its exact binary value, over 2**55, not as 1/10. -0.0 becomes plain
// "0", since a rational has no signed zero.
TEST(Fraction, FromDoubleIsExact) {
    struct Case {
        double x;
        const char* text;
    };
    const Case cases[] = {
        {0.5, "1/2"},
        {-0.0, "0"},
        {3.0, "3"},
        {0.1, "3602879701896397/36028797018963968"},
        {1e20, "100000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fraction_from_f64(c.x).value().get_str(), c.text);
    }
    // 2**1074 is beyond 64 bits, so it is built with GMP's power function. 5e-324 is exactly
    // 1/2**1074.
    mpz_class two_to_1074;
    mpz_ui_pow_ui(two_to_1074.get_mpz_t(), 2, 1074);
    EXPECT_EQ(fraction_from_f64(5e-324).value(), mpq_class(1, two_to_1074));  // smallest subnormal
    // NaN gives a `Value` error, while an infinity of either sign gives `Overflow`.
    EXPECT_EQ(fraction_from_f64(NAN).error(),
              PyError::Value("cannot convert NaN to integer ratio"));
    EXPECT_EQ(fraction_from_f64(-INFINITY).error(), PyError::Overflow());
}

TEST(Fraction, ExactPowersAndPolynomials) {
    // A negative exponent flips the base: (-2/3)**-3 = (-3/2)**3 = -27/8.
    EXPECT_EQ(fraction_pow(mpq_class(-2, 3), -3).value(), mpq_class(-27, 8));
    EXPECT_EQ(fraction_pow(mpq_class(7, 5), 0).value(), 1);
    EXPECT_EQ(fraction_pow(mpq_class(0), -1).error(), PyError::ZeroDivision());
    // An exponent of 100000 is still accepted; a magnitude of 100001 is refused even when
    // negative.
    EXPECT_TRUE(fraction_pow(mpq_class(1, 2), 100000).ok());
    EXPECT_EQ(fraction_pow(mpq_class(1, 2), -100001).error(),
              PyError::Unsupported("an exact power beyond 100000"));

    // 1 - 2x + x^3/3 at x = 3/2, constant term first.
    const std::vector<mpq_class> coefficients = {1, -2, 0, mpq_class(1, 3)};
    // Worked value: 1 - 2·(3/2) + (27/8)/3 = 1 - 3 + 9/8 = -7/8.
    EXPECT_EQ(poly_eval_exact(coefficients, mpq_class(3, 2)), mpq_class(-7, 8));
    // No coefficients evaluate to zero.
    EXPECT_EQ(poly_eval_exact({}, mpq_class(5)), 0);
}

TEST(Fraction, SixtyFourBitBridges) {
    const std::int64_t lo = std::numeric_limits<std::int64_t>::min();
    const std::int64_t hi = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(mpz_from_i64(lo).get_str(), "-9223372036854775808");
    EXPECT_EQ(mpz_from_u64(~0ull).get_str(), "18446744073709551615");
    EXPECT_EQ(*mpz_to_i64(mpz_from_i64(lo)), lo);
    EXPECT_EQ(*mpz_to_i64(mpz_from_i64(hi)), hi);
    // One past either end of the `int64` range yields an empty result instead of wrapping.
    EXPECT_FALSE(mpz_to_i64(mpz_from_i64(hi) + 1));
    EXPECT_FALSE(mpz_to_i64(mpz_from_i64(lo) - 1));
    // -(2**64-1) fits in neither signed nor unsigned 64 bits.
    EXPECT_FALSE(mpz_to_i64(mpz_class("-18446744073709551615")));
    EXPECT_EQ(*mpz_to_u64(mpz_from_u64(~0ull)), ~0ull);
    // Any negative value is refused by the unsigned bridge.
    EXPECT_FALSE(mpz_to_u64(mpz_class(-1)));
    EXPECT_EQ(bit_length(mpz_class(0)), 0u);
    // The bit length counts the magnitude: -8 is 1000 in binary, so 4 bits; zero has 0.
    EXPECT_EQ(bit_length(mpz_class(-8)), 4u);
}

}  // namespace
}  // namespace ov
