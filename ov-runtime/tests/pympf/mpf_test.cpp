/*
 * Tests the multiple-precision float (mpf) value kind: how the Python operators route mixed
 * operands to it, how results depend on the working precision, how values convert in and out, and
 * how rounding to a precision breaks ties. The helpers build exact MPFR numbers inside an MpfScope
 * and wrap them with new_mpf. Results are rendered as kind-tagged text, so each case compares one
 * string. AtPrecision changes the working precision for one test and restores it on destruction.
 * Tests without one rely on the initial precision of 53 bits, at which results come back as plain
 * floats.
 */
#include "pympf/mpf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>

#include "py/arith.h"
#include "py/big_values.h"
#include "py/compare.h"
#include "py/convert.h"
#include "py/power.h"
#include "py/text.h"
#include "pympf/working_precision.h"

namespace ov {
namespace {

// The text of a result: "Float 3.0", "Mpf mpf('...')" or the error's debug text.
std::string show(const PyResult& r) {
    // Errors render through their debug text, so an expected failure reads as Kind("message") or
    // as a bare kind such as ZeroDivision.
    if (!r.ok()) return py_error_debug(r.error());
    const PyValue& v = r.value();
    if (v.is(PyKind::Float)) return "Float " + py_repr(v);
    if (v.is(PyKind::Mpf)) return "Mpf " + py_repr(v);
    // Every other kind is tagged by its type name; for example, an mpf plus a complex shows as
    // "complex (2+0j)".
    return std::string(type_name(v)) + " " + py_repr(v);
}

// Sets the double with round-to-nearest into an MpFloat of the given precision. At the default of
// 64 bits every double fits exactly, so no rounding happens.
MpFloat number(double x, std::uint64_t precision = 64) {
    MpfScope scope;
    MpFloat m(precision);
    mpfr_set_d(m.get(), x, MPFR_RNDN);
    return m;
}

// 1 + 2**-a (+ 2**-b when b > 0), exactly, at 192 bits.
MpFloat one_plus(long a, long b = 0) {
    MpfScope scope;
    MpFloat m(192);
    // Starts from 2**-a, adds the optional 2**-b, and adds 1 last. For example, one_plus(59, 60)
    // is 1 + 2**-59 + 2**-60, which needs 61 bits. The largest exponent used here is 100, which
    // needs 101 bits, so every value stays exact at 192.
    mpfr_set_ui_2exp(m.get(), 1, -a, MPFR_RNDN);
    // A b of 0 or less means no second term, so one_plus(58) is just 1 + 2**-58.
    if (b > 0) {
        MpFloat t(192);
        mpfr_set_ui_2exp(t.get(), 1, -b, MPFR_RNDN);
        mpfr_add(m.get(), m.get(), t.get(), MPFR_RNDN);
    }
    mpfr_add_ui(m.get(), m.get(), 1, MPFR_RNDN);
    return m;
}

// Always builds the mpf at 64 bits, whatever the working precision, so M(1.0) is exactly 1.
PyValue M(double x) {
    return new_mpf(number(x));
}

// Compares values only and ignores precision, so a 60-bit result can match a 192-bit expected
// value. NaN never compares equal here, because mpfr_equal_p is false for NaN.
bool same_number(const MpFloat& a, const MpFloat& b) {
    MpfScope scope;
    return mpfr_equal_p(a.get(), b.get()) != 0;
}

// Sets the working precision for one test and puts it back.
class AtPrecision {
  public:
    // The value that set_mp_prec returns is stored and handed back to it in the destructor. The
    // precision is therefore restored even when a failed assertion ends the test early.
    explicit AtPrecision(std::uint64_t bits) : old_(set_mp_prec(bits)) {}
    ~AtPrecision() { set_mp_prec(old_); }

