/*
 * Evaluates a polynomial exactly by Horner's rule from the highest coefficient down; an empty span
 * gives 0.
 */
#include "pyfrac/fraction.h"

namespace ov {

mpq_class poly_eval_exact(std::span<const mpq_class> coefficients, const mpq_class& x) {
    mpq_class value = 0;
    for (auto it = coefficients.rbegin(); it != coefficients.rend(); ++it) value = value * x + *it;
    return value;
}

}  // namespace ov
