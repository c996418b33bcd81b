#pragma once
// The solid-waste procedures. "number" inputs arrive as Floats in SI units (plain numbers and lists
// of them in the unit their meaning names), the population as an Int; each procedure returns the
// finished output dict or the first error: a Value error is a refusal of the inputs that the user
// sees, any other error a defect.
#include "py/value.h"

namespace enveng {

using ov::PyResult;
using ov::PyValue;

// What a waste is made of: the moisture content of a mixture of components, and the heating value
// of a composition by the modified Dulong formula.
PyResult enveng_waste_moisture_content(const PyValue& m, const PyValue& w);
PyResult enveng_dulong_heating_value(const PyValue& C, const PyValue& H, const PyValue& O,
                                     const PyValue& S, const PyValue& N);

// How much waste a population makes and how many truck loads it fills.
PyResult enveng_solid_waste_generation(const PyValue& pop, const PyValue& rate, const PyValue& rho,
                                       const PyValue& Vt);

// Landfills: the life of a given volume under growing deliveries, and the methane of deposits
// decaying at first order.
PyResult enveng_landfill_life(const PyValue& capacity, const PyValue& M, const PyValue& rho,
                              const PyValue& cover, const PyValue& g);
PyResult enveng_landfill_gas_generation(const PyValue& M, const PyValue& L0, const PyValue& k,
                                        const PyValue& tc, const PyValue& t);

}  // namespace enveng
