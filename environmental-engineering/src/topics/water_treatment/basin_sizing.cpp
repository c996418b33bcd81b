// An ideal settling basin: its size from the design loading, and the fraction of discrete
// particles it removes.
#include <numbers>

#include "kit/procedure_support.h"
#include "topics/water_treatment/water_treatment_procedures.h"

namespace enveng {

// A = Q / v0; V = Q theta; depth = V / A (from the two results, not v0 theta); D = sqrt(4 A / pi).
PyResult enveng_sedimentation_basin_sizing(const PyValue& Q, const PyValue& v0,
                                           const PyValue& theta) {
    OV_CHECK(require_positive("Q, v0 and theta", {Q, v0, theta}));

    OV_TRY(A, py_truediv(Q, v0));
    OV_TRY(V, py_mul(Q, theta));
    OV_TRY(depth, py_truediv(V, A));
    OV_TRY(four_A, py_mul(new_float(4.0), A));
    OV_TRY(D2, py_truediv(four_A, new_float(std::numbers::pi)));
    OV_TRY(D, math_call("sqrt", D2));

    return finish_outputs({{"A", A}, {"V", V}, {"depth", depth}, {"D", D}});
}

// v0 = Q / A; R = min(1.0, vs / v0): a particle settling at least as fast as the overflow rate is
// removed completely (a tie keeps the 1.0).
PyResult enveng_ideal_basin_removal(const PyValue& vs, const PyValue& Q, const PyValue& A) {
    OV_CHECK(require_positive("vs, Q and A", {vs, Q, A}));

    OV_TRY(v0, py_truediv(Q, A));
    OV_TRY(ratio, py_truediv(vs, v0));
    OV_TRY(R, py_min(new_float(1.0), ratio));

    return finish_outputs({{"v0", v0}, {"R", R}});
}

}  // namespace enveng
