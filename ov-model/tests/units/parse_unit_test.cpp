/*
 * Tests parse_unit, which turns unit text into a dimension, a factor to base units and an offset,
 * and tests the base_unit symbol table it relies on. A table of good inputs covers prefixes,
 * powers written with ^, ** or superscripts, fractional exponents, parentheses, the several
 * multiplication dots, whitespace, and the offset temperature units. The tables of bad inputs pin
 * the exact message for each kind of refusal. Separate tests fix the 60-character limit, which is
 * counted after normalisation, and the point where 64-bit exponent overflow makes a text
 * unreadable.
 */
#include "units/parse_unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "units/base_units.h"

namespace ov {
namespace {

// Fills the eight slots in order. The cases show mass, length and time first, then current (ohm
// has -2 there), temperature, amount (mmol), luminous intensity (cd) and angle.
Dim dim(std::array<std::int64_t, kDimSlots> e) {
    return whole_dim(e);
}

// A dimension that is only length raised to a fractional power, which whole_dim cannot express.
Dim with_length(Exponent e) {
    Dim d;
    d.exp[kLength] = e;
    return d;
}

// An input that must parse, with its expected dimension, factor and offset. Factor and offset are
// compared with exact double equality, so they must match the parser's value bit for bit.
struct Good {
    const char* text;
    Dim dim;
    double factor;
    double offset;
};

TEST(ParseUnit, ReadsUnitsToDimensionFactorAndOffset) {
    const Dim length = dim({0, 1, 0, 0, 0, 0, 0, 0});
    const Dim time = dim({0, 0, 1, 0, 0, 0, 0, 0});
    const Dim energy = dim({1, 2, -2, 0, 0, 0, 0, 0});
    const Dim ohm = dim({1, 2, -3, -2, 0, 0, 0, 0});
    const Dim angle = dim({0, 0, 0, 0, 0, 0, 0, 1});
    const Dim temperature = dim({0, 0, 0, 0, 1, 0, 0, 0});
    // The empty dimension, for unitless results such as 1^2 and %.
    const Dim none{};
    const Good cases[] = {
        {"m", length, 1, 0},
        {"km", length, 1000, 0},
        {"kg", dim({1, 0, 0, 0, 0, 0, 0, 0}), 1, 0},
        {"mg/L", dim({1, -3, 0, 0, 0, 0, 0, 0}), 0.001, 0},
        {"J", energy, 1, 0},
        {"kg*m^2/s^2", energy, 1, 0},
        {"kg\u00B7m\u00B2/s\u00B2", energy, 1, 0},
        {"kg\u22C5m\u00B2/s\u00B2", energy, 1, 0},
        {"m**3", dim({0, 3, 0, 0, 0, 0, 0, 0}), 1, 0},
        {"m^3", dim({0, 3, 0, 0, 0, 0, 0, 0}), 1, 0},
        {"m\u00B3", dim({0, 3, 0, 0, 0, 0, 0, 0}), 1, 0},
        {"m^(1/2)", with_length({1, 2}), 1, 0},
        {"m^( -1 / 2 )", with_length({-1, 2}), 1, 0},
        {"m^-0.5", with_length({-1, 2}), 1, 0},
        {"m^1.25", with_length({5, 4}), 1, 0},
        {"(m/s)^2", dim({0, 2, -2, 0, 0, 0, 0, 0}), 1, 0},
        {"(km/h)^2", dim({0, 2, -2, 0, 0, 0, 0, 0}), std::pow(1000.0 / 3600.0, 2.0), 0},
        {"km^2", dim({0, 2, 0, 0, 0, 0, 0, 0}), 1e6, 0},
        {"((m))", length, 1, 0},
        {"1/s", dim({0, 0, -1, 0, 0, 0, 0, 0}), 1, 0},
        {"s^-1", dim({0, 0, -1, 0, 0, 0, 0, 0}), 1, 0},
        {"1^2", none, 1, 0},
        {"m/s*s", length, 1, 0},
        {"\u00B0C", temperature, 1, 273.15},
        {"degC", temperature, 1, 273.15},
        {"(\u00B0C)", temperature, 1, 273.15},
        {"\u00B0", angle, 0.017453292519943295, 0},
        {"deg", angle, 0.017453292519943295, 0},
        {"rev", angle, 6.283185307179586, 0},
        {"\u00B0/s", dim({0, 0, -1, 0, 0, 0, 0, 1}), 0.017453292519943295, 0},
        {"rpm", dim({0, 0, -1, 0, 0, 0, 0, 1}), 0.10471975511965977, 0},
        {"rad", angle, 1, 0},
        {"%", none, 0.01, 0},
        {"\u03A9", ohm, 1, 0},
        {"k\u03A9", ohm, 1e3, 0},
        {"M\u03A9", ohm, 1e6, 0},
        {"m\u03A9", ohm, 1e-3, 0},
        {"ohm", ohm, 1, 0},
        {"kohm", ohm, 1e3, 0},
        {"\u00B5m", length, 1e-6, 0},
        {"\u03BCm", length, 1e-6, 0},
        {"um", length, 1e-6, 0},
        {"min", time, 60, 0},
        {"ms", time, 0.001, 0},
        {"mi", length, 1609.344, 0},
        {"mmol", dim({0, 0, 0, 0, 0, 1, 0, 0}), 0.001, 0},
        {"Nm", energy, 1, 0},
        {"nm", length, 1e-9, 0},
        {"fm", length, 1e-15, 0},
        {"cd", dim({0, 0, 0, 0, 0, 0, 1, 0}), 1, 0},
        {"mmHg", dim({1, -1, -2, 0, 0, 0, 0, 0}), 133.322387415, 0},
        {"kPa", dim({1, -1, -2, 0, 0, 0, 0, 0}), 1000, 0},
        {"GWh", energy, 3600e9, 0},
        {"m ^2", dim({0, 2, 0, 0, 0, 0, 0, 0}), 1, 0},
        {"m^\u22121", dim({0, -1, 0, 0, 0, 0, 0, 0}), 1, 0},
        {" m / s ", dim({0, 1, -1, 0, 0, 0, 0, 0}), 1, 0},
        {"m\t/\ts", dim({0, 1, -1, 0, 0, 0, 0, 0}), 1, 0},
        {"m\u00A0/\u00A0s", dim({0, 1, -1, 0, 0, 0, 0, 0}), 1, 0},
        {"m\u00B7\u00B72", dim({0, 2, 0, 0, 0, 0, 0, 0}), 1, 0},
        {"kg/(m^2*s)", dim({1, -2, -1, 0, 0, 0, 0, 0}), 1, 0},
    };
    for (const Good& c : cases) {
        SCOPED_TRACE(c.text);
        Checked<Unit> r = parse_unit(c.text);
        // ASSERT ends this row before a failed result is dereferenced, and it prints the parser's
        // message.
        ASSERT_TRUE(r) << r.message();
        EXPECT_EQ(r->dim, c.dim);
        EXPECT_EQ(r->factor, c.factor);
        EXPECT_EQ(r->offset, c.offset);
    }
}

TEST(ParseUnit, ConvertsCommonValuesExactly) {
    // These are exact double comparisons, so the factors of these compound units must give
    // ordinary decimal results with no rounding residue, for example 9 km/h to exactly 2.5 m/s.
    EXPECT_EQ(3 * parse_unit("mg/L")->factor, 0.003);
    EXPECT_EQ(9 * parse_unit("km/h")->factor, 2.5);
    EXPECT_EQ(36 * parse_unit("t/h")->factor, 10.0);
}

struct Bad {
    std::string text;
    std::string message;
};

TEST(ParseUnit, RefusesWithTheMessageOfTheFirstFault) {
    // Adding *m to this string makes 61 characters, one past the limit that the later test pins at
    // 60.
    std::string m60(59, '*');
    for (std::size_t i = 0; i < m60.size(); i += 2) m60[i] = 'm';  // "m*m*...*m", 59 characters
    // Covers unknown symbols, including prefixes on symbols that take none and wrong letter case,
    // and offset units that are powered or combined. The expected messages show which fault is
    // reported when several are present.
    const Bad cases[] = {
        {"mkg", "unknown unit: mkg"},
        {"hPa", "unknown unit: hPa"},
        {"\u03A9m", "unknown unit: \u03A9m"},
        {"\u00B5", "unknown unit: \u00B5"},
        {"KG", "unknown unit: KG"},
        {"\u00B0F", "unknown unit: \u00B0F"},
        {"degF", "unknown unit: degF"},
        {"dL", "unknown unit: dL"},
        {"kCal", "unknown unit: kCal"},
        {"matm", "unknown unit: matm"},
        {"kt", "unknown unit: kt"},
        {"ppm", "unknown unit: ppm"},
        {"d", "unknown unit: d"},
        {"m/ppm", "unknown unit: ppm"},
        {"\u00B0C^2", "an offset unit cannot be raised to a power"},
        {"(\u00B0C)^2", "an offset unit cannot be raised to a power"},
        {"\u00B0C/s", "an offset unit cannot be combined with another unit"},
        {"m*\u00B0C", "an offset unit cannot be combined with another unit"},
        {"\u00B0C/xyz", "unknown unit: xyz"},  // the right term's own error comes first
        {"(m", "unbalanced parenthesis"},
        {"(m*(s)", "unbalanced parenthesis"},
        {"", "empty or oversized unit"},
        {"   ", "empty or oversized unit"},
        {m60 + "*m", "empty or oversized unit"},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.text);
        Checked<Unit> r = parse_unit(c.text);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.message(), c.message);
    }
}

