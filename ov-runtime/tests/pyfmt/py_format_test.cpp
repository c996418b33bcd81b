/*
 * Checks py_format, the runtime's format-spec language, against tables of value, specification and
 * expected text. It also tests the parts separately: parse_format_spec's fields, the group_digits
 * and pad_to_width helpers, the 4300-digit limit on decimal integer text and the ceiling on
 * precision. shown turns a result or an error into one string, so a single EXPECT_EQ per row
 * covers either outcome. Expected texts for huge integers are computed with GMP rather than
 * written out, which keeps them independent of the formatter under test.
 */
#include "pyfmt/py_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "harness/non_finite.h"
#include "harness/py_test_support.h"
#include "py/arith.h"
#include "py/big_values.h"
#include "py/error.h"
#include "pyfmt/format_float.h"
#include "pyfmt/format_fraction.h"
#include "pyfmt/format_int.h"
#include "pyfmt/format_spec.h"

namespace ov {
namespace {

using namespace ov::test;

using harness::kInf;
using harness::kNaN;

// The text, or "error " and the debug text of the error.
std::string shown(const Result<std::string>& r) {
    return r.ok() ? r.value() : "error " + py_error_debug(r.error());
}

// One table row: the value to format, the specification text, and what shown should produce.
struct Case {
    PyValue value;
    std::string spec;
    std::string expected;
};

void check(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        // Rows carry no name of their own, so the trace labels a failure with the value's repr and
        // the specification.
        SCOPED_TRACE(py_repr(c.value) + " with '" + c.spec + "'");
        EXPECT_EQ(shown(py_format(c.value, c.spec)), c.expected);
    }
}

// Builds 10^e exactly with GMP and prints it in the given base. GMP writes lowercase digits,
// matching the 'x' rows, and adds no prefix, so the '#b' row prepends '0b' itself.
std::string pow10_text(unsigned long e, int base) {
    mpz_class z;
    mpz_ui_pow_ui(z.get_mpz_t(), 10, e);
    return z.get_str(base);
}
std::string hex_of_pow10(unsigned long e) {
    return pow10_text(e, 16);
}
std::string binary_of_pow10(unsigned long e) {
    return pow10_text(e, 2);
}

// The text expected whenever an integer past 4300 decimal digits is rendered in decimal. Rows in
// hexadecimal, octal and binary show no such limit.
const std::string kDigitLimit =
    "error Value(\"Exceeds the limit (4300 digits) for integer string conversion; use "
    "sys.set_int_max_str_digits() to increase the limit\")";

// The documented behaviour of the format language, row by row.
TEST(PyFormat, TheFormatCaseTable) {
    // When a double is exact, ties go to the even digit: 2.5 and 0.5 at .0f give 2 and 0, and
    // 0.125 and 0.375 at .2f give 0.12 and 0.38. 2.675 gives 2.67 because its nearest double lies
    // just below 2.675. Exact fractions follow the same rule, with 5/2 giving 2 and 7/2 giving 4.
    // A '0' before the width with no alignment pads after the sign, as in -0001.50. A complex
    // value with a specification loses the parentheses that the empty specification keeps.
    check({
        {B(true), "", "True"},
        {B(true), "d", "1"},
        {B(false), ">3", "  0"},
        {I(0), "+", "+0"},
        {I(5), " ", " 5"},
        {I(-5), "+", "-5"},
        {I(255), "#x", "0xff"},
        {I(255), "#X", "0XFF"},
        {I(0xabcdef), "_x", "ab_cdef"},
        {I(1234567), ",", "1,234,567"},
        {I(1234), "08,", "0001,234"},
        {I(65), "c", "A"},
        {I(65), "3c", "A  "},
        {I(65), ">3c", "  A"},
        {I(-1), "c", "error Value(\"%c arg not in range(0x110000)\")"},
        {I(0x110000), "c", "error Value(\"%c arg not in range(0x110000)\")"},
        {I(5), ".2c", "\x05"},
        {I(5), ".2f", "5.00"},
        {I(5), "s", "5.0"},
        {I(5), ".2d", "error Value(\"Precision not allowed in integer format specifier\")"},
        {I(10), ",x", "error Value(\"Cannot specify ',' with 'x'.\")"},
        {pow2(64), ".12g", "1.84467440737e+19"},
        {pow10(400), ".12g", "error Overflow"},
        {pow10(5000), "x", hex_of_pow10(5000)},
        {pow10(5000), "", kDigitLimit},
        {pow10(5000), "d", kDigitLimit},
        {F(0.1), ".12g", "0.1"},
        {F(1.0 / 3), ".12g", "0.333333333333"},
        {F(2.0 / 3), ".12g", "0.666666666667"},
        {F(100.0), ".12g", "100"},
        {F(1e16), ".12g", "1e+16"},
        {F(1e-5), ".12g", "1e-05"},
        {F(0.0001), ".12g", "0.0001"},
        {F(-0.0), ".12g", "-0"},
        {F(0.0), ".12g", "0"},
        {F(kNaN), ".12g", "nan"},
        {F(-kInf), ".12g", "-inf"},
        {F(2.5), ".0f", "2"},
        {F(0.5), ".0f", "0"},
        {F(1.5), ".0f", "2"},
        {F(0.125), ".2f", "0.12"},
        {F(0.375), ".2f", "0.38"},
        {F(2.675), ".2f", "2.67"},
        {F(-1.5), "08.2f", "-0001.50"},
        {F(1.5), "^9", "   1.5   "},
        {F(1.5), "*<6", "1.5***"},
        {F(1234567.891), ",.2f", "1,234,567.89"},
        {F(0.25), ".1%", "25.0%"},
        {F(1234.5), "+.1f", "+1234.5"},
        {F(kNaN), "+.2f", "+nan"},
        {F(1.5), "-.1f", "1.500000"},
        {F(1.5), "#.3g", "1.5"},
        {F(1234.5678), "_.2f", "1234.567800"},
        {F(1.5), "z.2f", "1.5"},
        {F(1e20), "E", "1.000000e+20"},
        {F(kInf), "F", "inf"},
        {F(1e20), "G", "1e+20"},
        {F(1.5), ".3", "1.5"},
        {F(1.5), "+", "+1.5"},
        {F(1234567.0), ",", "1,234,567"},
        {C(1, 2), ".1f", "1.0+2.0j"},
        {C(1, -2), ".1f", "1.0-2.0j"},
        {C(1, 2), "", "(1+2j)"},
        {Q(1, 3), ".5f", "0.33333"},
        {Q(-1, 1000), ".2f", "-0.00"},
        {Q(5, 2), ".0f", "2"},
        {Q(7, 2), ".0f", "4"},
        {Q(1, 3), ".3g", "0.333"},
        {Q(1, 3), "", "1/3"},
        {S("abc"), "", "abc"},
        {new_none(), "", "None"},
        {L({I(1), I(2)}), "", "[1, 2]"},
        {S("abc"), ">5", "error Unsupported(\"format spec >5 for this value\")"},
        {I(5), "1048577d", "5.0"},
    });
}

TEST(PyFormat, ReadingTheSpecification) {
    const auto spec = [](const char* text) { return parse_format_spec(text); };
    {
        // The fields are read in a fixed order: fill and alignment, sign, '#', '0', width,
        // grouping, precision, type. This spec sets every one of them, and the '0' flag is taken
        // before the width 10 that follows it.
        const auto s = spec("*^+#010,.3f");
        ASSERT_TRUE(s);
        EXPECT_EQ(s->fill, U'*');
        EXPECT_EQ(s->align, '^');
        EXPECT_EQ(s->sign, '+');
        EXPECT_TRUE(s->alternate);
        EXPECT_TRUE(s->zero);
        EXPECT_EQ(s->width, 10u);
        EXPECT_EQ(s->grouping, ',');
        EXPECT_EQ(s->precision, 3u);
        EXPECT_EQ(s->type, "f");
    }
    {
        const auto s = spec("08.2f");  // zero without an alignment
        ASSERT_TRUE(s);
        EXPECT_EQ(s->fill, U'0');
        EXPECT_EQ(s->align, '=');
    }
    {
        const auto s = spec("<08");  // an explicit alignment keeps its fill
        ASSERT_TRUE(s);
        EXPECT_EQ(s->fill, U' ');
        EXPECT_EQ(s->align, '<');
    }
    // After '#', a '+' can only be the type. '#+5' fails because a type is a single character, the
    // same reason 'ff' fails, while 'é' passes as one character of two bytes.
    EXPECT_EQ(spec("#+")->type, "+");
    // A character followed by an alignment sign is taken as the fill, even '{' or the digit 7, and
    // it may be multibyte.
    EXPECT_EQ(spec("{<5")->fill, U'{');
    EXPECT_EQ(spec("7>5")->fill, U'7');
    EXPECT_EQ(spec("é^5")->fill, U'é');
    EXPECT_EQ(spec("é")->type, "é");
    // Widths up to 1048576 are accepted. 1048577 is refused, as is a number too large for 64 bits.
    EXPECT_EQ(spec("1048576")->width, 1048576u);
    EXPECT_FALSE(spec("#+5"));
    // Grouping must come after the width, so ',5d' fails. A '.' needs digits after it, and a
    // precision past 64 bits also fails to parse.
    EXPECT_FALSE(spec(",5d"));
    EXPECT_FALSE(spec("1048577"));
    EXPECT_FALSE(spec("99999999999999999999"));  // beyond 64 bits
    EXPECT_FALSE(spec(".f"));
    EXPECT_FALSE(spec(".99999999999999999999f"));
    EXPECT_FALSE(spec("ff"));
}

TEST(PyFormat, Integers) {
    // With '#' and '0' the prefix comes before the zeros, so -255 as '#06x' gives '-0x0ff', six
    // characters in all. '_' groups binary digits in fours. 'c' yields the code point, so 0xe9
    // becomes 'é', padded to width 5 counting characters, not bytes. A surrogate such as 0xD800
    // and values past 64 bits are refused. Float types such as 'e' and '%' also apply to integers.
    check({
        {I(-42), "", "-42"},
        {I(42), "n", "42"},
        {I(5), "b", "101"},
        {I(255), "#_b", "0b1111_1111"},
        {I(8), "#o", "0o10"},
        {I(-255), "#06x", "-0x0ff"},
        {I(-255), "+^9", "++-255+++"},  // "+" before "^" is the fill
        {I(5), "<05", "5    "},
        {I(5), " 4", "   5"},
        {I(1234567), "_", "1_234_567"},
        {I(1234567), ",d", "1,234,567"},
        {I(-1234567), "015,", "-000001,234,567"},
        {I(0), "c", std::string(1, '\0')},
        {I(0xe9), "*^5c", "**é**"},
        {I(0xD800), "c", "error Value(\"%c arg not in range(0x110000)\")"},
        {pow2(64), "c", "error Value(\"%c arg not in range(0x110000)\")"},
        {I(255), ",b", "error Value(\"Cannot specify ',' with 'b'.\")"},
        {I(5), "e", "5.000000e+00"},
        {I(5), "%", "500.000000%"},
        {I(5), "é", "5"},  // a type of more than one byte goes to the float branch
        {B(true), "+", "+1"},
        {B(false), "f", "0.000000"},
        {pow2(64), ",", "18,446,744,073,709,551,616"},
        {pow2(64), ",d", "18,446,744,073,709,551,616"},
        {pow2(64), "_", "18_446_744_073_709_551_616"},
        {pow2(64), "#x", "0x10000000000000000"},
        {py_neg(pow2(64)).value(), "+", "-18446744073709551616"},
        {pow2(64), ">30", "          18446744073709551616"},
        {pow10(400), "x", hex_of_pow10(400)},
        {pow10(400), "e", "error Overflow"},
        {pow10(5000), ",", kDigitLimit},
        {pow10(5000), ">10", kDigitLimit},
        {pow10(5000), "#b", "0b" + binary_of_pow10(5000)},
    });
}

// The decimal digit limit of an integer: 4300 digits are allowed, 4301 are not, and the bit
// windows around 14285 bits are counted exactly.
TEST(PyFormat, IntegerDigitLimit) {
    mpz_class max_digits;
    mpz_ui_pow_ui(max_digits.get_mpz_t(), 10, 4300);
    const PyValue ok = int_result(max_digits - 1);    // 4300 nines, 14285 bits: counted
    const PyValue too_long = int_result(max_digits);  // 4301 digits, 14285 bits: counted
    const Result<std::string> text = py_format(ok, "+");
    ASSERT_TRUE(text.ok());
    // 4300 digits plus the '+' sign make 4301 characters, so the sign does not count toward the
    // limit.
    EXPECT_EQ(text.value().size(), 4301u);
    EXPECT_EQ(shown(py_format(too_long, "+")), kDigitLimit);
    EXPECT_EQ(shown(py_format(too_long, "o")), pow10_text(4300, 8));  // no limit outside decimal
}

TEST(PyFormat, FloatForms) {
    // Grouping reaches only integer digits and is skipped for exponent output: 1234567 under ',g'
    // becomes 1.23457e+06 with no commas, while 123456 gets one. In '=+8.2f' the padding goes
    // between the '+' and the digits. A zero-padded infinity still gets zeros, as in '-0000inf'.
    // For a complex value the width applies to each part, padding 1.0 and 2.0 to eight characters
    // apiece.
    check({
        {F(1234.5), ".2e", "1.23e+03"},
        {F(1e-7), "e", "1.000000e-07"},
        {F(1e100), "e", "1.000000e+100"},
        {F(-0.0), ".1e", "-0.0e+00"},
        {F(1.5), ".0e", "2e+00"},
        {F(kNaN), "E", "nan"},
        {F(-kInf), "e", "-inf"},
        {F(-0.0), ".2f", "-0.00"},
        {F(-kInf), ",f", "-inf"},
        {F(1e22), "f", "10000000000000000000000.000000"},
        {F(1e22), ",.0f", "10,000,000,000,000,000,000,000"},
        {F(1234567.0), ",g", "1.23457e+06"},
        {F(123456.0), ",g", "123,456"},
        {F(1.0), "", "1.0"},
        {F(1.0), "g", "1"},
        {F(1.0), ".0", "1"},
        {F(0.5), ".0g", "0.5"},
        {F(1e307), "%", "inf%"},
        {F(kNaN), ".1%", "nan%"},
        {F(1.5), ".+2f", "1.50"},
        {F(1.5), "+,.1f", "+1.5"},
        {F(1.5), ",+.1f", "1.500000"},
        {F(1.5), "x", "1.5"},
        {F(2.0), "s", "2.0"},
        {F(-1.5), " ", "-1.5"},
        {F(1.5), " .2f", " 1.50"},
        {F(1.5), " 7.2f", "   1.50"},
        {F(1.5), "=+8.2f", "+   1.50"},
        {F(1.5), "0=8", "000001.5"},
        {F(-kInf), "08.2f", "-0000inf"},
        {F(1234567.5), "015,.1f", "00001,234,567.5"},
        {F(1234567.5), "_>15_.1f", "_1234567.500000"},
        {F(1.5), "é^7", "éé1.5éé"},
        {F(12.0), "#>5", "#12.0"},
        {C(1, 2), "8.1f", "     1.0+     2.0j"},
        {C(-1, -0.0), "g", "-1-0j"},
        {C(kNaN, kInf), ".1f", "nan+infj"},
    });
}

TEST(PyFormat, ExactFractions) {
    // Fractions rounded at a bare precision give true digits, such as 20 threes for 1/3 at .20f.
    // Ties go to even: 1/8 gives 0.12, 3/8 gives 0.38, and -1/2 gives '-0' with its sign kept. The
    // huge fraction under '.3g' gives 'inf', which shows that this path goes through a double, and
    // a double cannot hold 2^2000/3.
    check({
        {Q(2, 3), ".+3f", "0.667"},
        {Q(-5, 2), ".0f", "-2"},
        {Q(-1, 2), ".0f", "-0"},
        {Q(1, 8), ".2f", "0.12"},
        {Q(3, 8), ".2f", "0.38"},
        {Q(123456789, 10), ".1f", "12345678.9"},
        {Q(1, 3), ".16f", "0.3333333333333333"},
        {Q(1, 3), ".20f", "0.33333333333333333333"},
        {Q(1, 3), ".00000000000000001f", "0.3"},  // N of 17 digits: the float branch
        {Q(1, 3), "8.2f", "    0.33"},            // a width: the float branch
        {Q(1, 3), ".2F", "0.33"},
        {Q(1, 3), "f", "0.333333"},
        {Q(1, 3), "x", "0.3333333333333333"},
        {new_fraction(mpq_class(mpz_class(1) << 2000, 3)), ".0f",
         [] {
             // 2^2000 leaves remainder 1 when divided by 3, so the exact value is this quotient
             // plus 1/3, which rounds down. The floor quotient is therefore the expected '.0f'
             // text.
             mpz_class z = (mpz_class(1) << 2000) / 3;
             return z.get_str(10);
         }()},
        {new_fraction(mpq_class(mpz_class(1) << 2000, 3)), ".3g", "inf"},
    });
}

// A precision beyond the digit generator's range is refused instead of allocating without bound.
TEST(PyFormat, PrecisionAboveTheLimitIsRefused) {
    // 65535 is the largest precision accepted. 65536 and anything larger, including counts past 64
    // bits, are refused for floats and also for integers, fractions and complex values given a
    // float type. The 'd' type keeps its own precision error at any size.
    const std::string refused = "error Value(\"precision too big\")";
    check({
        {F(1.5), ".65536f", refused},
        {F(1.5), ".65536e", refused},
        {F(1.5), ".65536%", refused},
        {F(1.5), ".65536g", refused},
        {F(1.5), ".65536", refused},
        {F(1.5), ">9.65536f", refused},
        {F(1.5), ".+99999999999999999999f", refused},
        {F(1.5), ".9999999999999999999999999999f", refused},
        {I(5), ".70000f", refused},
        {pow2(64), ".70000e", refused},
        {C(1, 2), ".70000f", refused},
        {Q(1, 3), ".65536f", refused},
        {Q(1, 3), ".9999999999999999f", refused},
        {I(5), ".70000d", "error Value(\"Precision not allowed in integer format specifier\")"},
    });
    const Result<std::string> widest = py_format(F(-1.7976931348623157e308), ".65535f");
    ASSERT_TRUE(widest.ok());
    // The largest double has 309 integer digits, so the text is the minus sign, 309 digits, the
    // point and 65535 decimals.
    EXPECT_EQ(widest.value().size(), 1u + 309u + 1u + 65535u);
    const Result<std::string> longest = py_format(Q(1, 3), ".65535f");
    ASSERT_TRUE(longest.ok());
    // '0.' followed by 65535 threes.
    EXPECT_EQ(longest.value().size(), 2u + 65535u);
}

TEST(PyFormat, OtherKindsTakeOnlyTheEmptySpecification) {
    // Strings, None, tuples, dicts, sets and lists accept only the empty specification, which
    // gives their plain text, and a str comes out without quotes. Any other specification is
    // Unsupported.
    check({
        {S("ab"), "", "ab"},
        {S("ab"), "s", "error Unsupported(\"format spec s for this value\")"},
        {new_none(), "d", "error Unsupported(\"format spec d for this value\")"},
        {T({I(1)}), "", "(1,)"},
        {D({{S("k"), I(1)}}), "", "{'k': 1}"},
        {SetOf({}), "", "set()"},
        {L({}), ">3", "error Unsupported(\"format spec >3 for this value\")"},
    });
}

TEST(PyFormat, PaddingAndGroupingHelpers) {
    // Commas go into the leading integer digits and keep a minus sign, a fractional part or a
    // trailing '%'. Exponent forms and non-numeric text are left alone.
    EXPECT_EQ(group_digits("-1234567.5"), "-1,234,567.5");
    EXPECT_EQ(group_digits("1.5e+20"), "1.5e+20");
    EXPECT_EQ(group_digits("123"), "123");
    EXPECT_EQ(group_digits("1234"), "1,234");
    EXPECT_EQ(group_digits("-"), "-");
    EXPECT_EQ(group_digits("nan"), "nan");
    EXPECT_EQ(group_digits("+1234"), "+1234");
    EXPECT_EQ(group_digits("123456%"), "123,456%");

    // Only the width is set, and the alignment comes from the last argument. Sign, prefix and body
    // are passed separately so that '=' can pad between the prefix and the body, as the second
    // call shows.
    FormatSpec spec;
    spec.width = 7;
    EXPECT_EQ(pad_to_width(spec, "-", "0x", "ff", '>'), "  -0xff");
    EXPECT_EQ(pad_to_width(spec, "-", "0x", "ff", '='), "-0x  ff");
    spec.align = '^';
    spec.fill = U'·';
    // The spec's own '^' overrides the '>' argument: five fill characters for width 7 split as 2
    // on the left and 3 on the right. The multibyte fill still counts as one column.
    EXPECT_EQ(pad_to_width(spec, "", "", "ab", '>'), "··ab···");
    spec.width = 2;
    // A width smaller than '+ab' neither pads nor truncates.
    EXPECT_EQ(pad_to_width(spec, "+", "", "ab", '>'), "+ab");
}

}  // namespace
}  // namespace ov
