/*
 * Checks converted_si_value against exact expected digits and against the inputs it must refuse,
 * and checks how shortest_number_text writes numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "catalogen/example_values.h"
#include "catalogen/si_conversion.h"

namespace catalogen {
namespace {

TEST(ConvertedSiValue, MultipliesByTheFactorsNumeratorAndDividesByItsDenominator) {
    struct Case {
        const char* name;
        double number, factor, offset;
        const char* expected;
    };
    // Expected values are text compared through shortest_number_text, so a result one rounding
    // step off fails its case. "per day" is the case where a plain multiply would differ.
    const Case cases[] = {
        {"per day, where multiplying would be one step off", 5, 1.0 / 86400, 0,
         "5.787037037037037e-05"},
        {"a decimal per day", 0.06, 1.0 / 86400, 0, "6.944444444444444e-07"},
        {"per hour", 100, 1.0 / 3600, 0, "0.027777777777777776"},
        {"milligrams per litre", 8.26, 0.001, 0, "0.00826"},
        {"micrograms", 4, 1e-9, 0, "4e-09"},
        {"tonnes per year", 50000, 1000 / (365.25 * 86400), 0, "1.5844043907014476"},
        {"per year", 0.05, 1 / (365.25 * 86400), 0, "1.5844043907014477e-09"},
        {"degrees Celsius", 25, 1, 273.15, "298.15"},
        {"kilopascals", 101.325, 1000, 0, "101325"},
        {"years", 20, 365.25 * 86400, 0, "631152000"},
        {"micrograms per litre, a factor built one step off", 200, 1e-9 / 0.001, 0, "0.0002"},
        {"feet", 10, 0.3048, 0, "3.048"},
        {"a negative number", -2.5, 0.001, 0, "-0.0025"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<double> si = converted_si_value(c.number, c.factor, c.offset);
        ASSERT_TRUE(si.has_value());
        EXPECT_EQ(shortest_number_text(*si), c.expected);
    }
}

TEST(ConvertedSiValue, RefusesWhatHasNoValue) {
    // Zero and NaN factors are refused before any arithmetic. An infinite number, or 1e308 × 1e10
    // overflowing, gives a result that is not finite.
    EXPECT_FALSE(converted_si_value(1, 0, 0).has_value());
    EXPECT_FALSE(converted_si_value(1, NAN, 0).has_value());
    EXPECT_FALSE(converted_si_value(INFINITY, 1, 0).has_value());
    EXPECT_FALSE(converted_si_value(1e308, 1e10, 0).has_value());
}

TEST(ShortestNumberText, DropsOnlyATrailingPointZero) {
    // Whole values are written without a point, while 1e16 and 4e-9 stay in exponent form with a
    // sign and at least two exponent digits.
    EXPECT_EQ(shortest_number_text(864000.0), "864000");
    EXPECT_EQ(shortest_number_text(0.5), "0.5");
    EXPECT_EQ(shortest_number_text(1e16), "1e+16");
    EXPECT_EQ(shortest_number_text(4e-9), "4e-09");
    EXPECT_EQ(shortest_number_text(1.0), "1");
}

}  // namespace
}  // namespace catalogen
