#pragma once
// Plume rise of a hot stack plume: the Briggs buoyancy flux, Briggs' final rise in neutral or
// unstable air and in stable air, and Holland's formula. Each rise procedure returns the finished
// dict with the effective stack height H = hs + dh formed from the unrounded dh. The stack-plume
// procedure calls the neutral rise procedure and reads its finished "F".
#include "py/result.h"
#include "py/value.h"

namespace enveng {

// F = ((((g * vs) * d) * d) * (Ts - Ta)) / (4.0 * Ts), g = STANDARD_GRAVITY. Checks, in order:
// "vs, d, Ts and Ta" positive; "the stack gas must be warmer than the air (Ts > Ta) for a buoyant
// plume".
ov::PyResult buoyancy_flux(const ov::PyValue& vs, const ov::PyValue& d, const ov::PyValue& Ts,
                           const ov::PyValue& Ta);

// Briggs' final rise from the buoyancy flux F, unrounded: x_f = 49.0 F^0.625 below F = 55, else
// 119.0 F^0.4; dh = ((1.6 F^(1/3)) x_f^(2/3)) / u; H = hs + dh. Eight work steps, no checks.
struct FinalRise {
    ov::PyValue x_f;
    ov::PyValue dh;
    ov::PyValue H;
};
ov::Result<FinalRise> briggs_final_rise(const ov::PyValue& F, const ov::PyValue& u,
                                        const ov::PyValue& hs);

// The dict F, x_f, dh, H (finished): x_f = 49.0 F^0.625 below F = 55, else 119.0 F^0.4;
// dh = ((1.6 F^(1/3)) x_f^(2/3)) / u; H = hs + dh. After the flux's checks: "u" positive, "the
// stack height hs" zero or positive.
ov::PyResult enveng_briggs_plume_rise(const ov::PyValue& vs, const ov::PyValue& d,
                                      const ov::PyValue& Ts, const ov::PyValue& Ta,
                                      const ov::PyValue& u, const ov::PyValue& hs);

// The dict F, s, dh, H (finished): s = (g / Ta) dtheta, dh = 2.6 (F / (u s))^(1/3). After the
// flux's checks: "u and the potential-temperature gradient dtheta" positive, "the stack height hs"
// zero or positive. An s or u s that underflows to zero is the runtime's ZeroDivision.
ov::PyResult enveng_briggs_stable_plume_rise(const ov::PyValue& vs, const ov::PyValue& d,
                                             const ov::PyValue& Ts, const ov::PyValue& Ta,
                                             const ov::PyValue& u, const ov::PyValue& dtheta,
                                             const ov::PyValue& hs);

// The dict dh, H (finished): dh = ((vs d) / u) (1.5 + 0.00268 p[mbar] d (Ts - Ta) / Ts). Checks,
// in order, all six positive first (unlike the Briggs rises): "vs, d, u, p, Ts and Ta" positive;
// "the stack gas must be warmer than the air (Ts > Ta)"; "the stack height hs" zero or positive.
ov::PyResult enveng_holland_plume_rise(const ov::PyValue& vs, const ov::PyValue& d,
                                       const ov::PyValue& u, const ov::PyValue& p,
                                       const ov::PyValue& Ts, const ov::PyValue& Ta,
                                       const ov::PyValue& hs);

}  // namespace enveng
