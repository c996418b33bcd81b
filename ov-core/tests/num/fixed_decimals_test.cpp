/*
 * Tests fixed_decimals, which prints the exact binary value of a double with a fixed count of
 * digits after the point. It rounds ties to even, keeps the sign of negative zero and of results
 * that round to zero, never uses an exponent, and writes non-finite values as words.
 */
#include "num/fixed_decimals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace ov {
namespace {

TEST(FixedDecimals, ExactValueRoundedTiesToEven) {
    struct Case {
        double x;
        unsigned decimals;
        const char* text;
    };
    // 0.125 and 0.375 are exact in binary, so they are true ties. 99.96 with one decimal carries
    // into a new integer digit.
    const Case cases[] = {
        {0.456, 2, "0.46"},
        {0.125, 2, "0.12"},  // exactly halfway: to the even digit
        {0.375, 2, "0.38"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {2.675, 2, "2.67"},  // the double lies below 2.675
        {99.96, 1, "100.0"},
        {-0.01, 1, "-0.0"},  // the sign stays
        {-0.0, 0, "-0"},
        {5e-324, 2, "0.00"},
        {1e21, 0, "1000000000000000000000"},  // never an exponent
        {1.5, 5, "1.50000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fixed_decimals(c.x, c.decimals), c.text);
    }
}

TEST(FixedDecimals, LargestNumbersAndNonFinite) {
    const std::string largest = fixed_decimals(std::numeric_limits<double>::max(), 2);
    // DBL_MAX, about 1.8e308, has 309 integer digits; adding the point and two decimals gives 312
    // characters.
    EXPECT_EQ(largest.size(), 309u + 3u);
    EXPECT_TRUE(largest.starts_with("17976931348623157")) << largest;
    EXPECT_TRUE(largest.ends_with(".00")) << largest;
    // With zero decimals no point is written: a minus sign plus 309 digits gives 310.
    EXPECT_EQ(fixed_decimals(-std::numeric_limits<double>::max(), 0).size(), 310u);
    EXPECT_EQ(fixed_decimals(std::numeric_limits<double>::infinity(), 2), "inf");
    EXPECT_EQ(fixed_decimals(-std::numeric_limits<double>::infinity(), 0), "-inf");
    EXPECT_EQ(fixed_decimals(std::numeric_limits<double>::quiet_NaN(), 1), "nan");
}

}  // namespace
}  // namespace ov
