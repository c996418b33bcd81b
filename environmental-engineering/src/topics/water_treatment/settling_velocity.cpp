// The settling velocity of a single discrete particle in a still fluid.
#include "kit/procedure_support.h"
#include "topics/water_treatment/settling_routines.h"
#include "topics/water_treatment/water_treatment_procedures.h"

namespace enveng {

// vs = g (rho_p - rho_w) d^2 / (18 mu), refused when its own Reynolds number exceeds 1: the
// velocity is computed first because the regime can only be judged from it.
PyResult enveng_stokes_settling_velocity(const PyValue& d, const PyValue& rho_p,
                                         const PyValue& rho_w, const PyValue& mu) {
    OV_CHECK(require_positive("d, rho_p, rho_w and mu", {d, rho_p, rho_w, mu}));
    OV_TRY(denser, py_lt(rho_w, rho_p));
    OV_CHECK(require(denser, "the particle must be denser than the water"));

    OV_TRY(vs, stokes_velocity(d, rho_p, rho_w, mu));
    OV_TRY(Re, particle_reynolds(rho_w, vs, d, mu));
    OV_TRY(laminar, py_le(Re, new_float(1.0)));
    OV_CHECK(require(laminar,
                     "Stokes' law needs a particle Reynolds number of at most 1 (use the general "
                     "terminal velocity)"));

    OV_TRY(vs_m_per_h, py_mul(vs, SECONDS_PER_HOUR()));
    return finish_outputs({{"vs", vs}, {"Re", Re}, {"vs_m_per_h", vs_m_per_h}});
}

// vt^2 Cd(Re) = K with K = (4/3) g d (rho_p - rho_f) / rho_f. Since Cd(Re) > 24/Re, the root lies
// below the Stokes velocity vS, where the residual is negative; at vS * 1e-12 it is positive for
// any particle of practical size. The bracket spans twelve decades, so the search ends on the
// floating-point resolution long before its allowance of 500 halvings.
PyResult enveng_terminal_settling_velocity(const PyValue& d, const PyValue& rho_p,
                                           const PyValue& rho_f, const PyValue& mu) {
    OV_CHECK(require_positive("d, rho_p, rho_f and mu", {d, rho_p, rho_f, mu}));
    OV_TRY(denser, py_lt(rho_f, rho_p));
    OV_CHECK(require(denser, "the particle must be denser than the fluid"));

    // K = ((((4.0 / 3.0) * g) * d) * (rho_p - rho_f)) / rho_f
    OV_TRY(four_thirds, py_truediv(new_float(4.0), new_float(3.0)));
    OV_TRY(k_g, py_mul(four_thirds, STANDARD_GRAVITY()));
    OV_TRY(k_g_d, py_mul(k_g, d));
    OV_TRY(excess_density, py_sub(rho_p, rho_f));
    OV_TRY(k_weight, py_mul(k_g_d, excess_density));
    OV_TRY(K, py_truediv(k_weight, rho_f));

    OV_TRY(v_stokes, stokes_velocity(d, rho_p, rho_f, mu));
    const PyValue residual = make_terminal_velocity_residual(K, rho_f, d, mu);
    OV_TRY(lo, py_mul(v_stokes, new_float(1e-12)));
    OV_TRY(vt, bisect_root(residual, lo, v_stokes, new_int(500)));

    // The range is judged on the velocity found: the root is always sought first.
    OV_TRY(Re, particle_reynolds(rho_f, vt, d, mu));
    OV_TRY(in_range, py_le(Re, new_float(200000.0)));
    OV_CHECK(require(in_range, "the drag law holds up to a Reynolds number of 2e5"));

    OV_TRY(Cd, drag_coefficient(Re));
    return finish_outputs({{"vt", vt}, {"Re", Re}, {"Cd", Cd}});
}

}  // namespace enveng