TEST(ParseUnit, CountsTheLimitInCharactersAfterNormalisation) {
    std::string sixty;
    // The first pass adds mm and each later pass adds *m, giving 2 + 29*2 = 60 characters, exactly
    // at the limit.
    for (int i = 0; i < 30; ++i) sixty += i ? "*m" : "mm";  // 60 characters
    ASSERT_EQ(sixty.size(), 60u);
    EXPECT_TRUE(parse_unit(sixty).ok()) << parse_unit(sixty).message();
    // One more character, 61 in all, is refused.
    EXPECT_EQ(parse_unit(sixty + "m").message(), "empty or oversized unit");
    std::string squares = "m";
    // Each superscript counts as two characters once normalised, so the limit is applied to the
    // expanded text and not to the raw input.
    for (int i = 0; i < 30; ++i) squares += "\u00B2";  // 31 characters, 61 once normalised
    EXPECT_EQ(parse_unit(squares).message(), "empty or oversized unit");
}

TEST(ParseUnit, NamesTheCallersOwnTextWhenTheGrammarRefuses) {
    // Grammar failures report the whole input rather than one symbol. These include juxtaposed
    // symbols, digits glued to symbols, malformed exponents, stray operators and unbalanced
    // closing parentheses.
    const char* cases[] = {
        "N m",
        "m2",
        "m s",
        "1m",
        "10",
        "1.5",
        "m_s",
        "m.s",
        "kg-m",
        "m\u00B9",
        "m\u207B\u00B9",
        "m\u00B2\u00B2",
        "m^ 2",
        "m^+2",
        "m^(+2)",
        "m^.5",
        "m^2.",
        "m^(1.5)",
        "m^(1/0)",
        "m//s",
        "m*",
        "/s",
        "()",
        "m)",
        "(m))",
        "1(m)",
        "\u00B0 C",
        "m^2^3",
        " m s ",
        "m|s",
        "1_",
        "m^(1/-2)",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        Checked<Unit> r = parse_unit(text);
        EXPECT_FALSE(r);
        // The message quotes the input exactly, including its spaces and non-ASCII characters.
        EXPECT_EQ(r.message(), std::string("not a unit: ") + text);
    }
}

