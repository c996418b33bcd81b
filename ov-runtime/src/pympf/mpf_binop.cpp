// The operators' multiple-precision hook: + - * / ** when an operand is an Mpf.
#include <algorithm>
#include <cmath>
#include <string>

#include "pympf/mpf.h"
#include "pympf/working_precision.h"

namespace ov {

namespace {

PyError unsupported_types(const char* op) {
    return PyError::Type(std::string("unsupported operand type(s) for ") + op);
}

bool is_finite_zero(mpfr_srcptr x) {
    return mpfr_zero_p(x) != 0;
}

// a ** b at `w` bits by the power rules of mpmath's mpf.
Result<MpFloat> mpf_power(const MpFloat& a, const MpFloat& b, std::uint64_t w) {
    const mpfr_srcptr x = a.get();
    const mpfr_srcptr y = b.get();
    MpFloat r(w);
    // An integer exponent below 1e9 in magnitude: the integer power.
    if (mpfr_number_p(y) && mpfr_integer_p(y) && std::fabs(mpfr_get_d(y, MPFR_RNDN)) < 1e9) {
        if (is_finite_zero(x) && mpfr_sgn(y) < 0) return PyError::ZeroDivision();
        const long n = mpfr_get_si(y, MPFR_RNDN);
        if (n >= 0) {
            mpfr_pow_ui(r.get(), x, static_cast<unsigned long>(n), MPFR_RNDN);
        } else {
            // 1 / a**(-n), each step rounded to w bits.
            MpFloat t(w);
            mpfr_pow_ui(t.get(), x, static_cast<unsigned long>(-n), MPFR_RNDN);
            mpfr_ui_div(r.get(), 1, t.get(), MPFR_RNDN);
        }
        return r;
    }
    // Every other exponent (a fraction, 1e9 or more, NaN, an infinity), by the base.
    const bool general = mpfr_nan_p(x) || (mpfr_inf_p(x) && mpfr_sgn(x) > 0) ||
                         (mpfr_regular_p(x) && mpfr_sgn(x) > 0);
    if (general) {
        mpfr_pow(r.get(), x, y, MPFR_RNDN);
        return r;
    }
    if (mpfr_signbit(x)) {  // -inf, a negative number, -0
        return PyError::Unsupported("a complex power (mpc) of a negative mpf");
    }
    // +0
    if (mpfr_inf_p(y) ? mpfr_sgn(y) < 0 : (mpfr_number_p(y) && mpfr_sgn(y) < 0)) {
        return PyError::ZeroDivision();
    }
    mpfr_set_zero(r.get(), 1);
    return r;
}

}  // namespace

std::optional<PyResult> mpf_binop(const PyValue& a, const PyValue& b, const char* op) {
    if (!a.is(PyKind::Mpf) && !b.is(PyKind::Mpf)) return std::nullopt;
    if (a.is(PyKind::Complex) || b.is(PyKind::Complex)) return std::nullopt;
    const std::optional<MpFloat> x = py_to_mpf(a);
    const std::optional<MpFloat> y = py_to_mpf(b);
    if (!x || !y) return PyResult(unsupported_types(op));

    const std::uint64_t w = std::max<std::uint64_t>(mp_prec(), 53) + 64;
    MpfScope scope;
    const std::string_view o(op);
    if (o == "**") {
        Result<MpFloat> power = mpf_power(*x, *y, w);
        if (!power.ok()) return PyResult(std::move(power).error());
        return PyResult(mpf_result(std::move(power).value()));
    }
    MpFloat r(w);
    if (o == "+") {
        mpfr_add(r.get(), x->get(), y->get(), MPFR_RNDN);
    } else if (o == "-") {
        mpfr_sub(r.get(), x->get(), y->get(), MPFR_RNDN);
    } else if (o == "*") {
        mpfr_mul(r.get(), x->get(), y->get(), MPFR_RNDN);
    } else if (o == "/") {
        // A NaN or infinite divisor is divided by as MPFR does; only a finite zero fails.
        if (is_finite_zero(y->get())) return PyResult(PyError::ZeroDivision());
        mpfr_div(r.get(), x->get(), y->get(), MPFR_RNDN);
    } else {
        return std::nullopt;  // no other operator is offered to the hook
    }
    return PyResult(mpf_result(std::move(r)));
}

}  // namespace ov
