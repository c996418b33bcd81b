// The shortest digits of a double must be those of the shortest std::to_chars text, whichever way
// they are found: compared over decimals of every length (most of which take the quick way for a
// short decimal), their neighbours, and random bit patterns.
#include "num/shortest_digits.h"

#include "harness/random_decimals.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace ov {
namespace {

void expect_digits_of_to_chars(double x) {
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, std::fabs(x),
                                   std::chars_format::scientific).ptr;
    const std::string written(text, end);
    const std::size_t e = written.find('e');
    std::string digits = written.substr(0, e);
    if (digits.size() > 1) digits.erase(1, 1);  // the point
    const int exponent = std::stoi(written.substr(e + 1));
    const ShortestDigits d = shortest_digits(x);
    ASSERT_EQ(std::string(d.text()), digits) << written;
    ASSERT_EQ(d.exponent, exponent) << written;
}

TEST(ShortestDigits, DecimalsOfEveryLengthAndTheirNeighbours) {
    harness::for_decimals_of_every_length(5, 20000, false, expect_digits_of_to_chars);
}

TEST(ShortestDigits, RandomBitPatternsAndRangeEnds) {
    std::mt19937_64 rng(11);
    for (int i = 0; i < 200000; ++i) {
        const double x = std::bit_cast<double>(rng());
        if (std::isfinite(x) && x != 0.0) expect_digits_of_to_chars(x);
    }
    const double ends[] = {1e22,   1e23,  9.99999999999999e36, 1e37,  1e-22, 1e-23,
                           1e-300, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
                           999999999999999.0, 1e15, 123456789012345.0, 0.1, 3.0};
    for (double x : ends) expect_digits_of_to_chars(x);
}

}  // namespace
}  // namespace ov