  private:
    std::uint64_t old_;
};

// The result is evaluated while the initializer list is built, before check_mpf runs. All cases of
// one list therefore see the precision in force at that point.
struct MpfCase {
    const char* name;
    PyResult result;
    const char* expected;
};

void check_mpf(std::initializer_list<MpfCase> cases) {
    for (const MpfCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(show(c.result), c.expected);
    }
}

// mpf_binop declines when no operand is an mpf or when the other operand is complex. py_add then
// falls back to complex arithmetic, which is why mpf + complex gives a complex.
TEST(Mpf, HookDeclinesWithoutAnMpfOrWithAComplex) {
    EXPECT_FALSE(mpf_binop(new_int(1), new_float(2.0), "+"));
    EXPECT_FALSE(mpf_binop(M(1.0), new_complex(1.0, 0.0), "+"));
    EXPECT_FALSE(mpf_binop(new_complex(1.0, 0.0), M(1.0), "**"));
    EXPECT_EQ(show(py_add(M(1.0), new_complex(1.0, 0.0))), "complex (2+0j)");
}

TEST(Mpf, AtTheInitialPrecisionResultsAreFloats) {
    // Every expected "Float ..." below depends on the precision being 53. If another value were in
    // force, this assert stops the test before any case runs.
    ASSERT_EQ(mp_prec(), 53u);
    // An integer wider than 64 bits, to show that a LongInt operand is accepted.
    const PyValue long_int = int_result(mpz_class("100000000000000000000000000001"));
    check_mpf({
        {"mpf 1 + 2", py_add(M(1.0), new_int(2)), "Float 3.0"},
        {"mpf 1 / 3: one rounding of the 117-bit quotient", py_truediv(M(1.0), new_int(3)),
         "Float 0.3333333333333333"},
        {"2 - mpf 0.5", py_sub(new_int(2), M(0.5)), "Float 1.5"},
        {"mpf * LongInt", py_mul(M(1.0), long_int), "Float 1e+29"},
        {"Fraction * mpf", py_mul(new_fraction(mpq_class(1, 3)), M(3.0)), "Float 1.0"},
        {"True + mpf", py_add(new_bool(true), M(0.25)), "Float 1.25"},
        {"mpf + str", py_add(M(1.0), new_str("a")), "Type(\"unsupported operand type(s) for +\")"},
        {"None ** mpf", py_pow(new_none(), M(1.0)), "Type(\"unsupported operand type(s) for **\")"},
        {"-mpf", py_neg(M(2.0)), "Float -2.0"},
        {"-mpf 0 gives +0.0", py_neg(M(0.0)), "Float 0.0"},
        {"abs(mpf -inf)", PyResult(mpf_abs(M(-INFINITY))), "Float inf"},
        {"abs(mpf nan)", PyResult(mpf_abs(M(NAN))), "Float nan"},
    });
    // The quotient of 1/3 at 117 bits rounds to the same double as 1.0 / 3.0.
    EXPECT_EQ(py_truediv(M(1.0), new_int(3)).value().as_float(), 1.0 / 3.0);
}

// Division by any zero, including -0.0, is ZeroDivision rather than infinity. A zero base with a
// negative or -inf exponent is ZeroDivision too. A negative base (even -0) with a non-integer
// exponent, and -inf ** nan, are refused as an unsupported complex power. By contrast, 0 ** nan
// gives 0.0.
TEST(Mpf, DivisionAndPowerRules) {
    check_mpf({
        {"mpf / 0", py_truediv(M(1.0), new_int(0)), "ZeroDivision"},
        {"mpf / -0.0", py_truediv(M(1.0), new_float(-0.0)), "ZeroDivision"},
        {"mpf / inf", py_truediv(M(1.0), new_float(INFINITY)), "Float 0.0"},
        {"mpf / nan", py_truediv(M(1.0), new_float(NAN)), "Float nan"},
        {"-8 ** Fraction(1, 3)", py_pow(M(-8.0), new_fraction(mpq_class(1, 3))),
         "Unsupported(\"a complex power (mpc) of a negative mpf\")"},
        {"-8 ** 3", py_pow(M(-8.0), new_int(3)), "Float -512.0"},
        {"2 ** -2", py_pow(M(2.0), new_int(-2)), "Float 0.25"},
        {"2 ** 0.5", py_pow(M(2.0), new_float(0.5)), "Float 1.4142135623730951"},
        {"0 ** -1", py_pow(M(0.0), new_int(-1)), "ZeroDivision"},
        {"0 ** -0.5", py_pow(M(0.0), new_float(-0.5)), "ZeroDivision"},
        {"0 ** -inf", py_pow(M(0.0), new_float(-INFINITY)), "ZeroDivision"},
        {"0 ** inf", py_pow(M(0.0), new_float(INFINITY)), "Float 0.0"},
        {"0 ** nan", py_pow(M(0.0), new_float(NAN)), "Float 0.0"},
        {"0 ** 0.5", py_pow(M(0.0), new_float(0.5)), "Float 0.0"},
        {"0 ** 0", py_pow(M(0.0), new_int(0)), "Float 1.0"},
        {"-0 ** 0.5", py_pow(M(-0.0), new_float(0.5)),
         "Unsupported(\"a complex power (mpc) of a negative mpf\")"},
        {"-inf ** nan", py_pow(M(-INFINITY), new_float(NAN)),
         "Unsupported(\"a complex power (mpc) of a negative mpf\")"},
        {"nan ** 0.5", py_pow(M(NAN), new_float(0.5)), "Float nan"},
        {"inf ** 0.5", py_pow(M(INFINITY), new_float(0.5)), "Float inf"},
        {"2 ** mpf 10", py_pow(new_int(2), M(10.0)), "Float 1024.0"},
        // An integer exponent below 1e9 takes the integer power, so a negative base is fine ...
        {"-2 ** 999999999.0", py_pow(M(-2.0), new_float(999999999.0)), "Float -inf"},
        // ... while 1e9 itself takes the general power, which refuses a negative base.
        {"-2 ** 1e9", py_pow(M(-2.0), new_float(1e9)),
         "Unsupported(\"a complex power (mpc) of a negative mpf\")"},
        {"2 ** 1e9", py_pow(M(2.0), new_float(1e9)), "Float inf"},
    });
}

TEST(Mpf, ComparisonsAndConversions) {
    // 1/3 at 100 bits lies above the double nearest to 1/3.
    AtPrecision prec(100);
    // At 100 bits the quotient stays an mpf and holds more bits than the double 1/3.
    const PyValue third = py_truediv(M(1.0), new_int(3)).value();
    ASSERT_TRUE(third.is(PyKind::Mpf));
    const PyValue third_double = new_float(1.0 / 3.0);
    EXPECT_TRUE(py_lt(third_double, third).value());  // exact comparison
    EXPECT_FALSE(py_eq(third_double, third));
    EXPECT_TRUE(py_le(third, third_double).value());  // both rounded to doubles first
    EXPECT_TRUE(py_eq(new_int(1), M(1.0)));
    // Signed zeros compare equal and NaN is unequal to itself, as with doubles.
    EXPECT_TRUE(py_eq(M(0.0), M(-0.0)));
    EXPECT_FALSE(py_eq(M(NAN), M(NAN)));
    // Against a value that is not a number, mpf_compare reports unordered rather than an error.
    EXPECT_EQ(mpf_compare(M(1.0), new_str("1")), std::partial_ordering::unordered);
    // A 401-digit integer lies beyond the double range, yet infinity still compares greater.
    EXPECT_EQ(mpf_compare(M(INFINITY), int_result(mpz_class("1" + std::string(400, '0')))),
              std::partial_ordering::greater);
    // Truthiness follows zeroness: 0 is false and NaN is true.
    EXPECT_FALSE(py_truthy(M(0.0)));
    EXPECT_TRUE(py_truthy(M(NAN)));
    // The 100-bit third converts to the nearest double.
    EXPECT_EQ(py_to_f64(third).value(), 1.0 / 3.0);
    // -0 converts to a double with its sign bit clear, that is +0.0.
    EXPECT_FALSE(std::signbit(py_to_f64(M(-0.0)).value()));
    // repr shows the shortest digits of the double, not all 100 bits.
    EXPECT_EQ(py_repr(third), "mpf('0.3333333333333333')");
    EXPECT_EQ(py_str(M(1e300)), "mpf('1e+300')");
}

TEST(Mpf, ConversionIntoMultiplePrecision) {
    // At 64 bits: every Int and double exactly; longer integers and fractions rounded once.
    EXPECT_TRUE(same_number(*py_to_mpf(new_int(std::numeric_limits<std::int64_t>::min())),
                            mpf_parse_decimal("-9223372036854775808", 64)));
    // 2**65 + 1 needs 66 bits, so at 64 bits the trailing 1 is rounded away, leaving 2**65.
    const MpFloat big = *py_to_mpf(int_result(mpz_class("36893488147419103233")));  // 2**65 + 1
    // The conversion uses 64 bits here, not the width the integer needs.
    EXPECT_EQ(big.precision(), 64u);
    EXPECT_TRUE(same_number(big, mpf_parse_decimal("36893488147419103232", 64)));
    {
        // The fraction is rounded once, so it must equal MPFR's own 1 ÷ 3 at 64 bits with
        // round-to-nearest.
        const MpFloat third = *py_to_mpf(new_fraction(mpq_class(1, 3)));
        MpfScope scope;
        MpFloat expected(64);
        mpfr_set_ui(expected.get(), 1, MPFR_RNDN);
        mpfr_div_ui(expected.get(), expected.get(), 3, MPFR_RNDN);
        EXPECT_TRUE(mpfr_equal_p(third.get(), expected.get()));
    }
    // A 30-digit integer parsed at 53 bits gives the same double as the literal.
    EXPECT_EQ(mpf_to_f64(mpf_parse_decimal("123456789012345678901234567890", 53)),
              1.2345678901234568e29);
    // None, complex, str and list have no mpf form, and py_to_mpf returns an empty result for
    // each.
    for (const PyValue& v : {new_none(), new_complex(1, 0), new_str("1"), new_list({})}) {
        EXPECT_FALSE(py_to_mpf(v)) << type_name(v);
    }
    // With the working precision at 200, a converted Int carries 200 bits instead of 64.
    AtPrecision prec(200);
    EXPECT_EQ(py_to_mpf(new_int(1))->precision(), 200u);
}

// Above 53 bits the operators return mpf values at the working precision instead of floats.
TEST(Mpf, AtAHigherPrecisionResultsAreMpfValues) {
    AtPrecision prec(100);
    const PyResult third = py_truediv(M(1.0), new_int(3));
    ASSERT_TRUE(third.ok());
    ASSERT_TRUE(third.value().is(PyKind::Mpf));
    const MpFloat& q = mpf_value(third.value());
    EXPECT_EQ(q.precision(), 100u);
    {
        MpfScope scope;
        MpFloat expected(100);
        mpfr_set_ui(expected.get(), 1, MPFR_RNDN);
        mpfr_div_ui(expected.get(), expected.get(), 3, MPFR_RNDN);
        EXPECT_TRUE(mpfr_equal_p(q.get(), expected.get()));
    }
    // (1/3) * 3 rounds back to exactly 1 at 100 bits.
    check_mpf({
        {"mpf 1 + 2", py_add(M(1.0), new_int(2)), "Mpf mpf('3.0')"},
        {"-mpf", py_neg(M(2.0)), "Mpf mpf('-2.0')"},
        {"abs(-mpf)", PyResult(mpf_abs(M(-2.5))), "Mpf mpf('2.5')"},
        {"(1/3) * 3", py_mul(third.value(), new_int(3)), "Mpf mpf('1.0')"},
    });
}

TEST(Mpf, RoundingKeepsTiesToEven) {
    // At 60 bits the kept mantissa ends at 2**-59.
    AtPrecision prec(60);
    struct RoundCase {
        const char* name;
        MpFloat value;
        MpFloat expected;
    };
    // At 60 bits the last kept bit is worth 2**-59. 1 + 2**-59 + 2**-60 is an exact tie with last
    // bit 1, so it rounds up to 1 + 2**-58. 1 + 2**-60 is a tie with last bit 0 and stays 1. 1 +
    // 2**-60 + 2**-100 is above the tie and goes to 1 + 2**-59. 1 + 2**-61 + 2**-62 is below the
    // tie and goes to 1.
    const RoundCase cases[] = {
        {"last kept bit 1, exact tie: up", one_plus(59, 60), one_plus(58)},
        {"last kept bit 0, exact tie: stays", one_plus(60), number(1.0)},
        {"above the tie: up", one_plus(60, 100), one_plus(59)},
        {"below the tie: down", one_plus(61, 62), number(1.0)},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The result carries exactly the requested 60 bits, whatever the input's precision.
        const MpFloat r = mpf_round(c.value, 60);
        EXPECT_EQ(r.precision(), 60u);
        EXPECT_TRUE(same_number(r, c.expected));
        // The operators round the same way (the sum is exact at 124 bits).
        const PyResult sum = py_add(new_mpf(c.value), new_int(0));
        EXPECT_TRUE(same_number(mpf_value(sum.value()), c.expected));
    }
    // A mantissa whose words hold no more bits than asked, and precision 0, come back unchanged.
    EXPECT_EQ(mpf_round(number(1.5, 64), 64).precision(), 64u);
    EXPECT_EQ(mpf_round(number(1.5, 100), 128).precision(), 100u);
    EXPECT_EQ(mpf_round(number(1.5, 100), 0).precision(), 100u);
    // A carry out of the largest exponent gives the infinity of the sign.
    MpfScope scope;
    // Builds -(2**192 - 1) * 2**(INT32_MAX - 192): 192 one bits whose top sits at the largest
    // int32 exponent. Rounding these to 60 bits carries into the bit above that exponent.
    MpFloat top(192);
    mpfr_set_ui_2exp(top.get(), 1, 192, MPFR_RNDN);
    mpfr_sub_ui(top.get(), top.get(), 1, MPFR_RNDN);  // 192 one bits
    mpfr_mul_2si(top.get(), top.get(), std::numeric_limits<std::int32_t>::max() - 192, MPFR_RNDN);
    mpfr_neg(top.get(), top.get(), MPFR_RNDN);
    // The value must be finite and nonzero before rounding, so an infinity can only come from the
    // carry.
    ASSERT_TRUE(mpfr_regular_p(top.get()));
    const MpFloat r = mpf_round(top, 60);
    EXPECT_TRUE(mpfr_inf_p(r.get()) && mpfr_sgn(r.get()) < 0);
}

TEST(Mpf, ThreadEndReleasesTheConstantCaches) {
    // A general power fills MPFR's per-thread constants; the leak checker of the sanitizer build
    // sees them if the thread's end does not give them back.
    double result = 0.0;
    // The worker sets its own precision and runs a general power (a non-integer exponent). Only
    // the double result crosses back, and it is read after join.
    std::thread worker([&] {
        AtPrecision prec(200);
        const PyResult r = py_pow(M(3.0), new_float(0.5));
        result = py_to_f64(r.value()).value();
    });
    worker.join();
    // 3 ** 0.5 at 200 bits rounds to the same double as std::sqrt(3.0).
    EXPECT_EQ(result, std::sqrt(3.0));
}

}  // namespace
}  // namespace ov
