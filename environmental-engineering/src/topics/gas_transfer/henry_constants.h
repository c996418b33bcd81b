#pragma once
// The constants of the Henry's law conversion. Each read hands out the calling thread's own value;
// HENRY_FORMS is built on the thread's first read and never changed.
#include "py/value.h"

namespace enveng {

// ("pa_m3_per_mol", "atm_m3_per_mol", "dimensionless", "atm", "mol_per_m3_pa", "m_per_atm"): the
// forms of a Henry's constant, in the order of the conversion's outputs.
ov::PyValue HENRY_FORMS();

// 55344.59 mol/m^3: the molar concentration of water, for the mole-fraction form.
ov::PyValue WATER_MOLAR_CONCENTRATION();

}  // namespace enveng
