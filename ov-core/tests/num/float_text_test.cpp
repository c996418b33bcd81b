/*
 * Tests float_repr and json_float_text against a table, and round-trips random doubles through
 * them and through format_number at 17 digits, reading each text back with read_decimal. The table
 * shows that the two forms differ only for small magnitudes. JSON writes 1e-5 and 1.5e-5 as plain
 * decimals and switches to an exponent only from 1e-6 down. There it writes no zero padding, as in
 * 1e-6 against 1e-06.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "num/float_repr.h"
#include "num/format_number.h"
#include "num/json_float_text.h"
#include "num/read_decimal.h"

namespace ov {
namespace {

struct Case {
    double x;
    const char* repr;
    const char* json;
};

TEST(FloatText, ReprAndJsonForms) {
    const double inf = std::numeric_limits<double>::infinity();
    // Integers up to 1e15 print in plain form with a trailing ".0", and from 1e16 they print with
    // an exponent. Non-finite values print as nan, inf and -inf in both forms.
    const Case cases[] = {
        {0.1, "0.1", "0.1"},
        {1e15, "1000000000000000.0", "1000000000000000.0"},
        {1e16, "1e+16", "1e+16"},
        {9999999999999998.0, "9999999999999998.0", "9999999999999998.0"},
        {0.0001, "0.0001", "0.0001"},
        {1e-5, "1e-05", "0.00001"},
        {1.5e-5, "1.5e-05", "0.000015"},
        {1e-6, "1e-06", "1e-6"},
        {1.5e-6, "1.5e-06", "1.5e-6"},
        {1.5e-7, "1.5e-07", "1.5e-7"},
        {-2.5e-10, "-2.5e-10", "-2.5e-10"},
        {123.456, "123.456", "123.456"},
        {2.0, "2.0", "2.0"},
        {-2.5, "-2.5", "-2.5"},
        {123456789000.0, "123456789000.0", "123456789000.0"},
        {1e100, "1e+100", "1e+100"},
        {5e-324, "5e-324", "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308", "1.7976931348623157e+308"},
        {123456789012345680.0, "1.2345678901234568e+17", "1.2345678901234568e+17"},
        {0.0, "0.0", "0.0"},
        {-0.0, "-0.0", "-0.0"},
        {std::numeric_limits<double>::quiet_NaN(), "nan", "nan"},
        {inf, "inf", "inf"},
        {-inf, "-inf", "-inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.repr);
        EXPECT_EQ(float_repr(c.x), c.repr);
        EXPECT_EQ(json_float_text(c.x), c.json);
    }
}

// The shortest forms and the 17-digit printer must read back to the very same double.
TEST(FloatText, RoundTripsRandomDoubles) {
    std::mt19937_64 rng(12345);
    for (int i = 0; i < 200000; ++i) {
        // Raw 64-bit patterns cover the whole double range, subnormals included. Infinities and
        // NaN are skipped because read_decimal accepts no word text.
        const std::uint64_t bits = rng();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        if (!std::isfinite(x)) continue;
        SCOPED_TRACE(float_repr(x));
        const auto back_repr = read_decimal(float_repr(x));
        const auto back_json = read_decimal(json_float_text(x));
        const auto back_g17 = read_decimal(format_number(x, 17));
        ASSERT_TRUE(back_repr && back_json && back_g17);
        // memcmp compares bit patterns, so -0.0 must read back as -0.0 and not merely compare
        // equal to it.
        ASSERT_EQ(std::memcmp(&*back_repr, &x, sizeof x), 0);
        ASSERT_EQ(std::memcmp(&*back_json, &x, sizeof x), 0);
        ASSERT_EQ(std::memcmp(&*back_g17, &x, sizeof x), 0);
    }
}

}  // namespace
}  // namespace ov
