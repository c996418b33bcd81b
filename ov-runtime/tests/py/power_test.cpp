/*
 * Tests `py_pow` for every kind of operand, comparing `show` text of the form "Kind value" or an
 * error's debug text. Integer powers stay `Int` while they fit in 64 bits, move to `LongInt`
 * beyond that, give `Float` for negative exponents, and are refused with `kBeyond` past a size
 * cap. Bases 0, 1 and -1 are answered for exponents of any size. `Fraction` bases raise exactly up
 * to an exponent of 100000. Float and complex rows fix NaN, zero, infinity and overflow outcomes.
 * The final test shows that `py_pow` takes no work step.
 */
#include "py/power.h"

#include <gtest/gtest.h>

#include <cmath>

#include "harness/py_test_support.h"
#include "py/big_values.h"
#include "py/work.h"

namespace ov {
namespace {

using namespace ov::test;

// Shared expected text for results refused as too large.
const char* kBeyond = "Unsupported(\"an integer beyond 64 bits\")";

// (-2)**63 is the `int64` minimum and stays `Int`, while 2**63 needs a `LongInt`. The largest
// power of two accepted is 2**4194304; 2**4194305 and 3**4194305 are refused, as is any exponent
// beyond 64 bits unless the base is 0, 1 or -1. (10**400)**-1 gives `Overflow`, since the base is
// past the double range.
TEST(Power, Integers) {
    check({
        {"2 ** 10", py_pow(I(2), I(10)), "Int 1024"},
        {"2 ** 63", py_pow(I(2), I(63)), "LongInt 9223372036854775808"},
        {"(-2) ** 63", py_pow(I(-2), I(63)), "Int -9223372036854775808"},
        {"(-3) ** 3", py_pow(I(-3), I(3)), "Int -27"},
        {"3 ** 40", py_pow(I(3), I(40)), "LongInt 12157665459056928801"},
        {"True ** 5", py_pow(B(true), I(5)), "Int 1"},
        {"0 ** 0", py_pow(I(0), I(0)), "Int 1"},
        {"0 ** -1", py_pow(I(0), I(-1)), "ZeroDivision"},
        {"2 ** -2", py_pow(I(2), I(-2)), "Float 0.25"},
        {"(-2) ** -1", py_pow(I(-2), I(-1)), "Float -0.5"},
        {"1 ** 10000000000", py_pow(I(1), I(10000000000)), "Int 1"},
        {"0 ** 10000000000", py_pow(I(0), I(10000000000)), "Int 0"},
        {"(-1) ** 10000000001", py_pow(I(-1), I(10000000001)), "Int -1"},
        {"(-1) ** 10000000000", py_pow(I(-1), I(10000000000)), "Int 1"},
        {"2 ** 4294967296", py_pow(I(2), I(4294967296)), kBeyond},
        {"2 ** 4194305", py_pow(I(2), I(4194305)), kBeyond},
        {"3 ** 4194305", py_pow(I(3), I(4194305)), kBeyond},
        {"(2**64) ** 2", py_pow(pow2(64), I(2)), "LongInt 340282366920938463463374607431768211456"},
        {"(2**64) ** -1", py_pow(pow2(64), I(-1)), "Float 5.421010862427522e-20"},
        {"(10**400) ** -1", py_pow(pow10(400), I(-1)), "Overflow"},
        {"2 ** (2**64)", py_pow(I(2), pow2(64)), kBeyond},
        {"1 ** (2**64)", py_pow(I(1), pow2(64)), "Int 1"},
        {"(-1) ** (2**64 + 1)", py_pow(I(-1), Z("18446744073709551617")), "Int -1"},
        {"0 ** (2**70)", py_pow(I(0), pow2(70)), "Int 0"},
        {"(2**64) ** (2**63)", py_pow(pow2(64), pow2(63)), kBeyond},
    });
    // Checks the largest accepted power of two directly: `mpz_sizeinbase` in base 2 gives its
    // exact bit count, 4194305.
    const PyResult big = py_pow(I(2), I(4194304));
    ASSERT_TRUE(big.ok());
    EXPECT_TRUE(big.value().is(PyKind::LongInt));
    EXPECT_EQ(mpz_sizeinbase(big.value().long_int().get_mpz_t(), 2), 4194305u);
}

// A `Fraction` raised to an integer (or to `True`, read as 1) stays exact. With a float or
// non-integral `Fraction` exponent, the result is a `Float`. An integral `Fraction` exponent acts
// as its integer: 2 ** Fraction(3, 1) gives `Int` 8, and 2 ** Fraction(-2, 1) gives the exact
// `Fraction` 1/4. A `LongInt` exponent on a `Fraction` base gives `Float` 0.0 rather than the
// exact-power error.
TEST(Power, Fractions) {
    check({
        {"Fraction(2, 3) ** 2", py_pow(Q(2, 3), I(2)), "Fraction Fraction(4, 9)"},
        {"Fraction(2, 3) ** -2", py_pow(Q(2, 3), I(-2)), "Fraction Fraction(9, 4)"},
        {"Fraction(-2, 3) ** -3", py_pow(Q(-2, 3), I(-3)), "Fraction Fraction(-27, 8)"},
        {"Fraction(5, 7) ** 0", py_pow(Q(5, 7), I(0)), "Fraction Fraction(1, 1)"},
        {"Fraction(0, 1) ** -1", py_pow(Q(0, 1), I(-1)), "ZeroDivision"},
        {"Fraction(1, 2) ** 100001", py_pow(Q(1, 2), I(100001)),
         "Unsupported(\"an exact power beyond 100000\")"},
        {"Fraction(1, 2) ** -100001", py_pow(Q(1, 2), I(-100001)),
         "Unsupported(\"an exact power beyond 100000\")"},
        {"Fraction(1, 2) ** 0.5", py_pow(Q(1, 2), F(0.5)), "Float 0.7071067811865476"},
        {"Fraction(1, 2) ** True", py_pow(Q(1, 2), B(true)), "Fraction Fraction(1, 2)"},
        {"Fraction(4, 1) ** Fraction(1, 2)", py_pow(Q(4, 1), Q(1, 2)), "Float 2.0"},
        {"Fraction ** 'x'", py_pow(Q(1, 2), S("x")), "Type(\"a number is required\")"},
        {"2 ** Fraction(-2, 1)", py_pow(I(2), Q(-2, 1)), "Fraction Fraction(1, 4)"},
        {"2 ** Fraction(3, 1)", py_pow(I(2), Q(3, 1)), "Int 8"},
        {"4 ** Fraction(1, 2)", py_pow(I(4), Q(1, 2)), "Float 2.0"},
        {"2.0 ** Fraction(3, 1)", py_pow(F(2.0), Q(3, 1)), "Float 8.0"},
        {"'x' ** Fraction(3, 1)", py_pow(S("x"), Q(3, 1)), "Type(\"unsupported operand for **\")"},
        {"2 ** Fraction(2**70, 1)", py_pow(I(2), new_fraction(mpq_class(pow2(70).long_int()))),
         kBeyond},
        {"Fraction(1, 2) ** (2**70)", py_pow(Q(1, 2), pow2(70)), "Float 0.0"},
    });
}

// A negative float to a non-integral power gives a `Complex`, not an error. A NaN base to the
// power 0 or -0.0 gives 1.0, and 1.0 to a NaN power gives 1.0. 0.0 ** -1.0 raises `ZeroDivision`,
// while 0.0 ** -inf gives inf. 10.0 ** 400 overflows, while 2.0 ** -1080 quietly becomes 0.0.
TEST(Power, Floats) {
    check({
        {"(-8.0) ** 2.0", py_pow(F(-8.0), F(2.0)), "Float 64.0"},
        {"(-8.0) ** (1/3)", py_pow(F(-8.0), F(1.0 / 3)),
         "Complex (1.0000000000000002+1.7320508075688772j)"},
        {"10.0 ** 400", py_pow(F(10.0), I(400)), "Overflow"},
        {"nan ** 0", py_pow(F(NAN), I(0)), "Float 1.0"},
        {"nan ** -0.0", py_pow(F(NAN), F(-0.0)), "Float 1.0"},
        {"1.0 ** nan", py_pow(F(1.0), F(NAN)), "Float 1.0"},
        {"2.0 ** nan", py_pow(F(2.0), F(NAN)), "Float nan"},
        {"nan ** 1", py_pow(F(NAN), I(1)), "Float nan"},
        {"0.0 ** -1.0", py_pow(F(0.0), F(-1.0)), "ZeroDivision"},
        {"0.0 ** -inf", py_pow(F(0.0), F(-INFINITY)), "Float inf"},
        {"inf ** 2", py_pow(F(INFINITY), I(2)), "Float inf"},
        {"2.0 ** -1080", py_pow(F(2.0), I(-1080)), "Float 0.0"},
        {"4 ** 0.5", py_pow(I(4), F(0.5)), "Float 2.0"},
        {"(2**64) ** 0.5", py_pow(pow2(64), F(0.5)), "Float 4294967296.0"},
        {"(10**400) ** 0.5", py_pow(pow10(400), F(0.5)), "Overflow"},
        {"'x' ** 2", py_pow(S("x"), I(2)), "Type(\"unsupported operand for **\")"},
        {"2 ** None", py_pow(I(2), new_none()), "Type(\"unsupported operand for **\")"},
        {"[1] ** 2", py_pow(L({I(1)}), I(2)), "Type(\"unsupported operand for **\")"},
    });
}

// A zero complex base to the power 0 gives 1, and a positive real exponent gives 0j. A negative or
// complex exponent raises `ZeroDivision`. Going by the row names, exponent 100 takes a fast path
// and gives exactly (1+0j), while 101 goes through the general formula and carries rounding error.
// An infinite part gives NaN parts rather than `Overflow`.
TEST(Power, Complex) {
    check({
        {"(1+1j) ** 2", py_pow(C(1, 1), I(2)), "Complex 2j"},
        {"(1+1j) ** -1", py_pow(C(1, 1), I(-1)), "Complex (0.5-0.5j)"},
        {"0j ** -1", py_pow(C(0, 0), I(-1)), "ZeroDivision"},
        {"0j ** 0", py_pow(C(0, 0), I(0)), "Complex (1+0j)"},
        {"0j ** 0.5", py_pow(C(0, 0), F(0.5)), "Complex 0j"},
        {"0j ** 1j", py_pow(C(0, 0), C(0, 1)), "ZeroDivision"},
        {"0j ** -0.5", py_pow(C(0, 0), F(-0.5)), "ZeroDivision"},
        {"1j ** 1j", py_pow(C(0, 1), C(0, 1)), "Complex (0.20787957635076193+0j)"},
        {"2 ** 1j", py_pow(I(2), C(0, 1)), "Complex (0.7692389013639721+0.6389612763136348j)"},
        {"(-1+0j) ** 0.5", py_pow(C(-1, 0), F(0.5)), "Complex (6.123233995736766e-17+1j)"},
        {"1j ** 101 (general formula)", py_pow(C(0, 1), I(101)),
         "Complex (4.408109496293883e-15+1j)"},
        {"1j ** 100 (fast path)", py_pow(C(0, 1), I(100)), "Complex (1+0j)"},
        {"(1e200+1e200j) ** 2", py_pow(C(1e200, 1e200), I(2)), "Overflow"},
        {"complex(inf, 0) ** 2", py_pow(C(INFINITY, 0), I(2)), "Complex (nan+nanj)"},
        {"'x' ** 1j", py_pow(S("x"), C(0, 1)), "Type(\"unsupported operand for **\")"},
        {"(10**400) ** 1j", py_pow(pow10(400), C(0, 1)), "Type(\"unsupported operand for **\")"},
    });
}

// Setting the limit to the current counter leaves no step to spend, so any counted step inside
// `py_pow` would fail with "work limit". The unchanged counter confirms none was taken. This test
// is not under the `WorkLimit` fixture, so it lifts the limit itself at the end.
TEST(Power, CountsNoWorkStep) {
    const std::uint64_t before = work_counter();
    set_work_limit(before);
    EXPECT_EQ(show(py_pow(F(2.0), F(3.0))), "Float 8.0");
    EXPECT_EQ(show(py_pow(I(3), I(3))), "Int 27");
    EXPECT_EQ(work_counter(), before);
    set_work_limit(kNoWorkLimit);
}

}  // namespace
}  // namespace ov
