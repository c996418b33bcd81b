// Sound carried across distance in a free field, without absorption.
#include <numbers>

#include "kit/procedure_support.h"
#include "topics/noise/noise_procedures.h"
#include "topics/noise/sound_levels.h"

namespace enveng {

// Lp = Lw + 10 log10(Qd / (((4 pi) r) r)), r multiplied twice rather than squared. With rho c
// taken as 400 rayl the intensity level and the pressure level coincide. Qd is any positive
// directivity, not only 1, 2, 4 or 8.
PyResult enveng_sound_power_to_pressure(const PyValue& Lw, const PyValue& r, const PyValue& Qd) {
    OV_CHECK(require_sound_levels(new_list({Lw}), "Lw"));
    OV_CHECK(require_positive("r and the directivity Qd", {r, Qd}));

    OV_TRY(four_pi, py_mul(new_float(4.0), new_float(std::numbers::pi)));
    OV_TRY(four_pi_r, py_mul(four_pi, r));
    OV_TRY(sphere, py_mul(four_pi_r, r));
    OV_TRY(spread, py_truediv(Qd, sphere));
    OV_TRY(drop, energy_level(spread));
    OV_TRY(Lp, py_add(Lw, drop));
    return finish_outputs({{"Lp", Lp}});
}

// L2 = L1 - k log10(r2 / r1): k = 20 for a point source (6 dB per doubling of distance), 10 for a
// line source (3 dB). r2 below r1 raises the level by the same law.
PyResult enveng_noise_distance_attenuation(const PyValue& L1, const PyValue& r1, const PyValue& r2,
                                           const PyValue& source) {
    OV_CHECK(require_sound_levels(new_list({L1}), "L1"));
    OV_CHECK(require_positive("r1 and r2", {r1, r2}));
    OV_TRY(known, py_contains(new_tuple({new_str("point"), new_str("line")}), source));
    OV_CHECK(require(known, "source: point or line"));

    const PyValue k = py_eq(source, new_str("point")) ? new_float(20.0) : new_float(10.0);
    OV_TRY(ratio, py_truediv(r2, r1));
    OV_TRY(bels, math_call("log10", ratio));
    OV_TRY(drop, py_mul(k, bels));
    OV_TRY(L2, py_sub(L1, drop));
    return finish_outputs({{"L2", L2}});
}

}  // namespace enveng
