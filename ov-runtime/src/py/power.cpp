/*
 * Computes base ** exponent by dispatching on the operand kinds. py_pow handles a pair of Floats
 * directly, then offers the binary-operator hooks, then tries the complex, Fraction, 64-bit
 * integer and long-integer kernels, and finally converts real operands to doubles. The integer
 * kernels answer bases -1, 0 and 1 without a size check and try exact 64-bit square-and-multiply.
 * Only then do they fall back to bigint_pow, which refuses results whose bit length would pass
 * kMaxPowerBits. float_pow settles the NaN, zero and overflow cases around std::pow, and sends a
 * negative base with a fractional exponent to complex_pow.
 */
#include "py/power.h"

#include <cmath>
#include <optional>

#include "py/arith.h"
#include "py/big_values.h"
#include "py/convert.h"
#include "py/exact_fraction.h"
#include "py/hooks.h"
#include "pyfrac/bigint.h"

namespace ov {

namespace {

// The cap on the bit length of an exact power, 4194304 bits; bigint_pow estimates the result as (n
// - 1) * e bits for an n-bit base.
constexpr std::uint64_t kMaxPowerBits = std::uint64_t{1} << 22;
// For any base with |f| >= 2, an exponent of 2^32 or more is already past the bigint_pow cap, so
// int_pow gives the same error without calling it.
constexpr std::uint64_t kMaxSmallBaseExponent = std::uint64_t{1} << 32;

PyError beyond_64_bits() {
    return PyError::Unsupported("an integer beyond 64 bits");
}

bool is_real(const PyValue& v) {
    return v.is_integer() || v.is(PyKind::Float) || v.is(PyKind::Mpf);
}

// Square and multiply, low bit first; nothing on the first 64-bit overflow.
std::optional<std::int64_t> small_pow(std::int64_t base, std::uint64_t e) {
    std::int64_t result = 1;
    std::int64_t square = base;
    while (true) {
        if ((e & 1) != 0 && __builtin_mul_overflow(result, square, &result)) return std::nullopt;
        e >>= 1;
        if (e == 0) return result;
        if (__builtin_mul_overflow(square, square, &square)) return std::nullopt;
    }
}

PyResult double_pow(const PyValue& base, const PyValue& exponent) {
    OV_TRY(x, py_to_f64(base));
    OV_TRY(y, py_to_f64(exponent));
    return float_pow(x, y);
}

// A negative exponent gives a Float, as in 2 ** -1 = 0.5, or ZeroDivision for base 0. The bases
// -1, 0 and 1 are answered before the exponent cap because their powers never grow; 0 ** 0 is 1.
PyResult int_pow(std::int64_t f, std::int64_t e) {
    if (e < 0) {
        if (f == 0) return PyError::ZeroDivision();
        return float_pow(static_cast<double>(f), static_cast<double>(e));
    }
    if (f == -1) return new_int((e & 1) != 0 ? -1 : 1);
    if (f == 0) return new_int(e == 0 ? 1 : 0);
    if (f == 1) return new_int(1);
    const auto ue = static_cast<std::uint64_t>(e);
    if (ue >= kMaxSmallBaseExponent) return beyond_64_bits();
    // On 64-bit overflow the same power is recomputed exactly with GMP.
    if (auto r = small_pow(f, ue)) return new_int(*r);
    return bigint_pow(mpz_from_i64(f), ue);
}

// At least one operand is a LongInt. A negative exponent gives a Float, as with small integers.
PyResult long_int_pow(const PyValue& base, const PyValue& exponent) {
    const mpz_class e = integer_to_mpz(exponent);
    if (sgn(e) < 0) return double_pow(base, exponent);
    const mpz_class b = integer_to_mpz(base);
    if (sgn(b) == 0) return new_int(0);
    if (b == 1) return new_int(1);
    if (b == -1) return new_int(mpz_odd_p(e.get_mpz_t()) ? -1 : 1);
    const auto ue = mpz_to_u64(e);
    // An exponent that does not fit 64 unsigned bits can only come with a base other than 0, 1 and
    // -1, which were answered above.
    if (!ue) return beyond_64_bits();
    return bigint_pow(b, *ue);
}

// The whole exponent of a Fraction power: Bool, Int, or a Fraction with denominator 1.
// Nothing for any other exponent; an error when a whole Fraction does not fit 64 bits.
Result<std::optional<std::int64_t>> whole_exponent(const PyValue& exponent) {
    if (exponent.is_small_int()) return std::optional<std::int64_t>(exponent.small_int());
    if (exponent.is(PyKind::Fraction) && exponent.fraction().get_den() == 1) {
        const auto e = mpz_to_i64(exponent.fraction().get_num());
        if (!e) return beyond_64_bits();
        return std::optional<std::int64_t>(*e);
    }
    return std::optional<std::int64_t>();
}

// Moves either the exact fraction or its error into a PyResult.
PyResult fraction_result(Result<mpq_class> r) {
    if (!r.ok()) return std::move(r).error();
    return new_fraction(std::move(r).value());
}

// A non-whole exponent gives a Float. An integer base with a negative whole exponent stays exact,
// so 2 ** -2 becomes Fraction 1/4. A non-negative one re-enters py_pow with an Int exponent and
// returns an integer.
PyResult fraction_power(const PyValue& base, const PyValue& exponent) {
    OV_TRY(e, whole_exponent(exponent));
    if (!e) {
        if (is_real(base) || base.is(PyKind::Fraction)) return double_pow(base, exponent);
        return unsupported_operand("**");
    }
    if (base.is_integer()) {
        if (*e < 0) return fraction_result(fraction_pow(mpq_class(integer_to_mpz(base)), *e));
        return py_pow(base, new_int(*e));
    }
    if (base.is(PyKind::Fraction)) return fraction_result(fraction_pow(base.fraction(), *e));
    if (base.is(PyKind::Float) || base.is(PyKind::Mpf)) return double_pow(base, exponent);
    return unsupported_operand("**");
}

// Binary exponentiation over the bits of n, with n from 1 to 100, so at most 7 rounds. For n = 5:
// mask 1 sets r = x, mask 2 only squares p to x^4, and mask 4 sets r = x * x^4. With n = 0 the
// loop does not run and r is 1.
ComplexParts powu(ComplexParts x, std::int64_t n) {
    ComplexParts r{1.0, 0.0};
    ComplexParts p = x;
    for (std::int64_t mask = 1; mask <= n; mask <<= 1) {
        if ((n & mask) != 0) r = complex_mul(r, p);
        p = complex_mul(p, p);
    }
    return r;
}

bool finite(ComplexParts c) {
    return std::isfinite(c.re) && std::isfinite(c.im);
}

}  // namespace

// The size check comes before the e == 0 case. Example: base 1000 has 10 bits, so any e above
// 4194304 / 9 = 466033 is refused.
PyResult bigint_pow(const mpz_class& base, std::uint64_t e) {
    const std::uint64_t n = bit_length(base);
    if (n >= 2 && e > kMaxPowerBits / (n - 1)) return beyond_64_bits();
    if (e == 0) return new_int(1);
    if (n <= 1) {
        // 0, 1 or -1, whatever the size of the exponent.
        if (n == 0) return new_int(0);
        return new_int(sgn(base) < 0 && (e & 1) != 0 ? -1 : 1);
    }
    mpz_class power;
    mpz_pow_ui(power.get_mpz_t(), base.get_mpz_t(), static_cast<unsigned long>(e));
    return int_result(std::move(power));
}

// The special cases are tested in order: y == 0 gives 1.0 even for a NaN x, and NaN ** y stays
// NaN. x ** NaN is 1.0 only for x == 1. Zero to a finite negative power raises ZeroDivision.
PyResult float_pow(double x, double y) {
    if (y == 0.0) return new_float(1.0);
    if (std::isnan(x)) return new_float(x);
    if (std::isnan(y)) return new_float(x == 1.0 ? 1.0 : y);
    if (x == 0.0 && std::isfinite(y) && y < 0.0) return PyError::ZeroDivision();
    // Here std::pow would return NaN; (-8) ** 0.5 becomes a Complex instead.
    if (x < 0.0 && std::isfinite(y) && y != std::floor(y)) {
        return complex_pow(ComplexParts{x, 0.0}, ComplexParts{y, 0.0});
    }
    const double r = std::pow(x, y);
    // An infinite result from finite inputs is an Overflow; infinite inputs may give infinity as a
    // value.
    if (std::isfinite(x) && std::isfinite(y) && std::isinf(r)) return PyError::Overflow();
    return new_float(r);
}

PyResult complex_pow(ComplexParts base, ComplexParts exponent) {
    const double a = base.re, b = base.im, c = exponent.re, d = exponent.im;
    ComplexParts result;
    // A whole real exponent up to 100 in magnitude is multiplied out exactly. For n <= 0 the
    // reciprocal of the positive power is taken, and 1 / 1 makes z ** 0 equal 1.
    if (d == 0.0 && c == std::floor(c) && std::fabs(c) <= 100.0) {
        const auto n = static_cast<std::int64_t>(c);
        if (n >= 1) {
            result = powu(base, n);
        } else {
            OV_TRY(q, complex_div(ComplexParts{1.0, 0.0}, powu(base, -n)));
            result = q;
        }
    } else if (a == 0.0 && b == 0.0) {
        // A zero base reaches here only with an exponent that is not a whole real number up to
        // 100. A positive real exponent gives 0.
        if (c < 0.0 || d != 0.0) return PyError::ZeroDivision();  // a NaN d too
        result = ComplexParts{0.0, 0.0};
    } else {
        // Polar form: |z|^c * e^(-angle*d) is the length, and angle*c + d*ln|z| is the phase.
        const double magnitude = std::hypot(a, b);
        double length = std::pow(magnitude, c);
        const double angle = std::atan2(b, a);
        double phase = angle * c;
        if (d != 0.0) {
            length /= std::exp(angle * d);
            phase += d * std::log(magnitude);
        }
        result = ComplexParts{length * std::cos(phase), length * std::sin(phase)};
    }
    if (finite(base) && finite(exponent) && !finite(result)) return PyError::Overflow();
    return new_complex(result.re, result.im);
}

// The Float pair is tested before the hooks, so hooks never see it. If either operand cannot be
// converted to complex, control falls through to the later branches, which end in the
// unsupported-operand error.
PyResult py_pow(const PyValue& base, const PyValue& exponent) {
    if (base.is(PyKind::Float) && exponent.is(PyKind::Float)) {
        return float_pow(base.as_float(), exponent.as_float());
    }
    if (auto answer = offer_binop_hooks(base, exponent, "**")) return std::move(*answer);
    if (base.is(PyKind::Complex) || exponent.is(PyKind::Complex)) {
        const auto x = py_to_complex(base);
        const auto y = py_to_complex(exponent);
        if (x && y) return complex_pow(*x, *y);
    }
    if (base.is(PyKind::Fraction) || exponent.is(PyKind::Fraction)) {
        return fraction_power(base, exponent);
    }
    if (base.is_small_int() && exponent.is_small_int()) {
        return int_pow(base.small_int(), exponent.small_int());
    }
    if ((base.is(PyKind::LongInt) && exponent.is_integer()) ||
        (exponent.is(PyKind::LongInt) && base.is_integer())) {
        return long_int_pow(base, exponent);
    }
    // What remains is Float or Mpf mixed with an integer, or two Mpf values; the power is computed
    // in doubles.
    if (!is_real(base) || !is_real(exponent)) return unsupported_operand("**");
    return double_pow(base, exponent);
}

}  // namespace ov
