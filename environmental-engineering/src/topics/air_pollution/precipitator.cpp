// Electrostatic precipitator (Deutsch-Anderson): efficiency from the plate area, and the plate
// area for a target efficiency.
#include "topics/air_pollution/air_pollution_procedures.h"
#include "kit/procedure_support.h"

namespace enveng {

// eta = 1.0 - exp(-w A / Q); penetration = 1.0 - eta, from eta rather than from the exponential.
PyResult enveng_esp_efficiency(const PyValue& w, const PyValue& A, const PyValue& Q) {
    OV_CHECK(require_positive("w, A and Q", {w, A, Q}));

    // eta = 1.0 - exp(((-w) A) / Q)
    OV_TRY(minus_w, py_neg(w));
    OV_TRY(minus_wA, py_mul(minus_w, A));
    OV_TRY(x, py_truediv(minus_wA, Q));
    OV_TRY(e, math_call("exp", x));
    OV_TRY(eta, py_sub(new_float(1.0), e));

    OV_TRY(penetration, py_sub(new_float(1.0), eta));
    return finish_outputs({{"eta", eta}, {"penetration", penetration}});
}

// A = -Q ln(1.0 - eta) / w for 0 < eta < 1.
PyResult enveng_esp_area(const PyValue& w, const PyValue& Q, const PyValue& eta) {
    OV_CHECK(require_positive("w and Q", {w, Q}));
    OV_CHECK(require_fraction("the efficiency eta", eta, true, true));

    // A = ((-Q) ln(1.0 - eta)) / w; 1.0 - eta lies in (0, 1] for every accepted eta.
    OV_TRY(minus_Q, py_neg(Q));
    OV_TRY(passing, py_sub(new_float(1.0), eta));
    OV_TRY(ln_passing, math_call("log", passing));
    OV_TRY(product, py_mul(minus_Q, ln_passing));
    OV_TRY(A, py_truediv(product, w));
    return finish_outputs({{"A", A}});
}

}  // namespace enveng
