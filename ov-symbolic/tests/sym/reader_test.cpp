/*
 * Tests the text reader end to end: each result becomes one string, either the printed expression
 * on success or the message after "! " on failure. Formulas and refusals are therefore checked
 * alike against fixed strings. Further tests pin the 300-character limit, the double-to-fraction
 * conversion and three helpers.
 */
#include "symparse/reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "builders.h"

namespace ov::test {
namespace {

// The printed expression, or the message.
std::string read(const std::string& text) {
    // Checked is true when it holds an expression; the "! " prefix marks a message.
    Checked<SymExpr> r = sympify_text(text);
    return r ? sym_to_text(*r) : "! " + r.message();
}

// Builds `terms` copies of x joined by '+', e.g. 3 gives "x+x+x"; 40 copies read as "40*x", while
// 41 are too complex.
std::string repeat_sum(int terms) {
    std::string s = "x";
    for (int i = 1; i < terms; ++i) s += "+x";
    return s;
}

TEST(ExprReader, ReadsHandTypedFormulas) {
    struct Case {
        std::string text;
        const char* want;
    };
    // Worked rows: "2e5 + 2e-3" is 200000 + 1/500 = 100000001/500, "tex" splits into t, E and x,
    // and an exponent of 64.5 - 1 = 63.5 is allowed and prints as 127/2.
    const Case cases[] = {
        {"2x^2 + 3x - 1", "2*x**2 + 3*x - 1"},
        {"x(x+1)", "x*(x + 1)"},
        {"(x+1)(x-1)", "(x - 1)*(x + 1)"},
        {"2pi", "2*pi"},
        {"xy", "x*y"},
        {"tex", "E*t*x"},
        {"2 x", "2*x"},
        {"2 (x+1)", "2*x + 2"},
        {"2e5 + 2e-3", "100000001/500"},
        {"sin^2(x)", "sin(x)**2"},
        {"sin**2(x) + cos^2(x)", "sin(x)**2 + cos(x)**2"},
        {"ln(x)", "log(x)"},
        {"arctan(x)", "atan(x)"},
        {"sqrt(4)", "2"},
        {"0.1", "1/10"},
        {"2e-3", "1/500"},
        {"\u2212x\u00b2 \u00b7 \u03c0", "-pi*x**2"},
        {"[x + 1]*{2}", "2*x + 2"},
        {"e^x", "exp(x)"},
        {"x**64 + x**-64 + 2**64", "x**64 + 18446744073709551616 + x**(-64)"},
        {"x**y", "x**y"},
        {"x**(64.5-1)", "x**(127/2)"},
        {"x \\\n+ 1", "x + 1"},
        {"x # note", "x"},
        {"  x  ", "x"},
        {repeat_sum(40), "40*x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read(c.text), c.want);
    }
}

TEST(ExprReader, Messages) {
    struct Case {
        std::string text;
        const char* want;
    };
    // Exponents above 64 in size are refused in either sign, even e**5, which is about 148.4; and
    // while "2 x" reads, "pi x" and "sin x" do not.
    const Case cases[] = {
        {"1e400", "! unsupported syntax in '1e400'"},
        {"1/0", "! division by zero in the expression"},
        {"x/(2-2)", "! division by zero in the expression"},
        {"0**-1", "! the expression is undefined"},
        {"log(0)", "! the expression is undefined"},
        {"x**65", "! exponents are limited to 64 in size"},
        {"x**-65", "! exponents are limited to 64 in size"},
        {"x**-100", "! exponents are limited to 64 in size"},
        {"x**(e**5)", "! exponents are limited to 64 in size"},
        {"a", "! unknown name 'a' (this capability uses x, y, z, t)"},
        {"pix", "! unknown name 'pix' (this capability uses x, y, z, t)"},
        {"\u03b8", "! unknown name 'theta' (this capability uses x, y, z, t)"},
        {"f(x)", "! unsupported syntax in 'f(x)'"},
        {"sin(x, y)", "! unsupported syntax in 'sin(x, y)'"},
        {"sin()", "! unsupported syntax in 'sin()'"},
        {"sin(x=1)", "! unsupported syntax in 'sin(x=1)'"},
        {"x == y", "! unsupported syntax in 'x == y'"},
        {"x, y", "! unsupported syntax in 'x, y'"},
        {"x,", "! unsupported syntax in 'x,'"},
        {"'s'", "! unsupported syntax in \"'s'\""},
        {"   ", "! the expression is missing or too long"},
        {"", "! the expression is missing or too long"},
        {std::string(301, '1'), "! the expression is missing or too long"},
        {repeat_sum(41), "! the expression is too complex"},
        {"pi x", "! cannot read the expression 'pi x'"},
        {"sin x", "! cannot read the expression 'sin x'"},
        {"# note", "! cannot read the expression '# note'"},
        {"x = 1", "! cannot read the expression 'x = 1'"},
        {"(x", "! cannot read the expression '(x'"},
        {"x ? 1", "! cannot read the expression 'x ? 1'"},
        {"x,,", "! cannot read the expression 'x,,'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read(c.text), c.want);
    }
}

TEST(ExprReader, LengthLimitCountsCharacters) {
    // 300 characters are read, whatever their bytes; the 301st refuses the text.
    const std::string three_hundred = "x" + std::string(298, ' ') + "1";
    EXPECT_EQ(read("x" + std::string(297, ' ') + "+1"), "x + 1");
    // Exactly 300 characters pass the length check, so "x 1" fails later as unreadable rather than
    // as too long.
    EXPECT_EQ(read(three_hundred), "! cannot read the expression '" + three_hundred + "'");
    std::string pis = "2";
    for (int i = 0; i < 149; ++i) pis += "\u03c0";  // 150 characters, 299 bytes
    // The 150-character text of a 2 and 149 π signs passes the length check but still fails
    // another way.
    EXPECT_EQ(read(pis).substr(0, 2), "! ");
    EXPECT_NE(read(pis), "! the expression is missing or too long");
}

// Doubles become the fraction of their decimal form, not their exact binary value: 0.1 gives 1/10,
// and 123.456 gives 123456/1000 reduced by 8 to 15432/125; -0.0 gives 0, and NaN or infinity give
// nothing.
TEST(ExprReader, DecimalRationals) {
    struct Case {
        double x;
        const char* want;
    };
    const Case cases[] = {
        {0.1, "1/10"}, {2.5e-07, "1/4000000"}, {1e16, "10000000000000000"},
        {-0.0, "0"},   {-1.5, "-3/2"},         {123.456, "15432/125"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        auto q = float_to_decimal_rational(c.x);
        ASSERT_TRUE(q.has_value());
        EXPECT_EQ(q->get_str(), c.want);
    }
    EXPECT_FALSE(float_to_decimal_rational(std::nan("")).has_value());
    EXPECT_FALSE(float_to_decimal_rational(INFINITY).has_value());
    // 5e-324 is 5 / 10**324 in lowest terms.
    EXPECT_EQ(float_to_decimal_rational(5e-324)->get_den(), mpz_class("2" + std::string(323, '0')));
}

TEST(ExprReader, Helpers) {
    // contains_undefined finds zoo nested in sin in a sum but not pi; symbol_free_magnitude gives
    // |-70| = 70 and nothing for a symbol or 0**-1; re_replace_fixed expands \1, so "2x" becomes
    // "2*x".
    EXPECT_TRUE(contains_undefined(add({x(), SymExpr::make_function(SymFunction::Sin, zoo())})));
    EXPECT_FALSE(contains_undefined(add({x(), pi()})));
    EXPECT_EQ(symbol_free_magnitude(n(-70)), 70.0);
    EXPECT_FALSE(symbol_free_magnitude(x()).has_value());
    EXPECT_FALSE(symbol_free_magnitude(pow(n(0), n(-1))).has_value());
    EXPECT_EQ(re_replace_fixed("(\\d)x", "\\1*x", "2x + 3x"), "2*x + 3*x");
}

}  // namespace
}  // namespace ov::test
