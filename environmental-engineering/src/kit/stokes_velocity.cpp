/*
 * Computes the settling velocity with one runtime operation per step. Work counts and errors
 * therefore follow the formula's left-to-right order.
 */
#include "kit/constants.h"
#include "kit/numeric.h"
#include "py/arith.h"

namespace enveng {

ov::PyResult stokes_velocity(const ov::PyValue& d, const ov::PyValue& rho_p,
                             const ov::PyValue& rho_f, const ov::PyValue& mu) {
    OV_TRY(excess_density, ov::py_sub(rho_p, rho_f));
    OV_TRY(weight, ov::py_mul(STANDARD_GRAVITY(), excess_density));
    OV_TRY(weight_d, ov::py_mul(weight, d));
    OV_TRY(weight_d2, ov::py_mul(weight_d, d));
    // A mu of zero makes drag 0.0, so the division fails with ZeroDivision.
    OV_TRY(drag, ov::py_mul(ov::new_float(18.0), mu));
    return ov::py_truediv(weight_d2, drag);
}

}  // namespace enveng
