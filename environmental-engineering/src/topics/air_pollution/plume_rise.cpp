// Plume rise: Briggs in neutral or unstable air (the buoyancy flux, the distance to final rise and
// the two-thirds law), Briggs in stable air, and Holland.
#include "topics/air_pollution/plume_rise.h"

#include "kit/procedure_support.h"

namespace enveng {

PyResult buoyancy_flux(const PyValue& vs, const PyValue& d, const PyValue& Ts, const PyValue& Ta) {
    OV_CHECK(require_positive("vs, d, Ts and Ta", {vs, d, Ts, Ta}));
    OV_TRY(warmer, py_lt(Ta, Ts));
    OV_CHECK(
        require(warmer, "the stack gas must be warmer than the air (Ts > Ta) for a buoyant plume"));

    OV_TRY(g_vs, py_mul(STANDARD_GRAVITY(), vs));
    OV_TRY(g_vs_d, py_mul(g_vs, d));
    OV_TRY(g_vs_d2, py_mul(g_vs_d, d));
    OV_TRY(excess, py_sub(Ts, Ta));
    OV_TRY(numerator, py_mul(g_vs_d2, excess));
    OV_TRY(four_Ts, py_mul(new_float(4.0), Ts));
    return py_truediv(numerator, four_Ts);
}

ov::Result<FinalRise> briggs_final_rise(const PyValue& F, const PyValue& u, const PyValue& hs) {
    PyValue x_f;
    OV_TRY(weak, py_lt(F, new_float(55.0)));
    if (weak) {
        OV_TRY(power, py_pow(F, new_float(0.625)));
        OV_TRY_ASSIGN(x_f, py_mul(new_float(49.0), power));
    } else {
        OV_TRY(power, py_pow(F, new_float(0.4)));
        OV_TRY_ASSIGN(x_f, py_mul(new_float(119.0), power));
    }

    OV_TRY(third, py_truediv(new_float(1.0), new_float(3.0)));
    OV_TRY(F_third, py_pow(F, third));
    OV_TRY(b, py_mul(new_float(1.6), F_third));
    OV_TRY(two_thirds, py_truediv(new_float(2.0), new_float(3.0)));
    OV_TRY(c, py_pow(x_f, two_thirds));
    OV_TRY(r, py_mul(b, c));
    OV_TRY(dh, py_truediv(r, u));
    OV_TRY(H, py_add(hs, dh));

    return FinalRise{x_f, dh, H};
}

PyResult enveng_briggs_plume_rise(const PyValue& vs, const PyValue& d, const PyValue& Ts,
                                  const PyValue& Ta, const PyValue& u, const PyValue& hs) {
    OV_TRY(F, buoyancy_flux(vs, d, Ts, Ta));
    OV_CHECK(require_positive("u", {u}));
    OV_CHECK(require_nonnegative("the stack height hs", {hs}));

    OV_TRY(rise, briggs_final_rise(F, u, hs));
    return finish_outputs({{"F", F}, {"x_f", rise.x_f}, {"dh", rise.dh}, {"H", rise.H}});
}

// s = (g / Ta) dtheta; dh = 2.6 (F / (u s))^(1/3), the exponent formed by division at run time.
PyResult enveng_briggs_stable_plume_rise(const PyValue& vs, const PyValue& d, const PyValue& Ts,
                                         const PyValue& Ta, const PyValue& u, const PyValue& dtheta,
                                         const PyValue& hs) {
    OV_TRY(F, buoyancy_flux(vs, d, Ts, Ta));
    OV_CHECK(require_positive("u and the potential-temperature gradient dtheta", {u, dtheta}));
    OV_CHECK(require_nonnegative("the stack height hs", {hs}));

    // s = (g / Ta) dtheta
    OV_TRY(g_Ta, py_truediv(STANDARD_GRAVITY(), Ta));
    OV_TRY(s, py_mul(g_Ta, dtheta));

    // dh = 2.6 (F / (u s))^(1/3)
    OV_TRY(q, py_mul(u, s));
    OV_TRY(r, py_truediv(F, q));
    OV_TRY(t, py_truediv(new_float(1.0), new_float(3.0)));
    OV_TRY(w, py_pow(r, t));
    OV_TRY(dh, py_mul(new_float(2.6), w));

    OV_TRY(H, py_add(hs, dh));
    return finish_outputs({{"F", F}, {"s", s}, {"dh", dh}, {"H", H}});
}

// dh = ((vs d) / u) (1.5 + 0.00268 p[mbar] d (Ts - Ta) / Ts). All six inputs are checked before
// the temperatures are compared, unlike the Briggs rises.
PyResult enveng_holland_plume_rise(const PyValue& vs, const PyValue& d, const PyValue& u,
                                   const PyValue& p, const PyValue& Ts, const PyValue& Ta,
                                   const PyValue& hs) {
    OV_CHECK(require_positive("vs, d, u, p, Ts and Ta", {vs, d, u, p, Ts, Ta}));
    OV_TRY(warmer, py_lt(Ta, Ts));
    OV_CHECK(require(warmer, "the stack gas must be warmer than the air (Ts > Ta)"));
    OV_CHECK(require_nonnegative("the stack height hs", {hs}));

    // Momentum factor m = (vs d) / u.
    OV_TRY(vs_d, py_mul(vs, d));
    OV_TRY(m, py_truediv(vs_d, u));

    // Buoyancy term k = (((0.00268 (p / 100.0)) d) (Ts - Ta)) / Ts, p in millibars.
    OV_TRY(p_mbar, py_truediv(p, new_float(100.0)));
    OV_TRY(k1, py_mul(new_float(0.00268), p_mbar));
    OV_TRY(k2, py_mul(k1, d));
    OV_TRY(excess, py_sub(Ts, Ta));
    OV_TRY(k3, py_mul(k2, excess));
    OV_TRY(k, py_truediv(k3, Ts));

    // dh = m (1.5 + k)
    OV_TRY(factor, py_add(new_float(1.5), k));
    OV_TRY(dh, py_mul(m, factor));

    OV_TRY(H, py_add(hs, dh));
    return finish_outputs({{"dh", dh}, {"H", H}});
}

}  // namespace enveng
