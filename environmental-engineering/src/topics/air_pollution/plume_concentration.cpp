// Gaussian plumes with the Briggs dispersion coefficients of a stability class: at any receptor
// from a known effective height, and on the ground from the stack itself with Briggs plume rise.
#include "topics/air_pollution/air_pollution_procedures.h"
#include "topics/air_pollution/plume_rise.h"
#include "topics/air_pollution/plume_routines.h"
#include "kit/procedure_support.h"

namespace enveng {
// C = the reflected plume at (x, y, z) with sigma_y, sigma_z from the class and terrain at x.
PyResult enveng_plume_concentration_stability(const PyValue& Q, const PyValue& u, const PyValue& H,
                                              const PyValue& x, const PyValue& y, const PyValue& z,
                                              const PyValue& cls, const PyValue& terrain) {
    OV_CHECK(require_positive("Q and u", {Q, u}));
    OV_CHECK(require_nonnegative("H and z", {H, z}));
    OV_CHECK(require_finite({y}));
    OV_TRY(sigmas, briggs_sigmas(x, cls, terrain));
    OV_TRY(pair, unpack<2>(sigmas));
    const auto& [sigma_y, sigma_z] = pair;

    OV_TRY(C, gaussian_plume_reflected(Q, u, sigma_y, sigma_z, H, y, z));
    OV_TRY(C_ugm3, py_mul(C, new_float(1e9)));
    return finish_outputs(
        {{"C", C}, {"C_ugm3", C_ugm3}, {"sigma_y", sigma_y}, {"sigma_z", sigma_z}});
}

// H = hs + Briggs final rise from the rise procedure's finished F; then the ground-level
// centreline concentration C = Q / (pi u sy sz) exp(-H H / (2 sz sz)) at x. Q is not checked: a
// zero Q gives a zero concentration.
PyResult enveng_stack_plume_ground_concentration(const PyValue& Q, const PyValue& u,
                                                 const PyValue& vs, const PyValue& d,
                                                 const PyValue& Ts, const PyValue& Ta,
                                                 const PyValue& hs, const PyValue& x,
                                                 const PyValue& cls, const PyValue& terrain) {
    OV_TRY(neutral_or_unstable,
           py_contains(new_tuple({new_str("a"), new_str("b"), new_str("c"), new_str("d")}), cls));
    OV_CHECK(require(neutral_or_unstable,
                     "the neutral/unstable plume-rise formula needs a class A to D"));
    OV_TRY(rise, enveng_briggs_plume_rise(vs, d, Ts, Ta, u, hs));
    OV_TRY(F, py_getitem(rise, new_str("F")));

    // The rise recomputed from the 12-digit F: its H can differ from the rise's own "H" in the
    // twelfth digit, and this capability reports its own.
    OV_TRY(final_rise, briggs_final_rise(F, u, hs));
    const PyValue& H = final_rise.H;

    OV_TRY(sigmas, briggs_sigmas(x, cls, terrain));
    OV_TRY(pair, unpack<2>(sigmas));
    const auto& [sigma_y, sigma_z] = pair;

    OV_TRY(C, ground_centreline_concentration(Q, u, sigma_y, sigma_z, H));

    OV_TRY(C_ugm3, py_mul(C, new_float(1e9)));
    return finish_outputs(
        {{"H", H}, {"sigma_y", sigma_y}, {"sigma_z", sigma_z}, {"C", C}, {"C_ugm3", C_ugm3}});
}

}  // namespace enveng
