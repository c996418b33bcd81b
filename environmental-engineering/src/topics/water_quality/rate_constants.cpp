// First-order rate constants for the river and BOD models: stream reaeration by an empirical
// formula, and a rate constant carried to another temperature by the theta model.
#include "kit/procedure_support.h"
#include "topics/water_quality/water_quality_constants.h"
#include "topics/water_quality/water_quality_procedures.h"

namespace enveng {

// ka_per_day = (c u^m) / H^n with (c, m, n) the method's row; ka = ka_per_day / SECONDS_PER_DAY.
// A depth whose power leaves the double range (Overflow, or a zero divisor) is an internal error.
PyResult enveng_reaeration_coefficient(const PyValue& method, const PyValue& u, const PyValue& H) {
    const PyValue methods = REAERATION_METHODS();
    OV_TRY(known, py_contains(methods, method));
    OV_CHECK(require(known, "method: o_connor_dobbins, churchill or owens_gibbs"));
    OV_CHECK(require_positive("u and H", {u, H}));

    OV_TRY(row, py_getitem(methods, method));
    OV_TRY(cmn, unpack<3>(row));
    const auto& [c, m, n] = cmn;

    OV_TRY(u_m, py_pow(u, m));
    OV_TRY(c_u_m, py_mul(c, u_m));
    OV_TRY(H_n, py_pow(H, n));
    OV_TRY(ka_per_day, py_truediv(c_u_m, H_n));
    OV_TRY(ka, py_truediv(ka_per_day, SECONDS_PER_DAY()));
    return finish_outputs({{"ka", ka}, {"ka_per_day", ka_per_day}});
}

// kT = k20 theta^(T - (KELVIN_OFFSET + 20.0)), for 0.9 < theta < 1.2 and -5 to 60 degC. The
// bounds are formed at run time from KELVIN_OFFSET, the upper one only when the lower holds.
PyResult enveng_rate_constant_temperature(const PyValue& k20, const PyValue& theta,
                                          const PyValue& T) {
    OV_CHECK(require_positive("k20 and theta", {k20, theta}));

    OV_TRY(theta_ok, py_lt(new_float(0.9), theta));
    if (theta_ok) {
        OV_TRY_ASSIGN(theta_ok, py_lt(theta, new_float(1.2)));
    }
    OV_CHECK(require(theta_ok, "theta must lie between 0.9 and 1.2 (typical 1.024 to 1.135)"));

    OV_TRY(coldest, py_sub(KELVIN_OFFSET(), new_float(5.0)));
    OV_TRY(T_ok, py_le(coldest, T));
    if (T_ok) {
        OV_TRY(warmest, py_add(KELVIN_OFFSET(), new_float(60.0)));
        OV_TRY_ASSIGN(T_ok, py_le(T, warmest));
    }
    OV_CHECK(require(T_ok, "the temperature must lie between -5 and 60 degC"));

    OV_TRY(reference, py_add(KELVIN_OFFSET(), new_float(20.0)));
    OV_TRY(E, py_sub(T, reference));
    OV_TRY(factor, py_pow(theta, E));
    OV_TRY(kT, py_mul(k20, factor));
    OV_TRY(kT_per_day, py_mul(kT, SECONDS_PER_DAY()));
    return finish_outputs({{"kT", kT}, {"kT_per_day", kT_per_day}});
}

}  // namespace enveng
