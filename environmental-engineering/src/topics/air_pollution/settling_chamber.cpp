// The collection efficiency of a gravity settling chamber for particles of one size: ideal laminar
// plug flow, particles settling at their Stokes velocity.
#include "topics/air_pollution/air_pollution_procedures.h"
#include "kit/procedure_support.h"

namespace enveng {

// vt = Stokes velocity; Re = ((rho_g * vt) * dp) / mu < 1; eta = min(1.0, (((vt * L) * W) * N) /
// Q).
PyResult enveng_settling_chamber_efficiency(const PyValue& dp, const PyValue& rho_p,
                                            const PyValue& rho_g, const PyValue& mu,
                                            const PyValue& L, const PyValue& W, const PyValue& Q,
                                            const PyValue& N) {
    OV_CHECK(require_positive("dp, rho_p, rho_g, mu, L, W and Q", {dp, rho_p, rho_g, mu, L, W, Q}));
    OV_TRY(denser, py_lt(rho_g, rho_p));
    OV_CHECK(require(denser, "the particles must be denser than the gas"));
    bool trays_ok = N.is_integer();
    if (trays_ok) {
        OV_TRY_ASSIGN(trays_ok, py_le(new_int(1), N));
    }
    OV_CHECK(require(trays_ok, "the number of trays N must be a whole number of at least 1"));

    OV_TRY(vt, stokes_velocity(dp, rho_p, rho_g, mu));

    OV_TRY(gas_momentum, py_mul(rho_g, vt));
    OV_TRY(inertia, py_mul(gas_momentum, dp));
    OV_TRY(Re, py_truediv(inertia, mu));
    OV_TRY(laminar, py_lt(Re, new_float(1.0)));
    OV_CHECK(require(laminar, "Stokes' law needs a particle Reynolds number below 1"));

    OV_TRY(vt_L, py_mul(vt, L));
    OV_TRY(settling_flow, py_mul(vt_L, W));
    OV_TRY(settling_flow_N, py_mul(settling_flow, N));
    OV_TRY(e, py_truediv(settling_flow_N, Q));
    OV_TRY(eta, py_min(new_float(1.0), e));

    return finish_outputs({{"vt", vt}, {"eta", eta}, {"Re", Re}});
}

}  // namespace enveng
