/*
 * Shared steps of the complete-mix design: the effluent substrate S = Ks (1 + kd SRT) / (SRT (Y k
 * - kd) - 1), refused as washout unless the denominator is positive, and the observed yield Y / (1
 * + kd SRT).
 */
#include "topics/wastewater/activated_sludge_routines.h"

#include "kit/procedure_support.h"

namespace enveng {

PyResult cstr_effluent_substrate(const PyValue& Y, const PyValue& k, const PyValue& Ks,
                                 const PyValue& kd, const PyValue& SRT) {
    // d = SRT (Y k - kd) - 1.0, tested before anything else is computed
    OV_TRY(Yk, py_mul(Y, k));
    OV_TRY(net_rate, py_sub(Yk, kd));
    OV_TRY(SRT_net, py_mul(SRT, net_rate));
    OV_TRY(d, py_sub(SRT_net, new_float(1.0)));
    // Y 0.5, k 5, kd 0.1, SRT 1 give d = 1 (2.5 - 0.1) - 1 = 1.4, which passes; a d of 0 would
    // divide by zero below.
    OV_TRY(above_washout, py_lt(new_int(0), d));
    OV_CHECK(require(above_washout,
                     "the SRT is below the washout limit (SRT (Y k - kd) must exceed 1)"));

    // n = Ks (1.0 + kd SRT)
    OV_TRY(kd_SRT, py_mul(kd, SRT));
    OV_TRY(decay_term, py_add(new_float(1.0), kd_SRT));
    OV_TRY(n, py_mul(Ks, decay_term));
    return py_truediv(n, d);
}

PyResult observed_yield(const PyValue& Y, const PyValue& kd, const PyValue& SRT) {
    OV_TRY(kd_SRT, py_mul(kd, SRT));
    OV_TRY(decay_term, py_add(new_float(1.0), kd_SRT));
    return py_truediv(Y, decay_term);
}

}  // namespace enveng
