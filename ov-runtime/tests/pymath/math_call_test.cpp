/*
 * Checks math_call, which applies a named math function to a single value, together with the gamma
 * routines behind it. Rows cover integers, bools, fractions and floats. floor, ceil and trunc
 * return exact integers, while the real functions report domain errors, overflow and NaN as each
 * row shows. Logarithms still succeed for integers too large for a double. A non-number is
 * rejected with a type error before the name is looked up, and an unknown name applied to a number
 * gives Unsupported. The gamma tests pin hand-worked values, compare with std::tgamma and
 * std::lgamma around the branch cut-offs, and check sin_pi where it must be exact.
 */
#include "pymath/math_call.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "harness/non_finite.h"
#include "harness/py_test_support.h"
#include "py/arith.h"
#include "py/big_values.h"
#include "pymath/gamma.h"

namespace ov {
namespace {

using namespace ov::test;

using harness::kInf;
using harness::kNaN;
// The shown text of a math domain error, shared by many rows.
const char* const kDomain = "Value(\"math domain error\")";

// One row: the function name, its single argument, and the text show gives for the result.
struct MathCallCase {
    const char* name;
    PyValue x;
    std::string expected;
};

void check_math_calls(std::initializer_list<MathCallCase> cases) {
    for (const MathCallCase& c : cases) {
        // The trace reads like the call itself, the name followed by the argument's repr in
        // parentheses.
        SCOPED_TRACE(std::string(c.name) + "(" + py_repr(c.x) + ")");
        EXPECT_EQ(show(math_call(c.name, c.x)), c.expected);
    }
}

TEST(MathCall, FloorCeilTruncAreExactForIntegersAndFractions) {
    // Fractions round exactly: -7/2 floors to -4, ceils to -3 and truncates toward zero to -3. An
    // odd 32-digit numerator over 2 floors to exactly 10^31, a value with more digits than a
    // double holds. Results past 64 bits come back as LongInt.
    check_math_calls({
        {"floor", I(7), "Int 7"},
        {"ceil", I(7), "Int 7"},
        {"floor", pow2(64), "LongInt 18446744073709551616"},
        {"trunc", pow10(400), show(pow10(400))},
        {"floor", Q(-7, 2), "Int -4"},
        {"ceil", Q(-7, 2), "Int -3"},
        {"trunc", Q(-7, 2), "Int -3"},
        {"floor", Q(7, 2), "Int 3"},
        {"ceil", Q(7, 2), "Int 4"},
        {"floor", new_fraction(mpq_class(mpz_class("20000000000000000000000000000001"), 2)),
         "LongInt 10000000000000000000000000000000"},
        {"floor", B(true), "Int 1"},
        {"ceil", B(false), "Int 0"},
    });
}

TEST(MathCall, FloorCeilTruncOfFloats) {
    // Results stay Int inside the signed 64-bit range and become LongInt past it, so 9.3e18 and
    // 1e19 give LongInt. -0.0 floors to Int 0, since integers have no signed zero. NaN cannot
    // become an integer and either infinity overflows. A complex value is refused even when its
    // imaginary part is zero.
    check_math_calls({
        {"floor", F(2.7), "Int 2"},
        {"ceil", F(2.5), "Int 3"},
        {"trunc", F(-2.5), "Int -2"},
        {"floor", F(-2.5), "Int -3"},
        {"floor", F(-0.0), "Int 0"},
        {"ceil", F(9.3e18), "LongInt 9300000000000000000"},
        {"floor", F(1e19), "LongInt 10000000000000000000"},
        // At the 9.2e18 limit the exact path runs and still gives an Int.
        {"floor", F(-9.2e18), "Int -9200000000000000000"},
        {"floor", F(kNaN), "Value(\"cannot convert float NaN to integer\")"},
        {"ceil", F(kInf), "Overflow"},
        {"trunc", F(-kInf), "Overflow"},
        {"floor", S("x"), "Type(\"a number is required\")"},
        {"floor", C(1, 0), "Type(\"a number is required\")"},
    });
}

TEST(MathCall, DomainRulesAndNaN) {
    // The sign of zero matters: sqrt(-0.0) returns -0.0, but log10(-0.0) is a domain error, as is
    // log of 0. Infinite input is a domain error for sin, cos and tan, yet gives the limit value
    // for atan, tanh and erfc. isfinite accepts a bool and a fraction.
    check_math_calls({
        {"sqrt", F(-1.0), kDomain},
        {"sqrt", F(-0.0), "Float -0.0"},
        {"sqrt", I(16), "Float 4.0"},
        {"sqrt", F(kNaN), "Float nan"},
        {"log", I(0), kDomain},
        {"log", F(-1.0), kDomain},
        {"log", F(kNaN), "Float nan"},
        {"log2", F(0.0), kDomain},
        {"log2", I(8), "Float 3.0"},
        {"log10", I(1000), "Float 3.0"},
        {"log10", F(-0.0), kDomain},
        {"log1p", F(-1.0), kDomain},
        {"log1p", F(0.0), "Float 0.0"},
        {"sin", F(kInf), kDomain},
        {"cos", F(-kInf), kDomain},
        {"tan", F(kInf), kDomain},
        {"sin", F(kNaN), "Float nan"},
        {"asin", F(kNaN), kDomain},
        {"acos", F(1.5), kDomain},
        {"asin", I(1), "Float 1.5707963267948966"},
        {"acosh", F(kNaN), "Float nan"},
        {"acosh", F(0.5), kDomain},
        {"acosh", I(1), "Float 0.0"},
        {"atanh", F(kNaN), "Float nan"},
        {"atanh", F(1.0), kDomain},
        {"atanh", F(-1.0), kDomain},
        {"atan", F(kInf), "Float 1.5707963267948966"},
        {"tanh", F(-kInf), "Float -1.0"},
        {"erf", F(kNaN), "Float nan"},
        {"erfc", F(-kInf), "Float 2.0"},
        {"asinh", F(-0.0), "Float -0.0"},
        {"radians", I(180), "Float 3.141592653589793"},
        {"degrees", F(3.141592653589793), "Float 180.0"},
        {"fabs", I(-2), "Float 2.0"},
        {"isnan", F(kNaN), "Bool True"},
        {"isinf", F(-kInf), "Bool True"},
        {"isfinite", B(true), "Bool True"},
        {"isfinite", F(kInf), "Bool False"},
        {"isfinite", Q(1, 3), "Bool True"},
        {"isnan", S("x"), "Type(\"a number is required\")"},
    });
}

TEST(MathCall, OverflowOfTheExponentialFamily) {
    // exp(709) is just under the largest double and exp(710) overflows it, so the boundary lies
    // between them. An infinite input is not treated as an overflow: exp(inf) is inf and exp(-inf)
    // is 0.
    check_math_calls({
        {"exp", I(709), "Float 8.218407461554972e+307"},
        {"exp", I(710), "Overflow"},
        {"exp", F(kInf), "Float inf"},
        {"exp", F(-kInf), "Float 0.0"},
        {"exp", F(kNaN), "Float nan"},
        {"expm1", I(710), "Overflow"},
        {"expm1", F(-kInf), "Float -1.0"},
        {"sinh", I(1000), "Overflow"},
        {"sinh", F(-kInf), "Float -inf"},
        {"cosh", I(-1000), "Overflow"},
        {"cosh", F(kNaN), "Float nan"},
    });
}

TEST(MathCall, LogarithmsOfIntegersBeyondTheFloatRange) {
    const PyValue minus_big = py_neg(pow10(400)).value();
    // 2^1024 - 2^970 - 1: the largest integer whose nearest double is finite (the float path).
    const PyValue below_limit = int_result((mpz_class(1) << 1024) - (mpz_class(1) << 970) - 1);
    // 2^1100 is 0.5 x 2^1101, so log2 gives log2(0.5) + 1101 = 1100, and log10(10^400) comes out
    // exactly 400.0. The other functions still need a double, so sqrt, exp and hypot overflow on
    // 10^400. below_limit rounds to the largest double, whose log2 rounds to 1024.0. 2^1024 has no
    // finite double, yet it gives 1024.0 as well.
    check_math_calls({
        {"log2", pow2(1100), "Float 1100.0"},            // m = 0.5, b = 1101
        {"log", pow10(400), "Float 921.0340371976182"},  // about 921.034
        {"log10", pow10(400), "Float 400.0"},
        {"log", minus_big, kDomain},
        {"log10", minus_big, kDomain},
        {"sqrt", pow10(400), "Overflow"},
        {"exp", pow10(400), "Overflow"},
        {"hypot", pow10(400), "Overflow"},
        {"log", pow10(300), "Float 690.7755278982137"},
        {"log2", below_limit, "Float 1024.0"},
        {"log2", int_result(mpz_class(1) << 1024), "Float 1024.0"},
    });
}

TEST(MathCall, UnknownNamesAfterTheConversion) {
    // The argument is converted before the name is looked up, so hypot and pi given a number are
    // Unsupported, while given a string or None they are a type error. Names are case-sensitive,
    // as 'Exp' shows.
    check_math_calls({
        {"hypot", I(3), "Unsupported(\"math.hypot\")"},
        {"pi", F(1.0), "Unsupported(\"math.pi\")"},
        {"Exp", F(1.0), "Unsupported(\"math.Exp\")"},
        {"hypot", S("3"), "Type(\"a number is required\")"},
        {"pi", new_none(), "Type(\"a number is required\")"},
    });
}

// floor of an integer hands back the argument's own block. Its use count rises by one while the
// result lives and returns to the original count once the result goes out of scope.
TEST(MathCall, TheArgumentIsLeftAsItWas) {
    const PyValue big = pow2(64);
    const std::uint64_t uses = big.block()->uses;
    {
        PyResult same = math_call("floor", big);
        EXPECT_EQ(same.value().block(), big.block());
        EXPECT_EQ(big.block()->uses, uses + 1);
    }
    EXPECT_EQ(big.block()->uses, uses);
}

TEST(MathGamma, ValuesAndFailures) {
    // gamma(5) is 4! = 24. Zero of either sign, negative integers and -inf are domain errors, and
    // 171.7 already overflows a double. Between negative integers the sign alternates: -200.5 lies
    // in (-201, -200), where gamma is negative, and -201.5 lies in (-202, -201), where it is
    // positive, so both underflow to a zero of that sign. Near zero gamma is about 1/x, so 5e-324
    // overflows. lgamma(1e-300) is about -ln(1e-300) = 690.78.
    check_math_calls({
        {"gamma", I(5), "Float 24.0"},
        {"gamma", I(23), "Float 1.1240007277776077e+21"},
        {"gamma", F(0.5), "Float 1.7724538509055159"},
        {"gamma", I(0), kDomain},
        {"gamma", F(-0.0), kDomain},
        {"gamma", I(-3), kDomain},
        {"gamma", F(-kInf), kDomain},
        {"gamma", F(kInf), "Float inf"},
        {"gamma", F(kNaN), "Float nan"},
        {"gamma", F(171.7), "Overflow"},
        {"gamma", I(201), "Overflow"},
        {"gamma", F(-200.5), "Float -0.0"},
        {"gamma", F(-201.5), "Float 0.0"},
        {"gamma", F(1e-21), "Float 1.0000000000000001e+21"},  // 1 / 1e-21 in doubles
        {"gamma", F(-1e-21), "Float -1.0000000000000001e+21"},
        {"gamma", F(5e-324), "Overflow"},
        {"lgamma", I(1), "Float 0.0"},
        {"lgamma", I(2), "Float 0.0"},
        {"lgamma", I(0), kDomain},
        {"lgamma", I(-2), kDomain},
        {"lgamma", F(-kInf), "Float inf"},
        {"lgamma", F(kInf), "Float inf"},
        {"lgamma", F(kNaN), "Float nan"},
        {"lgamma", F(1e-300), "Float 690.7755278982137"},
        {"lgamma", F(1.7e308), "Overflow"},
    });
}

// Values worked through the documented steps in double arithmetic, one per branch: the Lanczos sum
// in powers of x (below 5) and of 1/x, the reflection for negative x, and the power split in two
// halves from 140 on. lgamma(10) is one ulp below ln(9!) = 12.8018274800814696...: the steps'
// own rounding, kept.
TEST(MathGamma, FollowsTheDocumentedSteps) {
    check_math_calls({
        {"gamma", F(1.5), "Float 0.886226925452758"},
        {"gamma", F(3.7), "Float 4.170651783796603"},
        {"gamma", F(7.25), "Float 1155.3810139199893"},
        {"gamma", F(-0.5), "Float -3.544907701811032"},
        {"gamma", F(-4.9), "Float -0.1003889423220039"},
        {"gamma", F(150.5), "Float 4.661072627097377e+261"},
        {"gamma", F(170.5), "Float 5.56209241456e+305"},
        {"gamma", F(-150.25), "Float -2.219713930949431e-263"},
        {"gamma", F(-170.9), "Float -1.3702607354308073e-308"},
        {"lgamma", I(10), "Float 12.801827480081467"},
        {"lgamma", F(3.7), "Float 1.4280723266653883"},
        {"lgamma", F(-0.5), "Float 1.265512123484645"},
        {"lgamma", F(-4.9), "Float -2.29870321402497"},
        {"lgamma", F(150.5), "Float 602.5139548705855"},
        {"lgamma", F(1e10), "Float 220258509288.81058"},
    });
}

// Away from the table and the cut-offs, both branches agree with the C library to a few ulps:
// the Lanczos sum in both evaluation orders, the reflection and the split power above 140.
TEST(MathGamma, AgreesWithTheLibraryAcrossTheRange) {
    // The points sit on both sides of the cut-offs at 5 and 140 and include negatives for the
    // reflection. None is a pole, so neither call may fail.
    const double xs[] = {0.001, 0.3,   1.5,   2.5,  4.9,  5.1,  7.25,  23.5,    60.3,
                         139.9, 140.1, 170.5, -0.3, -1.5, -4.9, -60.3, -150.25, -170.9};
    for (const double x : xs) {
        SCOPED_TRACE(x);
        const GammaOutcome g = math_gamma(x);
        ASSERT_FALSE(g.failed);
        // gamma is compared as a ratio because its values span hundreds of orders of magnitude.
        // lgamma uses an absolute bound scaled by the value but never below 1e-13, because values
        // near zero would make a ratio unstable.
        EXPECT_NEAR(g.value / std::tgamma(x), 1.0, 1e-13);
        const GammaOutcome lg = math_lgamma(x);
        ASSERT_FALSE(lg.failed);
        EXPECT_NEAR(lg.value, std::lgamma(x), 1e-13 * std::max(1.0, std::fabs(lg.value)));
    }
}

TEST(MathGamma, SinPiIsExactAtIntegersAndHalves) {
    // Integers give exact zeros, +0 at 1 and -0 at -1, and halves give exactly 1 or -1, where
    // sin(M_PI * x) would leave rounding residue. An infinite argument gives NaN.
    EXPECT_EQ(std::signbit(sin_pi(1.0)), false);
    EXPECT_EQ(sin_pi(1.0), 0.0);
    EXPECT_EQ(std::signbit(sin_pi(-1.0)), true);
    EXPECT_EQ(sin_pi(0.5), 1.0);
    EXPECT_EQ(sin_pi(1.5), -1.0);
    EXPECT_EQ(sin_pi(-0.5), -1.0);
    EXPECT_EQ(sin_pi(2.0), 0.0);
    EXPECT_DOUBLE_EQ(sin_pi(0.25), std::sqrt(0.5));
    EXPECT_DOUBLE_EQ(sin_pi(1.75), -std::sqrt(0.5));
    EXPECT_TRUE(std::isnan(sin_pi(kInf)));
}

}  // namespace
}  // namespace ov
