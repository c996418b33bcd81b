// The routine operating figures of an activated-sludge plant from plant data: sludge age, F/M,
// retention time and loading, return sludge ratio. Each display output is formed afresh from the
// unrounded SI value.
#include "kit/procedure_support.h"
#include "topics/wastewater/wastewater_procedures.h"

namespace enveng {

// SRT = (V X) / ((Qw Xw) + (Qe Xe)). A plant without effluent flow, or with solids-free effluent,
// is accepted: all solids then leave with the waste sludge.
PyResult enveng_solids_retention_time(const PyValue& V, const PyValue& X, const PyValue& Qw,
                                      const PyValue& Xw, const PyValue& Qe, const PyValue& Xe) {
    OV_CHECK(require_positive("V, X, Qw and Xw", {V, X, Qw, Xw}));
    OV_CHECK(require_nonnegative("Qe and Xe", {Qe, Xe}));

    OV_TRY(held, py_mul(V, X));
    OV_TRY(wasted, py_mul(Qw, Xw));
    OV_TRY(lost, py_mul(Qe, Xe));
    OV_TRY(leaving, py_add(wasted, lost));
    OV_TRY(SRT, py_truediv(held, leaving));
    OV_TRY(SRT_days, py_truediv(SRT, SECONDS_PER_DAY()));
    return finish_outputs({{"SRT", SRT}, {"SRT_days", SRT_days}});
}

// FM = (Q S0) / (V X), per second.
PyResult enveng_food_to_microorganism_ratio(const PyValue& Q, const PyValue& S0, const PyValue& V,
                                            const PyValue& X) {
    OV_CHECK(require_positive("Q, S0, V and X", {Q, S0, V, X}));

    OV_TRY(food, py_mul(Q, S0));
    OV_TRY(biomass, py_mul(V, X));
    OV_TRY(FM, py_truediv(food, biomass));
    OV_TRY(FM_per_day, py_mul(FM, SECONDS_PER_DAY()));
    return finish_outputs({{"FM", FM}, {"FM_per_day", FM_per_day}});
}

// HRT = V / Q; OLR = (Q S0) / V.
PyResult enveng_hrt_organic_loading(const PyValue& Q, const PyValue& S0, const PyValue& V) {
    OV_CHECK(require_positive("Q, S0 and V", {Q, S0, V}));

    OV_TRY(HRT, py_truediv(V, Q));
    OV_TRY(HRT_again, py_truediv(V, Q));
    OV_TRY(HRT_h, py_truediv(HRT_again, SECONDS_PER_HOUR()));
    OV_TRY(load, py_mul(Q, S0));
    OV_TRY(OLR, py_truediv(load, V));
    OV_TRY(load_again, py_mul(Q, S0));
    OV_TRY(OLR_again, py_truediv(load_again, V));
    OV_TRY(OLR_kg_per_m3_day, py_mul(OLR_again, SECONDS_PER_DAY()));
    return finish_outputs(
        {{"HRT", HRT}, {"HRT_h", HRT_h}, {"OLR", OLR}, {"OLR_kg_per_m3_day", OLR_kg_per_m3_day}});
}

// From the solids balance (Q + Qr) X = Qr Xr with solids-free influent: R = X / (Xr - X). For any
// two finite X < Xr the difference is positive, so the division cannot fail.
PyResult enveng_return_sludge_ratio(const PyValue& X, const PyValue& Xr, const PyValue& Q) {
    OV_CHECK(require_positive("X, Xr and Q", {X, Xr, Q}));
    OV_TRY(thicker, py_lt(X, Xr));
    OV_CHECK(require(thicker, "the return sludge must be more concentrated than the mixed liquor"));

    OV_TRY(excess, py_sub(Xr, X));
    OV_TRY(R, py_truediv(X, excess));
    OV_TRY(Qr, py_mul(R, Q));
    return finish_outputs({{"R", R}, {"Qr", Qr}});
}

}  // namespace enveng
