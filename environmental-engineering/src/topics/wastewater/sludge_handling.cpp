// The solids side of an activated-sludge plant: the biomass produced, the sludge volume index,
// the volume of wet sludge and its thickening.
#include "kit/procedure_support.h"
#include "topics/wastewater/activated_sludge_routines.h"
#include "topics/wastewater/wastewater_procedures.h"

namespace enveng {

// Px = (Y_obs Q) (S0 - S), Y_obs = Y / (1.0 + kd SRT); kg VSS per second.
PyResult enveng_sludge_production(const PyValue& Y, const PyValue& kd, const PyValue& SRT,
                                  const PyValue& Q, const PyValue& S0, const PyValue& S) {
    OV_CHECK(require_positive("Y, SRT, Q and S0", {Y, SRT, Q, S0}));
    OV_CHECK(require_nonnegative("kd and S", {kd, S}));
    OV_TRY(removed_some, py_lt(S, S0));
    OV_CHECK(require(removed_some, "the effluent substrate must be below the influent"));

    OV_TRY(Y_obs, observed_yield(Y, kd, SRT));
    OV_TRY(Y_obs_Q, py_mul(Y_obs, Q));
    OV_TRY(removed, py_sub(S0, S));
    OV_TRY(Px, py_mul(Y_obs_Q, removed));
    OV_TRY(Px_kg_per_day, py_mul(Px, SECONDS_PER_DAY()));
    return finish_outputs({{"Y_obs", Y_obs}, {"Px", Px}, {"Px_kg_per_day", Px_kg_per_day}});
}

// SVI = V30 / MLSS in mL/g (MLSS in kg/m^3 is g/L); the return sludge estimate 10^6/SVI mg/L.
PyResult enveng_sludge_volume_index(const PyValue& V30, const PyValue& MLSS) {
    OV_CHECK(require_positive("V30 and MLSS", {V30, MLSS}));
    OV_TRY(within_cylinder, py_le(V30, new_float(1000.0)));
    OV_CHECK(require(within_cylinder, "the settled volume cannot exceed 1000 mL/L"));

    OV_TRY(SVI, py_truediv(V30, MLSS));
    OV_TRY(per_SVI, py_truediv(new_float(1.0), SVI));
    OV_TRY(Xr_estimate, py_mul(per_SVI, new_float(1000.0)));
    OV_TRY(Xr_estimate_mgL, py_truediv(new_float(1000000.0), SVI));
    return finish_outputs(
        {{"SVI", SVI}, {"Xr_estimate", Xr_estimate}, {"Xr_estimate_mgL", Xr_estimate_mgL}});
}

// V = Ms / ((1000.0 Ssl) Ps), water at 1000 kg/m^3.
PyResult enveng_sludge_volume(const PyValue& Ms, const PyValue& Ps, const PyValue& Ssl) {
    OV_CHECK(require_positive("Ms and Ssl", {Ms, Ssl}));
    OV_CHECK(require_fraction("the solids fraction Ps", Ps, true, false));

    OV_TRY(density, py_mul(new_float(1000.0), Ssl));
    OV_TRY(solids_density, py_mul(density, Ps));
    OV_TRY(V, py_truediv(Ms, solids_density));
    OV_TRY(V_m3_per_day, py_mul(V, SECONDS_PER_DAY()));
    return finish_outputs({{"V", V}, {"V_m3_per_day", V_m3_per_day}});
}

// V2 = (V1 P1) / P2 at the same specific gravity; reduction = 1.0 - P1 / P2, from the fractions.
PyResult enveng_sludge_thickening(const PyValue& V1, const PyValue& P1, const PyValue& P2) {
    OV_CHECK(require_positive("V1", {V1}));
    OV_CHECK(require_fraction("P1", P1, true, false));
    OV_CHECK(require_fraction("P2", P2, true, false));
    OV_TRY(thickened, py_lt(P1, P2));
    OV_CHECK(require(thickened, "thickening must raise the solids fraction (P2 > P1)"));

    OV_TRY(solids, py_mul(V1, P1));
    OV_TRY(V2, py_truediv(solids, P2));
    OV_TRY(kept, py_truediv(P1, P2));
    OV_TRY(reduction, py_sub(new_float(1.0), kept));
    return finish_outputs({{"V2", V2}, {"reduction", reduction}});
}

}  // namespace enveng
