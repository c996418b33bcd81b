#pragma once
// Big integers and fractions to the nearest double (ties to even). GMP's own mpz_get_d and
// mpq_get_d truncate, so every conversion of a GMP value to a double goes through here.
//
//   RoundedDouble r = big_int_to_double(n.get_mpz_t());
//   if (r.overflow) return overflow_error();     // r.value is then +-inf
//   RoundedDouble q = fraction_to_double(f.get_mpq_t());   // tiny values: subnormal or +-0
//
// `overflow` is set when the value rounds beyond the largest finite double; whether that is an
// error (an integer) or an infinity (a fraction) is the caller's decision.
#include <gmp.h>

namespace ov {

struct RoundedDouble {
    double value;   // the nearest double; +-inf on overflow
    bool overflow;  // the magnitude rounded beyond the largest finite double
};

RoundedDouble big_int_to_double(mpz_srcptr n);
// num / den with den != 0 (any signs); mpq values are canonical, the pair form need not be.
RoundedDouble fraction_to_double(mpq_srcptr q);
RoundedDouble fraction_to_double(mpz_srcptr num, mpz_srcptr den);

}  // namespace ov
