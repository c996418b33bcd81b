/*
 * Tests two decimal readers. parse_float_text accepts Unicode white space around the number,
 * underscores between digits and, in any case, the words inf, infinity and nan. read_decimal
 * accepts only the plain signed decimal grammar. Each case gives a text and a Want, and check
 * compares the returned optional with it. A random test compares read_decimal bit for bit with
 * std::from_chars over generated decimals.
 */
#include "num/parse_float_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "harness/non_finite.h"
#include "num/read_decimal.h"

namespace ov {
namespace {

using harness::kInf;

// Expected outcome: a value (compared with its sign), NaN, or nothing.
struct Want {
    // kind selects how check judges the result; value is read only when kind is Value.
    enum { Value, NaN, None } kind;
    double value = 0;
};
Want value(double v) {
    return {Want::Value, v};
}
// These constants need no value, so only the kind is given.
const Want kNaN{Want::NaN};
const Want kNone{Want::None};

struct Case {
    std::string text;
    Want want;
};

// For None, *got is streamed only when the expectation fails, which happens only when got holds a
// value.
void check(const std::optional<double>& got, const Want& want) {
    switch (want.kind) {
        case Want::None:
            EXPECT_FALSE(got.has_value()) << *got;
            break;
        case Want::NaN:
            // An ASSERT in a void helper returns from check only, so the test's loop goes on to
            // the next case.
            ASSERT_TRUE(got.has_value());
            EXPECT_TRUE(std::isnan(*got));
            // A NaN must come back with its sign bit clear, even for "-nan".
            EXPECT_FALSE(std::signbit(*got));
            break;
        case Want::Value:
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(*got, want.value);
            // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign bits are compared separately.
            EXPECT_EQ(std::signbit(*got), std::signbit(want.value));
            break;
    }
}

TEST(ParseFloatText, PythonFloatRules) {
    // Half of 5e-324 lies between 2.4703282292062327e-324 and ...328e-324, so the first text
    // rounds to zero and the second up to the smallest subnormal. 1.7976931348623159e308 reaches
    // the tie with 2^1024 and overflows. Exponents with 20 digits must saturate to infinity or
    // zero, and a zero significand stays zero for any exponent. "0.", 400 zeros and "1", then
    // e500, is 1e-401 times 1e500, which gives 1e99.
    const Case cases[] = {
        {"1.5", value(1.5)},
        {" \t1.5\n ", value(1.5)},
        {"\u00a0 2\u2003", value(2)},  // Unicode White_Space, not only ASCII
        {"+3", value(3)},
        {"-3", value(-3)},
        {"-0", value(-0.0)},
        {"--3", kNone},
        {"+-3", kNone},
        {"- 3", kNone},
        {"5.", value(5)},
        {".5", value(0.5)},
        {"-.5e1", value(-5)},
        {".", kNone},
        {"", kNone},
        {"   ", kNone},
        {"00012", value(12)},
        {"1E5", value(1e5)},
        {"1.5e-3", value(1.5e-3)},
        {"1e", kNone},
        {"1e+", kNone},
        {"e5", kNone},
        {"1e5.5", kNone},
        // Underscores only between two digits.
        {"1_000", value(1000)},
        {"1_000.000_1", value(1000.0001)},
        {"1e1_0", value(1e10)},
        {"_1", kNone},
        {"1_", kNone},
        {"1__0", kNone},
        {"1._5", kNone},
        {"1_.5", kNone},
        {"1e_5", kNone},
        {"1_e5", kNone},
        {"+_1", kNone},
        // Words, in any case; a NaN drops its sign.
        {"inf", value(kInf)},
        {"INF", value(kInf)},
        {"Infinity", value(kInf)},
        {"-iNfInItY", value(-kInf)},
        {"+inf", value(kInf)},
        {" -inf ", value(-kInf)},
        {"nan", kNaN},
        {"NaN", kNaN},
        {"-nan", kNaN},
        {"infinit", kNone},
        {"infinityy", kNone},
        {"nan(0)", kNone},
        {"in f", kNone},
        // Range: overflow to infinity, underflow to zero, subnormals exact.
        {"1e400", value(kInf)},
        {"-1e400", value(-kInf)},
        {"1e-400", value(0.0)},
        {"-1e-400", value(-0.0)},
        {"1e99999999999999999999", value(kInf)},
        {"1e-99999999999999999999", value(0.0)},
        {"0e99999999999999999999", value(0.0)},
        {"0.000e400", value(0.0)},
        {"4.9e-324", value(5e-324)},
        {"2.4703282292062328e-324", value(5e-324)},
        {"2.4703282292062327e-324", value(0.0)},
        {"1.7976931348623157e308", value(1.7976931348623157e308)},
        {"1.7976931348623159e308", value(kInf)},
        {"0." + std::string(400, '0') + "1", value(0.0)},
        {"0." + std::string(400, '0') + "1e500", value(1e99)},
        {std::string(400, '9'), value(kInf)},
        {"1" + std::string(300, '0'), value(1e300)},
        // Junk.
        {"0x10", kNone},
        {"1,000", kNone},
        {"1 000", kNone},
        {"\u22125", kNone},  // minus sign U+2212
        {"\u0661", kNone},   // Arabic-Indic digit one
        {"5 m", kNone},
        {"1.2.3", kNone},
        {"1e5e5", kNone},
        {"\xff", kNone},  // not UTF-8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text '" + c.text + "'");
        check(parse_float_text(c.text), c.want);
    }
}

// Unlike parse_float_text, read_decimal rejects surrounding space, underscores, words and hex. It
// still accepts a leading '+', a bare trailing or leading point, and an exponent with '+'.
TEST(ReadDecimal, PlainGrammarOnly) {
    const Case cases[] = {
        {"2.50", value(2.5)},
        {"+1e400", value(kInf)},
        {"-1e-400", value(-0.0)},
        {"5.", value(5)},
        {"-.5", value(-0.5)},
        {"1e", kNone},
        {"", kNone},
        {"+", kNone},
        {" 1", kNone},
        {"1 ", kNone},
        {"1_0", kNone},
        {"inf", kNone},
        {"nan", kNone},
        {"0x1p3", kNone},
        {"1e+05", value(1e5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("text '" + c.text + "'");
        check(read_decimal(c.text), c.want);
    }
}

TEST(ReadDecimal, ReadsAsFromCharsOverRandomDecimals) {
    // Texts of every shape the grammar takes, short ones (read by one exact operation) and long
    // ones (read by from_chars), compared bit for bit with from_chars.
    std::mt19937_64 rng(3);
    // The bounds of the distribution are inclusive.
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        if (pick(0, 3) == 0) text += pick(0, 1) ? '-' : '+';
        // from_chars does not take a leading '+', so the sign is kept out of the text given to it
        // and applied afterwards at the negation below.
        const std::size_t number_start = text.size();
        const int before = pick(0, 12);
        // If no digit comes before the point, at least one comes after, so every text has a digit.
        const int after = pick(before == 0 ? 1 : 0, 12);
        for (int k = 0; k < before; ++k) text += static_cast<char>('0' + pick(0, 9));
        // A point always precedes fraction digits; after integer digits alone it appears half the
        // time, giving forms such as "5.".
        if (after > 0 || pick(0, 1)) text += '.';
        for (int k = 0; k < after; ++k) text += static_cast<char>('0' + pick(0, 9));
        if (pick(0, 1)) text += (pick(0, 1) ? "e" : "E") + std::to_string(pick(-45, 45));
        SCOPED_TRACE("text '" + text + "'");
        double expected = 0;
        const auto res = std::from_chars(text.data() + number_start, text.data() + text.size(),
                                         expected);
        ASSERT_EQ(res.ec, std::errc());
        // Rounding to nearest is symmetric, so negating the magnitude gives the same double as
        // reading the negative text, -0.0 included.
        if (text[0] == '-') expected = -expected;
        const std::optional<double> got = read_decimal(text);
        ASSERT_TRUE(got.has_value());
        // Comparing the bits requires a matching zero sign as well as an equal value.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*got), std::bit_cast<std::uint64_t>(expected));
    }
}

}  // namespace
}  // namespace ov
