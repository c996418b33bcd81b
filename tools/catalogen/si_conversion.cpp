#include "si_conversion.h"

#include <gmpxx.h>

#include <cmath>

namespace catalogen {
namespace {

mpz_class floor_of(const mpq_class& q) {
    mpz_class f;
    mpz_fdiv_q(f.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    return f;
}

// The fraction with the smallest denominator strictly between lo and hi (0 <= lo < hi): the
// walk down the continued fraction. An interval as narrow as a double's rounding step ends
// within a few dozen levels.
mpq_class simplest_between(const mpq_class& lo, const mpq_class& hi) {
    const mpz_class whole = floor_of(lo);
    if (mpq_class(whole + 1) < hi) return mpq_class(whole + 1);
    // Now whole <= lo < hi <= whole + 1: the answer is whole + 1/y for the simplest y between
    // 1/(hi - whole) and 1/(lo - whole), which is unbounded when lo is whole itself.
    const mpq_class y_lo = 1 / (hi - whole);
    mpq_class y =
        lo == whole ? mpq_class(floor_of(y_lo) + 1) : simplest_between(y_lo, 1 / (lo - whole));
    mpq_class result = whole + 1 / y;
    result.canonicalize();
    return result;
}

// The simplest fraction within a few rounding steps of the positive finite double x. A compound
// unit's factor is built from its parts in doubles and may sit a step or two from the exact value
// (ug/L gives 9.999999999999999e-07 for 1e-6), so the window is 16 steps wide on either side.
mpq_class simplest_fraction(double x) {
    const double step = std::nextafter(x, HUGE_VAL) - x;
    const mpq_class exact(x), window(16 * step);
    mpq_class lo = exact - window;
    if (lo < 0) lo = 0;
    return simplest_between(lo, exact + window);
}

// Whether n is a whole number a double holds exactly.
bool fits_a_double(const mpz_class& n) {
    return mpz_sizeinbase(n.get_mpz_t(), 2) <= 53;
}

}  // namespace

std::optional<double> converted_si_value(double number, double factor, double offset) {
    if (!(factor > 0.0) || !std::isfinite(factor)) return std::nullopt;
    const mpq_class fraction = simplest_fraction(factor);
    const mpz_class p = fraction.get_num(), q = fraction.get_den();
    double si = number * factor;
    if (fits_a_double(p) && fits_a_double(q)) si = number * p.get_d() / q.get_d();
    si += offset;
    if (!std::isfinite(si)) return std::nullopt;
    return si;
}

}  // namespace catalogen
