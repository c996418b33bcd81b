/*
 * Tests int_to_text at the int64 extremes and text_to_int64, which accepts only an optional minus
 * sign followed by digits that fit. It also tests log10_split on special values and on powers of
 * ten, and log10_split_parts, which returns the result as a value plus a small correction term.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "num/int_to_text.h"
#include "num/log10_split.h"

namespace ov {
namespace {

TEST(IntToText, Extremes) {
    EXPECT_EQ(int_to_text(0), "0");
    EXPECT_EQ(int_to_text(-1), "-1");
    // The magnitude of INT64_MIN, 9223372036854775808, is one more than INT64_MAX.
    EXPECT_EQ(int_to_text(INT64_MAX), "9223372036854775807");
    EXPECT_EQ(int_to_text(INT64_MIN), "-9223372036854775808");
}

TEST(TextToInt64, ExactOrNothing) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> want;
    };
    // "-0" reads as 0. One past INT64_MAX gives nothing rather than a wrapped value. A plus sign,
    // a point, an exponent and a leading space are each refused.
    const Case cases[] = {
        {"5", 5},
        {"-0", 0},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"9223372036854775808", std::nullopt},
        {"+5", std::nullopt},
        {"5.0", std::nullopt},
        {"1e3", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {" 5", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text_to_int64(c.text), c.want);
    }
}

TEST(Log10Split, SpecialValues) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(log10_split(1000.0), 3.0);
    EXPECT_EQ(log10_split(1.0), 0.0);
    // Zero of either sign gives -inf, like log10. Negative inputs, -inf and NaN of either sign
    // give NaN, and +inf gives +inf.
    EXPECT_EQ(log10_split(0.0), -inf);
    EXPECT_EQ(log10_split(-0.0), -inf);
    EXPECT_TRUE(std::isnan(log10_split(-1.0)));
    EXPECT_TRUE(std::isnan(log10_split(-inf)));
    EXPECT_TRUE(std::isnan(log10_split(-nan)));
    EXPECT_TRUE(std::isnan(log10_split(nan)));
    EXPECT_EQ(log10_split(inf), inf);
    EXPECT_NEAR(log10_split(0.3), -0.5228787452803376, 1e-16);
    EXPECT_NEAR(log10_split(5e-324), -323.3062153431158, 1e-12);  // subnormal path
    EXPECT_NEAR(log10_split(2.2250738585072014e-308), -307.6526555685888, 1e-12);
}

TEST(Log10Split, PowersOfTenAreClose) {
    for (int k = -307; k <= 308; ++k) {
        SCOPED_TRACE(k);
        const double x = std::pow(10.0, k);
        // The allowed error grows with |k|, since the results grow and std::pow may itself be off
        // by an ulp.
        EXPECT_NEAR(log10_split(x), k, 1e-13 * (1 + std::abs(k)));
    }
    // The two constants add up to log10 2. For 4, both parts are doubled: low is twice the
    // correction, and value is twice the high part plus low.
    const Log10Parts parts = log10_split_parts(4.0);
    EXPECT_EQ(parts.low, 2 * 3.694239077158931e-13);
    EXPECT_EQ(parts.value, 2 * 0.30102999566361177 + parts.low);
}

}  // namespace
}  // namespace ov
