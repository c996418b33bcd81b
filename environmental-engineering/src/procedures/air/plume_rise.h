#pragma once
// The Briggs buoyancy flux of a hot stack plume and the final plume rise in neutral or unstable
// air. The stack-plume procedure calls the whole rise procedure and reads its finished "F".
#include "py/value.h"

namespace enveng {

// F = ((((g * vs) * d) * d) * (Ts - Ta)) / (4.0 * Ts), g = STANDARD_GRAVITY. Checks, in order:
// "vs, d, Ts and Ta" positive; "the stack gas must be warmer than the air (Ts > Ta) for a buoyant
// plume".
ov::PyResult buoyancy_flux(const ov::PyValue& vs, const ov::PyValue& d, const ov::PyValue& Ts,
                           const ov::PyValue& Ta);

// The dict F, x_f, dh, H (finished): x_f = 49.0 F^0.625 below F = 55, else 119.0 F^0.4;
// dh = ((1.6 F^(1/3)) x_f^(2/3)) / u; H = hs + dh. After the flux's checks: "u" positive, "the
// stack height hs" zero or positive.
ov::PyResult enveng_briggs_plume_rise(const ov::PyValue& vs, const ov::PyValue& d,
                                      const ov::PyValue& Ts, const ov::PyValue& Ta,
                                      const ov::PyValue& u, const ov::PyValue& hs);

}  // namespace enveng
