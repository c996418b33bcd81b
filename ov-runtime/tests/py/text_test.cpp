/*
 * Tests the text forms of values. `py_repr` gives a Python-notation repr for every kind. `py_str`
 * differs from it only for texts and `Fraction`s. Integers are only written out while they have at
 * most 4300 digits. `complex_part_text` formats one complex part, and `repr_items` maps a list of
 * values to their reprs.
 */
#include "py/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "harness/py_test_support.h"
#include "py/big_values.h"

namespace ov {
namespace {

using namespace ov::test;

// One row per kind and per formatting edge, with the expected repr doubling as the trace name.
TEST(Text, ReprOfEveryKind) {
    const FunctionBody body = [](std::span<const PyValue>, std::span<const PyValue>) -> PyResult {
        return PyValue();
    };
    struct Case {
        PyValue value;
        const char* repr;
    };
    // Floats switch to exponent form at 1e16 and below 1e-4, and whole values keep ".0". Complex
    // parts drop ".0". A complex with a +0 real part shows only the imaginary part, while a -0.0
    // real part is kept, as in "(-0+1j)". A text holding ' but no " is quoted with double quotes;
    // one with both uses single quotes and escapes the '. Tab, newline and CR get letter escapes;
    // other control bytes, including NUL and 0x7f, become \xNN. Sets keep insertion order, and an
    // empty set prints "set()".
    const Case cases[] = {
        {new_none(), "None"},
        {B(true), "True"},
        {B(false), "False"},
        {I(-5), "-5"},
        {I(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {pow2(64), "18446744073709551616"},
        {F(0.1), "0.1"},
        {F(1e15), "1000000000000000.0"},
        {F(1e16), "1e+16"},
        {F(0.0001), "0.0001"},
        {F(0.00001), "1e-05"},
        {F(-2.5e-10), "-2.5e-10"},
        {F(5e-324), "5e-324"},
        {F(std::numeric_limits<double>::max()), "1.7976931348623157e+308"},
        {F(-0.0), "-0.0"},
        {F(NAN), "nan"},
        {F(-INFINITY), "-inf"},
        {C(0, 1), "1j"},
        {C(-0.0, 1), "(-0+1j)"},
        {C(1.5, -2), "(1.5-2j)"},
        {C(-5, 10), "(-5+10j)"},
        {C(0, -1.5), "-1.5j"},
        {C(NAN, NAN), "(nan+nanj)"},
        {C(1, INFINITY), "(1+infj)"},
        {C(1e16, 1e-5), "(1e+16+1e-05j)"},
        {C(0, 0), "0j"},
        {C(0, -0.0), "-0j"},
        {Q(-1, 2), "Fraction(-1, 2)"},
        {Q(3, 1), "Fraction(3, 1)"},
        {S("it's"), "\"it's\""},
        {S("a'b\"c"), "'a\\'b\"c'"},
        {S("say \"x\""), "'say \"x\"'"},
        {S("tab\there\x1b\x7f\\"), "'tab\\there\\x1b\\x7f\\\\'"},
        {S("line\nfeed\r"), "'line\\nfeed\\r'"},
        {new_str(std::string_view("nul\0", 4)), "'nul\\x00'"},
        {S("h\xc3\xa9"), "'h\xc3\xa9'"},  // nothing at or above 128 is escaped
        {L({}), "[]"},
        {L({I(1), S("a")}), "[1, 'a']"},
        {L({L({}), T({})}), "[[], ()]"},
        {T({}), "()"},
        {T({I(1)}), "(1,)"},
        {T({I(1), F(2)}), "(1, 2.0)"},
        {D({}), "{}"},
        {D({{S("b"), I(1)}, {I(2), L({B(true)})}}), "{'b': 1, 2: [True]}"},
        {SetOf({}), "set()"},
        {SetOf({I(3), I(1)}), "{3, 1}"},
        {new_function(body, {}), "<function>"},
    };
    // Every row is compared exactly against its expected text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.repr);
        EXPECT_EQ(py_repr(c.value), c.repr);
    }
}

// `py_str` writes texts bare and `Fraction`s as "n" or "n/d", but items inside a list still use
// their reprs.
TEST(Text, StrDiffersFromReprForTextsAndFractions) {
    EXPECT_EQ(py_str(S("it's")), "it's");
    EXPECT_EQ(py_str(Q(3, 1)), "3");
    EXPECT_EQ(py_str(Q(-1, 2)), "-1/2");
    EXPECT_EQ(py_str(L({S("a"), S("b")})), "['a', 'b']");
    EXPECT_EQ(py_str(F(2)), "2.0");
    EXPECT_EQ(py_str(new_none()), "None");
}

TEST(Text, IntegerDigitLimit) {
    const char* limit_message =
        "Exceeds the limit (4300 digits) for integer string conversion; use "
        "sys.set_int_max_str_digits() to increase the limit";
    // 2**14284 has 14285 bits and 4300 digits; 10**4300 has 14285 bits and 4301 digits.
    const std::string digits = py_repr(pow2(14284));
    EXPECT_EQ(digits.size(), 4300u);
    EXPECT_EQ(digits.substr(0, 6), "817444");
    // The two values in the comment above share a bit length, so only the digit count separates
    // them. `py_repr` does not fail past the limit: it writes the bit count instead.
    // `longint_to_text` reports the `Value` error.
    EXPECT_EQ(py_repr(pow10(4300)), "<int of 14285 bits>");
    EXPECT_EQ(longint_to_text(pow10(4300).long_int()).error(), PyError::Value(limit_message));

    // 10**4300 - 1: 4300 nines, still written; its negation too (the sign is not a digit).
    const PyValue nines = int_result(pow10(4300).long_int() - 1);
    // 10**4300 - 1 has exactly 4300 digits, the most allowed.
    EXPECT_EQ(py_repr(nines).size(), 4300u);
    EXPECT_EQ(py_repr(int_result(-nines.long_int())).size(), 4301u);

    // Plainly long values are refused without being written.
    EXPECT_EQ(py_repr(pow2(14288)), "<int of 14289 bits>");
    EXPECT_EQ(py_repr(int_result(-pow2(20000).long_int())), "<int of 20001 bits>");
    EXPECT_EQ(py_str(pow2(14288)), "<int of 14289 bits>");
}

// A part is written like a float repr minus a trailing ".0". The sign of -0.0 is kept, and the
// exponent form starts at 1e16.
TEST(Text, ComplexPartText) {
    EXPECT_EQ(complex_part_text(1.0), "1");
    EXPECT_EQ(complex_part_text(-0.0), "-0");
    EXPECT_EQ(complex_part_text(2.5), "2.5");
    EXPECT_EQ(complex_part_text(1e16), "1e+16");
    EXPECT_EQ(complex_part_text(NAN), "nan");
    EXPECT_EQ(complex_part_text(-INFINITY), "-inf");
}

// Each value becomes its repr, in input order.
TEST(Text, ReprItems) {
    const std::vector<std::string> texts = repr_items({S("a"), I(1), new_none()});
    EXPECT_EQ(texts, (std::vector<std::string>{"'a'", "1", "None"}));
}

}  // namespace
}  // namespace ov
