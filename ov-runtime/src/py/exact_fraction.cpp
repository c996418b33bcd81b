#include "py/exact_fraction.h"

#include <cmath>

namespace ov {

Result<mpq_class> fraction_from_f64(double x) {
    if (std::isnan(x)) return PyError::Value("cannot convert NaN to integer ratio");
    if (std::isinf(x)) return PyError::Overflow();
    mpq_class q;
    mpq_set_d(q.get_mpq_t(), x);  // exact: a double is a dyadic rational
    q.canonicalize();
    return q;
}

Result<mpq_class> fraction_pow(const mpq_class& r, std::int64_t e) {
    if (e < -100000 || e > 100000) return PyError::Unsupported("an exact power beyond 100000");
    mpq_class base = r;
    if (e < 0) {
        if (sgn(r) == 0) return PyError::ZeroDivision();
        base = 1 / r;  // reduced, denominator positive
        e = -e;
    }
    const auto exponent = static_cast<unsigned long>(e);
    mpq_class power;
    mpz_pow_ui(power.get_num_mpz_t(), base.get_num_mpz_t(), exponent);
    mpz_pow_ui(power.get_den_mpz_t(), base.get_den_mpz_t(), exponent);
    // Powers of coprime integers stay coprime, and the denominator stays positive.
    return power;
}

}  // namespace ov
