#pragma once
// The steps that the settling-velocity procedures share: the particle Reynolds number, the drag
// law and the drag-balance residual that the terminal velocity's bisection searches.
#include <span>

#include "py/value.h"

namespace enveng {

// Re = ((rho * v) * d) / mu; three work steps, no checks.
ov::PyResult particle_reynolds(const ov::PyValue& rho, const ov::PyValue& v, const ov::PyValue& d,
                               const ov::PyValue& mu);

// Cd = ((24.0 / Re) + (3.0 / sqrt(Re))) + 0.34; four work steps, no checks (Re = 0.0 divides by
// zero).
ov::PyResult drag_coefficient(const ov::PyValue& Re);

// The body of the residual over the captured (K, rho_f, d, mu): at the trial velocity v (the first
// argument, None when there is none) K - ((Cd(Re(v)) * v) * v), falling as v rises; ten work
// steps.
ov::PyResult terminal_velocity_residual(std::span<const ov::PyValue> captured,
                                        std::span<const ov::PyValue> args);

// The residual as a Function value capturing K, rho_f, d and mu in that order; the captured values
// are released with the function's last handle.
ov::PyValue make_terminal_velocity_residual(const ov::PyValue& K, const ov::PyValue& rho_f,
                                            const ov::PyValue& d, const ov::PyValue& mu);

}  // namespace enveng
