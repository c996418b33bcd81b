/*
 * Checks the rational exponent type with a table of parse cases, direct arithmetic calls and the
 * scaling of a dimension. Each parse row pairs a text with the reduced fraction it must give, or
 * with nullopt when the text must be refused. One loop therefore covers the accepted forms (signs,
 * fractions, decimals, spaces) and the refused ones. The arithmetic checks show that results come
 * back reduced, and that a reduced result which overflows gives nullopt.
 */
#include "units/exponent.h"

#include <gtest/gtest.h>

#include "units/dim.h"

namespace ov {
namespace {

// One parse expectation: the input text, and either the reduced Exponent it must yield or nullopt
// when the parser must refuse it.
struct Case {
    const char* text;
    std::optional<Exponent> expected;
};

TEST(ParseExponent, ReadsIntegersFractionsAndDecimalsInLowestTerms) {
    const Case cases[] = {
        {"2", Exponent{2, 1}},
        {"-1/2", Exponent{-1, 2}},
        {"3/6", Exponent{1, 2}},
        {"2/-4", Exponent{-1, 2}},
        {"1.5", Exponent{3, 2}},
        {"-0.5", Exponent{-1, 2}},
        {" 1 / 2 ", Exponent{1, 2}},
        {"1 / 2", Exponent{1, 2}},
        {"1.", Exponent{1, 1}},
        {".5", Exponent{1, 2}},
        {"+4", Exponent{4, 1}},
        {"0/7", Exponent{0, 1}},
        {"-0", Exponent{0, 1}},
        {"0.12345678901234567", Exponent{12345678901234567, 100000000000000000}},
        {"0.000000000000000001", Exponent{1, 1000000000000000000}},
        {"-9223372036854775808", Exponent{INT64_MIN, 1}},
        {"", std::nullopt},
        {"1/0", std::nullopt},
        {"2e3", std::nullopt},
        {"1/2/3", std::nullopt},
        {"0x10", std::nullopt},
        {"12345678901234567890", std::nullopt},
        {".", std::nullopt},
        {"1.-5", std::nullopt},
        {"0.1234567890123456789", std::nullopt},  // 19 fraction digits: 10^19 leaves 64 bits
        {"+-1", std::nullopt},
        {"1/-9223372036854775808", std::nullopt},  // the reduced 1/2^63 has no 64-bit denominator
    };
    for (const Case& c : cases) {
        // Tags any failure with the input text, so the failing row of the table can be found.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_exponent(c.text), c.expected);
    }
}

TEST(ExponentArithmetic, ReducesAfterEveryStepAndRefusesOverflow) {
    EXPECT_EQ(exponent_add({1, 2}, {1, 3}), (Exponent{5, 6}));
    EXPECT_EQ(exponent_sub({1, 2}, {1, 2}), (Exponent{0, 1}));
    EXPECT_EQ(exponent_mul({3, 4}, 2, 3), (Exponent{1, 2}));
    EXPECT_EQ(exponent_add({INT64_MAX, 1}, {1, 1}), std::nullopt);
    EXPECT_EQ(exponent_sub({INT64_MIN, 1}, {1, 1}), std::nullopt);
    // Negating INT64_MIN has no 64-bit result, so multiplying by -1/1 must give nullopt.
    EXPECT_EQ(exponent_mul({INT64_MIN, 1}, -1, 1), std::nullopt);
    // Intermediate products beyond 64 bits are fine when the reduced result fits.
    EXPECT_EQ(exponent_add({1, INT64_MAX}, {-1, INT64_MAX}), (Exponent{0, 1}));
    // For INT64_MAX/3 times 3/INT64_MAX, the unreduced numerator and denominator each pass 64
    // bits, yet the result reduces to 1/1.
    EXPECT_EQ(exponent_mul({INT64_MAX, 3}, 3, INT64_MAX), (Exponent{1, 1}));
}

TEST(DimPow, ScalesEveryExponent) {
    // The slots run mass, then length, then time, so this is mass^1 length^-3.
    Dim d = whole_dim({1, -3, 0, 0, 0, 0, 0, 0});
    auto half = dim_pow(d, 1, 2);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->exp[kMass], (Exponent{1, 2}));
    EXPECT_EQ(half->exp[kLength], (Exponent{-3, 2}));
    EXPECT_EQ(half->exp[kTime], (Exponent{0, 1}));
    // Doubling a mass exponent of INT64_MAX overflows, so dim_pow gives an empty result that tests
    // false.
    EXPECT_FALSE(dim_pow(whole_dim({INT64_MAX, 0, 0, 0, 0, 0, 0, 0}), 2, 1));
}

}  // namespace
}  // namespace ov