TEST(ParseUnit, ExponentOverflowMakesTheTextUnreadable) {
    // Each case overflows 64-bit exponent arithmetic. In turn they give INT64_MAX + 1, -INT64_MAX
    // - 2, the negation of INT64_MIN, a literal one past INT64_MAX, and 2^62 * 4 = 2^64.
    const char* cases[] = {
        "m^9223372036854775807*m", "m^-9223372036854775807/m^2", "(m^-9223372036854775808)^-1",
        "m^9223372036854775808",   "(m^4611686018427387904)^4",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(parse_unit(text).message(), std::string("not a unit: ") + text);
    }
    // Large exponents that stay inside the range still read.
    Checked<Unit> r = parse_unit("m^9223372036854775807");
    ASSERT_TRUE(r);
    // The exponent INT64_MAX itself fits, and it is kept as a whole number.
    EXPECT_EQ(r->dim.exp[kLength], (Exponent{9223372036854775807, 1}));
}

// base_unit matches whole symbols case-sensitively and does not split off prefixes. kg itself
// takes no prefix, which agrees with the refusal of mkg above.
TEST(BaseUnit, LooksUpWholeSymbolsExactly) {
    EXPECT_TRUE(base_unit("mmHg"));
    EXPECT_FALSE(base_unit("mmhg"));
    EXPECT_FALSE(base_unit("d"));
    EXPECT_FALSE(base_unit("psi"));
    EXPECT_TRUE(base_unit("kg"));
    EXPECT_FALSE(base_unit("kg")->prefixable);
    // 31557600 seconds is 365.25 days of 86400 seconds each.
    EXPECT_EQ(base_unit("yr")->factor, 31557600.0);
}

}  // namespace
}  // namespace ov
