/*
 * Runs the Streeter-Phelps input checks in a fixed order. Each macro returns the failing status at
 * once, so a later check only sees values that passed the earlier ones.
 */
#include "topics/water_quality/streeter_phelps_check.h"

#include "kit/procedure_support.h"

namespace enveng {

PyStatus check_streeter_phelps_inputs(const PyValue& kd, const PyValue& ka, const PyValue& L0,
                                      const PyValue& D0, const PyValue& DOsat) {
    OV_CHECK(require_positive("kd, ka, L0 and DOsat", {kd, ka, L0, DOsat}));
    OV_CHECK(require_nonnegative("the initial deficit D0", {D0}));
    // Both values have already been checked as finite, so this comparison never meets a NaN.
    OV_TRY(within, py_le(D0, DOsat));
    return require(within, "the initial deficit cannot exceed the saturation concentration");
}

}  // namespace enveng
