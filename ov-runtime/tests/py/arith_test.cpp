/*
 * Table tests for the runtime's addition, subtraction, multiplication, true division and negation
 * across the numeric kinds and the sequence kinds, plus complex_abs. Each case builds operands
 * with the harness constructors and compares the shown kind and repr, or the error's debug text,
 * so it checks both the value and which kind the runtime chose. Integers cross between Int and
 * LongInt at the 64-bit boundary in both directions, and several cases fix which error wins and
 * where huge repetitions stop the run.
 */
#include "py/arith.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "harness/py_test_support.h"
#include "lib/fatal.h"

namespace ov {
namespace {

using namespace ov::test;

// The 64-bit bounds where Int arithmetic spills into LongInt; kMin has no 64-bit negation, since
// -kMin is 2**63.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Results narrow back to Int whenever they fit: 2**63 - 1 becomes Int 9223372036854775807 again
// and 2**64 - 2**64 is Int 0. Bool operands count as 0 and 1 and yield Int.
TEST(Arith, IntegersOverflowIntoLongIntAndComeBack) {
    check({
        {"max + 1", py_add(I(kMax), I(1)), "LongInt 9223372036854775808"},
        {"(max + 1) - 1", py_sub(Z("9223372036854775808"), I(1)), "Int 9223372036854775807"},
        {"min - 1", py_sub(I(kMin), I(1)), "LongInt -9223372036854775809"},
        {"max * 2", py_mul(I(kMax), I(2)), "LongInt 18446744073709551614"},
        {"2**64 - 2**64", py_sub(pow2(64), pow2(64)), "Int 0"},
        {"True + True", py_add(B(true), B(true)), "Int 2"},
        {"True * 5", py_mul(B(true), I(5)), "Int 5"},
        {"LongInt * Bool", py_mul(pow2(64), B(false)), "Int 0"},
        {"-min", py_neg(I(kMin)), "LongInt 9223372036854775808"},
        {"-(2**63)", py_neg(Z("9223372036854775808")), "Int -9223372036854775808"},
        {"-False", py_neg(B(false)), "Int 0"},
        {"-True", py_neg(B(true)), "Int -1"},
    });
}

// The wider operand decides the kind: Fraction over Int and LongInt, Float over Fraction, Complex
// over all of them; 1e308 * 10.0 shows as Float inf, not an error.
TEST(Arith, ResultKindsAcrossTheTower) {
    check({
        {"Int + Float", py_add(I(1), F(0.5)), "Float 1.5"},
        {"LongInt + Float", py_add(pow2(64), F(1.0)), "Float 1.8446744073709552e+19"},
        {"Int + Fraction", py_add(I(1), Q(1, 2)), "Fraction Fraction(3, 2)"},
        {"Fraction + Fraction stays a Fraction", py_add(Q(1, 2), Q(1, 2)),
         "Fraction Fraction(1, 1)"},
        {"Fraction * LongInt", py_mul(Q(1, 2), pow2(64)),
         "Fraction Fraction(9223372036854775808, 1)"},
        {"Fraction + Float", py_add(Q(1, 2), F(0.5)), "Float 1.0"},
        {"Float - Fraction", py_sub(F(1.0), Q(1, 4)), "Float 0.75"},
        {"Complex + Int stays Complex", py_add(C(1, 2), I(1)), "Complex (2+2j)"},
        {"Complex - Complex", py_sub(C(1, 2), C(1, 2)), "Complex 0j"},
        {"(1+2j) * (3+4j)", py_mul(C(1, 2), C(3, 4)), "Complex (-5+10j)"},
        {"Fraction * Complex", py_mul(Q(1, 2), C(2, 4)), "Complex (1+2j)"},
        {"Bool + Float", py_add(B(true), F(0.25)), "Float 1.25"},
        {"Float * Float", py_mul(F(1e308), F(10.0)), "Float inf"},
        {"-0.0", py_neg(F(0.0)), "Float -0.0"},
        {"-complex", py_neg(C(0.0, 1.0)), "Complex (-0-1j)"},
        {"-Fraction", py_neg(Q(1, 2)), "Fraction Fraction(-1, 2)"},
    });
}

// 10**400 has no double, so mixing it with a Float or dividing it by 3 is Overflow, yet 10**400 /
// 10**400 is 1.0 and 1 / 10**400 is 0.0, so the quotient is formed before any conversion. 2**53 +
// 1 rounds once, to 9007199254740992.
TEST(Arith, LongIntBeyondTheDoubleRange) {
    const PyValue big = pow10(400);
    check({
        {"10**400 + 0.5", py_add(big, F(0.5)), "Overflow"},
        {"0.5 * 10**400", py_mul(F(0.5), big), "Overflow"},
        {"10**400 / 10**400", py_truediv(big, big), "Float 1.0"},
        {"10**400 / 3", py_truediv(big, I(3)), "Overflow"},
        {"1 / 10**400", py_truediv(I(1), big), "Float 0.0"},
        {"10**400 + 1j", py_add(big, C(0, 1)), "Type(\"unsupported operand for +\")"},
        {"2**53+1 / 1 rounds once", py_truediv(Z("9007199254740993"), Z("1")),
         "Float 9007199254740992.0"},
        {"(2**64+1) / 2 exact quotient", py_truediv(Z("18446744073709551617"), I(2)),
         "Float 9.223372036854776e+18"},
    });
}

// Any oversized product gives this same Unsupported text; 2**2100000 squared far exceeds the bit
// limit.
TEST(Arith, ProductsBeyondTheSizeLimit) {
    check({
        {"2**2100000 * 2**2100000", py_mul(pow2(2100000), pow2(2100000)),
         "Unsupported(\"an integer beyond 64 bits\")"},
    });
    // 2**(2**22 - 1) has exactly 4,194,304 bits; one more doubling is refused.
    EXPECT_TRUE(py_mul(pow2(4194302), I(2)).ok());
    EXPECT_EQ(show(py_mul(pow2(4194303), I(2))), "Unsupported(\"an integer beyond 64 bits\")");
    // A zero factor passes though the other operand sits at the limit, so the check measures the
    // product, not the operands.
    EXPECT_EQ(show(py_mul(pow2(4194303), I(0))), "Int 0");
}

// Every zero divisor is ZeroDivision, including 0.0, -0.0, False, 0j and Int 0 under a Complex,
// while inf / inf is nan; unsupported operand kinds are reported before the divisor is looked at,
// so None / 0.0 is a type error.
TEST(Arith, Division) {
    check({
        {"7 / 2", py_truediv(I(7), I(2)), "Float 3.5"},
        {"6 / 3", py_truediv(I(6), I(3)), "Float 2.0"},
        {"1 / 0", py_truediv(I(1), I(0)), "ZeroDivision"},
        {"1.0 / 0.0", py_truediv(F(1), F(0)), "ZeroDivision"},
        {"0.0 / 0.0", py_truediv(F(0), F(0)), "ZeroDivision"},
        {"1 / -0.0", py_truediv(I(1), F(-0.0)), "ZeroDivision"},
        {"None / 0.0 fails on the divisor first", py_truediv(new_none(), F(0)),
         "Type(\"unsupported operand for /\")"},
        {"'a' / 0", py_truediv(S("a"), I(0)), "Type(\"unsupported operand for /\")"},
        {"1 / False", py_truediv(I(1), B(false)), "ZeroDivision"},
        {"inf / inf", py_truediv(F(INFINITY), F(INFINITY)), "Float nan"},
        {"1 / Fraction(1, 2)", py_truediv(I(1), Q(1, 2)), "Fraction Fraction(2, 1)"},
        {"Fraction / 0", py_truediv(Q(1, 2), I(0)), "ZeroDivision"},
        {"Fraction / Float", py_truediv(Q(1, 2), F(0.25)), "Float 2.0"},
        {"Fraction / 0.0", py_truediv(Q(1, 2), F(0.0)), "ZeroDivision"},
        {"(1+2j) / 0j", py_truediv(C(1, 2), C(0, 0)), "ZeroDivision"},
        {"(1+2j) / 0", py_truediv(C(1, 2), I(0)), "ZeroDivision"},
        {"(1+2j) / (3+4j)", py_truediv(C(1, 2), C(3, 4)), "Complex (0.44+0.08j)"},
        {"1 / 2j (|c| < |d|)", py_truediv(I(1), C(0, 2)), "Complex -0.5j"},
        {"1 / complex(nan, 1)", py_truediv(I(1), C(NAN, 1)), "Complex (nan+nanj)"},
        {"(1+2j) / inf", py_truediv(C(1, 2), F(INFINITY)), "Complex 0j"},
    });
}

// + needs two sequences of the same kind. A repetition count must be an Int that fits in 64 bits,
// so True and 2**70 are refused, a negative count gives an empty sequence, and Tuple repetition is
// unsupported. A list minus another collection yields a Set, where 1, True and 1.0 are one element
// and 2.0 removes 2.
TEST(Arith, SequencesAndSetDifference) {
    check({
        {"'ab' + 'c'", py_add(S("ab"), S("c")), "Str 'abc'"},
        {"[1] + [2]", py_add(L({I(1)}), L({I(2)})), "List [1, 2]"},
        {"(1,) + (2,)", py_add(T({I(1)}), T({I(2)})), "Tuple (1, 2)"},
        {"[1] + (2,)", py_add(L({I(1)}), T({I(2)})), "Type(\"unsupported operand for +\")"},
        {"'ab' * 3", py_mul(S("ab"), I(3)), "Str 'ababab'"},
        {"2 * 'x'", py_mul(I(2), S("x")), "Str 'xx'"},
        {"'x' * -1", py_mul(S("x"), I(-1)), "Str ''"},
        {"'x' * True", py_mul(S("x"), B(true)), "Type(\"unsupported operand for *\")"},
        {"'x' * 2**70", py_mul(S("x"), pow2(70)), "Type(\"unsupported operand for *\")"},
        {"[1, 2] * 2", py_mul(L({I(1), I(2)}), I(2)), "List [1, 2, 1, 2]"},
        {"[1] * 0", py_mul(L({I(1)}), I(0)), "List []"},
        {"-2 * [1]", py_mul(I(-2), L({I(1)})), "List []"},
        {"(1,) * 2", py_mul(T({I(1)}), I(2)), "Type(\"unsupported operand for *\")"},
        {"[1, 1, 2, 3] - [2]", py_sub(L({I(1), I(1), I(2), I(3)}), L({I(2)})), "Set {1, 3}"},
        {"{1, 2, 3} - [2.0]", py_sub(SetOf({I(1), I(2), I(3)}), L({F(2.0)})), "Set {1, 3}"},
        {"[1, True, 1.0] - []", py_sub(L({I(1), B(true), F(1.0)}), L({})), "Set {1}"},
        {"[1] - {1}", py_sub(L({I(1)}), SetOf({I(1)})), "Set set()"},
        {"dict - dict", py_sub(D({}), D({})), "Type(\"unsupported operand for -\")"},
        {"None + 1", py_add(new_none(), I(1)), "Type(\"unsupported operand for +\")"},
        {"'a' - 'a'", py_sub(S("a"), S("a")), "Type(\"unsupported operand for -\")"},
        {"-'a'", py_neg(S("a")), "Type(\"unsupported operand for unary -\")"},
    });
}

// Addition builds a new list: appending to the sum through its write handle must leave both
// operands' reprs and blocks untouched.
TEST(Arith, OperandsAreNeverChanged) {
    PyValue left = L({I(1)});
    PyValue right = L({I(2)});
    const PyValue sum = py_add(left, right).value();
    sum.list_cell().write()->push_back(I(3));
    EXPECT_EQ(py_repr(left), "[1]");
    EXPECT_EQ(py_repr(right), "[2]");
    EXPECT_NE(sum.block(), left.block());
}

// Repetitions this large end the run with FatalStop instead of returning an error result, unlike
// the oversized products above.
TEST(Arith, HugeRepetitionIsAFatalStop) {
    EXPECT_THROW((void)py_mul(S("abc"), I(std::int64_t{1} << 40)), FatalStop);
    EXPECT_THROW((void)py_mul(L({I(1)}), I(kMax)), FatalStop);
}

// Cases expecting nan check only that the result is nan, infinities compare exactly, and the rest
// allow a relative error of 1e-12; an infinite part wins over a nan part.
TEST(Arith, ComplexAbs) {
    struct AbsCase {
        double re, im, expected;
    };
    const AbsCase cases[] = {
        {3, 4, 5},
        {-3, 4, 5},
        {0, 0, 0},
        {0, -2.5, 2.5},
        {1.5e308, 1.5e308, INFINITY},  // finite parts; the caller reports the overflow
        {1e308, 1e308, 1.4142135623730951e308},
        {INFINITY, NAN, INFINITY},
        {NAN, -INFINITY, INFINITY},
        {NAN, 1, NAN},
        {5e-324, 5e-324, 5e-324},  // subnormal parts: hypot rounds 7.07e-324 to the one subnormal
        {1e-310, 1e-310, 1.414213562373e-310},
        {1.0, 1e-20, 1.0},
    };
    for (const AbsCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.re) + " " + std::to_string(c.im));
        const double r = complex_abs(c.re, c.im);
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(r));
        } else if (std::isinf(c.expected)) {
            EXPECT_EQ(r, c.expected);
        } else {
            EXPECT_NEAR(r, c.expected, std::fabs(c.expected) * 1e-12);
        }
    }
    // Python's math.hypot gives these same doubles.
    EXPECT_EQ(complex_abs(3e200, 4e200), 4.9999999999999995e+200);
    EXPECT_EQ(complex_abs(1.0, 1.0), std::sqrt(2.0));
}

}  // namespace
}  // namespace ov
