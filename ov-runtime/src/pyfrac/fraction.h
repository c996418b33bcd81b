#pragma once
// Exact rational arithmetic without runtime values.
#include <gmpxx.h>

#include <span>

namespace ov {

// Horner's rule over exact rationals; the coefficients run from the constant term up.
mpq_class poly_eval_exact(std::span<const mpq_class> coefficients, const mpq_class& x);

}  // namespace ov
