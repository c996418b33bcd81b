#pragma once
// The gas-transfer procedures. "number" inputs arrive as Floats in SI units (a Henry's constant of
// the kind "number" in the unit its meaning names), choices as the declared lower-case text, an
// absent optional input as None; each procedure returns the finished output dict or the first
// error: a Value error is a refusal of the inputs that the user sees, any other error a defect.
#include "py/value.h"

namespace enveng {

using ov::PyResult;
using ov::PyValue;

// Henry's law: a constant in all six forms, the dissolved concentration in equilibrium with a
// partial pressure, and the solubility constant at another temperature (van 't Hoff).
PyResult enveng_henry_constant_conversion(const PyValue& H, const PyValue& form, const PyValue& T);
PyResult enveng_henry_law_equilibrium(const PyValue& p, const PyValue& H, const PyValue& M);
PyResult enveng_henry_temperature_dependence(const PyValue& Hcp, const PyValue& B, const PyValue& T,
                                             const PyValue& Tref);

// Two-film theory, with the dimensionless Henry's constant H = Cg/Cl: the overall liquid-side
// coefficient and flux, and the countercurrent packed stripping tower.
PyResult enveng_two_film_transfer(const PyValue& kl, const PyValue& kg, const PyValue& H,
                                  const PyValue& C, const PyValue& Cg);
PyResult enveng_air_stripping_tower(const PyValue& Qw, const PyValue& Qa, const PyValue& H,
                                    const PyValue& Cin, const PyValue& Cout, const PyValue& HTU);

}  // namespace enveng
