#include "pymath/math_rounding.h"

#include <cmath>

#include "py/big_values.h"

namespace ov {
namespace {

// Below this magnitude a rounded double is an Int at once; the bound is kept short of 2^63 so
// that the conversion can never leave the 64-bit range.
constexpr double kIntResultLimit = 9.2e18;

// An integral, finite double as an Int or LongInt.
PyValue integral_float_value(double r) {
    if (std::fabs(r) < kIntResultLimit) return new_int(static_cast<std::int64_t>(r));
    mpz_class exact;
    mpz_set_d(exact.get_mpz_t(), r);  // exact: r is integral
    return int_result(std::move(exact));
}

}  // namespace

std::optional<MathRounding> math_rounding_by_name(std::string_view name) {
    if (name == "floor") return MathRounding::Floor;
    if (name == "ceil") return MathRounding::Ceil;
    if (name == "trunc") return MathRounding::Trunc;
    return std::nullopt;
}

std::optional<PyValue> round_exact(MathRounding how, const PyValue& x) {
    if (x.is(PyKind::LongInt)) return py_clone(x);
    if (!x.is(PyKind::Fraction)) return std::nullopt;
    const mpq_class& q = x.fraction();
    mpz_class r;
    switch (how) {
        case MathRounding::Floor:
            mpz_fdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
            break;
        case MathRounding::Ceil:
            mpz_cdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
            break;
        case MathRounding::Trunc:
            mpz_tdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
            break;
    }
    return int_result(std::move(r));
}

PyResult round_float(MathRounding how, const PyValue& original, double x) {
    if (original.is(PyKind::Int)) return py_clone(original);
    if (std::isnan(x)) return PyError::Value("cannot convert float NaN to integer");
    if (std::isinf(x)) return PyError::Overflow();
    switch (how) {
        case MathRounding::Floor:
            return integral_float_value(std::floor(x));
        case MathRounding::Ceil:
            return integral_float_value(std::ceil(x));
        case MathRounding::Trunc:
            break;
    }
    return integral_float_value(std::trunc(x));
}

}  // namespace ov
