// The rounding of a Float output to 12 significant digits must give the very double that
// float(format(x, ".12g")) gives, for every double: compared bit for bit over random bit patterns
// (every exponent, subnormals included) and over the values where rounding is closest to a tie.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "harness/random_decimals.h"
#include "kit/finish_outputs.h"
#include "py/arith.h"
#include "py/builtins.h"
#include "pyfmt/py_format.h"

namespace {

// The rounding as the runtime spells it: format, read back, add 0.0.
double rounded_by_format(double x) {
    const ov::PyValue v = ov::new_float(x);
    const std::string text = ov::py_format(v, ".12g").value();
    const ov::PyValue back = ov::py_float(ov::new_str(text)).value();
    return ov::py_add(back, ov::new_float(0.0)).value().as_float();
}

void expect_same_bits(double x) {
    const ov::PyResult r = enveng::normalise_output_value(ov::new_float(x));
    ASSERT_TRUE(r.ok()) << x;
    const double expected = x == 0.0 || !std::isfinite(x) ? (x == 0.0 ? 0.0 : x)
                                                          : rounded_by_format(x);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(r.value().as_float()),
              std::bit_cast<std::uint64_t>(expected))
        << "x bits " << std::hex << std::bit_cast<std::uint64_t>(x);
}

TEST(NormaliseOutputBits, RandomBitPatternsRoundAsTheFormatDoes) {
    std::mt19937_64 rng(20240611);
    for (int i = 0; i < 200000; ++i) expect_same_bits(std::bit_cast<double>(rng()));
}

TEST(NormaliseOutputBits, NearTiesAndRangeEndsRoundAsTheFormatDoes) {
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<std::int64_t> twelve_digits(100000000000, 999999999999);
    std::uniform_int_distribution<int> exponent(-320, 300);
    for (int i = 0; i < 50000; ++i) {
        // d.ddddddddddd5 x 10^e and its neighbours: the last digit is a tie in decimal.
        const double tie = (static_cast<double>(twelve_digits(rng)) + 0.5) *
                           std::pow(10.0, static_cast<double>(exponent(rng)));
        expect_same_bits(tie);
        expect_same_bits(std::nextafter(tie, 0.0));
        expect_same_bits(std::nextafter(tie, INFINITY));
    }
    // Integers with 13 digits ending in 5 are exact ties.
    for (std::int64_t n = 1000000000005; n < 1000000000005 + 2000; n += 10)
        expect_same_bits(static_cast<double>(n));
    const double ends[] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::denorm_min(), -0.0, 1e-320, 9.999999999995e22};
    for (double x : ends) {
        expect_same_bits(x);
        expect_same_bits(-x);
    }
}

TEST(NormaliseOutputBits, DecimalsOfEveryLengthRoundAsTheFormatDoes) {
    // Values read from decimals of 1 to 17 digits, and their neighbours, over the exponents where
    // the rounded digits read back by one operation and a little beyond: the shortest texts of
    // these have every length, 13 digits ending in 5 included.
    harness::for_decimals_of_every_length(31, 20000, true, expect_same_bits);
}

}  // namespace
