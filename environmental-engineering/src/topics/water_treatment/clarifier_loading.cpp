// Loadings of a circular clarifier, and the hydraulic detention time of a tank.
#include <numbers>

#include "kit/procedure_support.h"
#include "topics/water_treatment/water_treatment_procedures.h"

namespace enveng {

// WL = Q / (pi D) over the peripheral weir; the weir length pi D is multiplied again for its own
// output.
PyResult enveng_weir_loading_rate(const PyValue& Q, const PyValue& D) {
    OV_CHECK(require_positive("Q and D", {Q, D}));

    OV_TRY(circumference, py_mul(new_float(std::numbers::pi), D));
    OV_TRY(WL, py_truediv(Q, circumference));
    OV_TRY(weir_length, py_mul(new_float(std::numbers::pi), D));
    OV_TRY(WL_m3_per_m_day, py_mul(WL, SECONDS_PER_DAY()));

    return finish_outputs(
        {{"weir_length", weir_length}, {"WL", WL}, {"WL_m3_per_m_day", WL_m3_per_m_day}});
}

// A = ((pi D) D) / 4.0; v0 = Q / A, divided afresh for the copy per day.
PyResult enveng_overflow_rate_circular(const PyValue& Q, const PyValue& D) {
    OV_CHECK(require_positive("Q and D", {Q, D}));

    OV_TRY(pi_D, py_mul(new_float(std::numbers::pi), D));
    OV_TRY(pi_D2, py_mul(pi_D, D));
    OV_TRY(A, py_truediv(pi_D2, new_float(4.0)));
    OV_TRY(v0, py_truediv(Q, A));
    OV_TRY(v0_again, py_truediv(Q, A));
    OV_TRY(v0_m_per_day, py_mul(v0_again, SECONDS_PER_DAY()));

    return finish_outputs({{"A", A}, {"v0", v0}, {"v0_m_per_day", v0_m_per_day}});
}

// theta = V / Q, divided afresh for the copy in hours.
PyResult enveng_detention_time(const PyValue& V, const PyValue& Q) {
    OV_CHECK(require_positive("V and Q", {V, Q}));

    OV_TRY(theta, py_truediv(V, Q));
    OV_TRY(theta_again, py_truediv(V, Q));
    OV_TRY(theta_h, py_truediv(theta_again, SECONDS_PER_HOUR()));

    return finish_outputs({{"theta", theta}, {"theta_h", theta_h}});
}

}  // namespace enveng
