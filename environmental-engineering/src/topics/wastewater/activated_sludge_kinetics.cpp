// Biomass growth in an activated-sludge process from the kinetic coefficients: the complete-mix
// design, the washout SRT and the Monod growth rate.
#include "kit/procedure_support.h"
#include "topics/wastewater/activated_sludge_routines.h"
#include "topics/wastewater/wastewater_procedures.h"

namespace enveng {

// S from the Lawrence-McCarty model; X = ((SRT Y) (S0 - S)) / (HRT (1.0 + kd SRT)). Two washout
// checks: the denominator of S (in cstr_effluent_substrate), then S < S0.
PyResult enveng_activated_sludge_cstr_design(const PyValue& Y, const PyValue& k, const PyValue& Ks,
                                             const PyValue& kd, const PyValue& SRT,
                                             const PyValue& HRT, const PyValue& S0) {
    OV_CHECK(require_positive("Y, k, Ks, SRT, HRT and S0", {Y, k, Ks, SRT, HRT, S0}));
    OV_CHECK(require_nonnegative("kd", {kd}));
    OV_TRY(yield_below_one, py_lt(Y, new_float(1.0)));
    OV_CHECK(require(yield_below_one, "the yield Y must be below 1"));
    OV_TRY(recycled, py_le(HRT, SRT));
    OV_CHECK(require(recycled,
                     "the SRT cannot be shorter than the HRT in a system with sludge "
                     "recycle or wasting"));

    OV_TRY(S, cstr_effluent_substrate(Y, k, Ks, kd, SRT));
    OV_TRY(below_influent, py_lt(S, S0));
    OV_CHECK(require(below_influent, "the effluent substrate would exceed the influent: washout"));

    OV_TRY(SRT_Y, py_mul(SRT, Y));
    OV_TRY(removed, py_sub(S0, S));
    OV_TRY(grown, py_mul(SRT_Y, removed));
    OV_TRY(kd_SRT, py_mul(kd, SRT));
    OV_TRY(decay_term, py_add(new_float(1.0), kd_SRT));
    OV_TRY(HRT_decay, py_mul(HRT, decay_term));
    OV_TRY(X, py_truediv(grown, HRT_decay));

    OV_TRY(S_mgL, py_mul(S, new_float(1000.0)));
    OV_TRY(X_mgL, py_mul(X, new_float(1000.0)));
    OV_TRY(Y_obs, observed_yield(Y, kd, SRT));
    return finish_outputs(
        {{"S", S}, {"S_mgL", S_mgL}, {"X", X}, {"X_mgL", X_mgL}, {"Y_obs", Y_obs}});
}

// 1/SRT_min = ((Y k) S0) / (Ks + S0) - kd, the net growth rate on the influent substrate. No
// bound on Y here: a yield of 1 or more is accepted.
PyResult enveng_minimum_srt(const PyValue& Y, const PyValue& k, const PyValue& Ks,
                            const PyValue& kd, const PyValue& S0) {
    OV_CHECK(require_positive("Y, k, Ks and S0", {Y, k, Ks, S0}));
    OV_CHECK(require_nonnegative("kd", {kd}));

    OV_TRY(Yk, py_mul(Y, k));
    OV_TRY(Yk_S0, py_mul(Yk, S0));
    OV_TRY(Ks_S0, py_add(Ks, S0));
    OV_TRY(growth, py_truediv(Yk_S0, Ks_S0));
    OV_TRY(r, py_sub(growth, kd));
    OV_TRY(grows, py_lt(new_int(0), r));
    OV_CHECK(
        require(grows, "the organisms cannot grow on this substrate (Y k S0/(Ks + S0) <= kd)"));

    OV_TRY(SRT_min, py_truediv(new_float(1.0), r));
    OV_TRY(SRT_min_again, py_truediv(new_float(1.0), r));
    OV_TRY(SRT_min_days, py_truediv(SRT_min_again, SECONDS_PER_DAY()));
    return finish_outputs({{"SRT_min", SRT_min}, {"SRT_min_days", SRT_min_days}});
}

// mu = (mu_max S) / (Ks + S). kd has no default: without it the net rates are left out of the
// result, with it they are appended after the gross rates and may be negative.
PyResult enveng_monod_growth_rate(const PyValue& mu_max, const PyValue& Ks, const PyValue& S,
                                  const PyValue& kd) {
    OV_CHECK(require_positive("mu_max, Ks and S", {mu_max, Ks, S}));

    OV_TRY(mu_max_S, py_mul(mu_max, S));
    OV_TRY(Ks_S, py_add(Ks, S));
    OV_TRY(mu, py_truediv(mu_max_S, Ks_S));
    OV_TRY(mu_per_day, py_mul(mu, SECONDS_PER_DAY()));
    const PyValue result = ov::new_dict({{new_str("mu"), mu}, {new_str("mu_per_day"), mu_per_day}});

    if (!ov::py_is(kd, new_none())) {
        OV_CHECK(require_nonnegative("the decay coefficient kd", {kd}));
        OV_TRY(mu_net, py_sub(mu, kd));
        OV_CHECK(ov::py_setitem(result, new_str("mu_net"), mu_net));
        OV_TRY(mu_net_again, py_sub(mu, kd));
        OV_TRY(mu_net_per_day, py_mul(mu_net_again, SECONDS_PER_DAY()));
        OV_CHECK(ov::py_setitem(result, new_str("mu_net_per_day"), mu_net_per_day));
    }
    return finish_outputs(result);
}

}  // namespace enveng
