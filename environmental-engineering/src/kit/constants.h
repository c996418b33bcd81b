#pragma once
// The model's named constants, in SI units apart from the molar masses (g/mol). Each accessor
// returns the calling thread's own value: a Float is a copy of the literal (a Float lives inside
// the value, so nothing is shared); ATOMIC_MASSES is a further handle to the thread's one dict,
// built on the thread's first read and kept for the thread's life. Values never cross threads,
// and none is ever changed.
//
//   OV_TRY(rt, py_mul(GAS_CONSTANT(), T));
//   OV_TRY(m_s, py_getitem(ATOMIC_MASSES(), new_str("S")));   // Key error for an unknown symbol
#include "py/value.h"

namespace enveng {

ov::PyValue SECONDS_PER_HOUR();     // 3600.0 s
ov::PyValue SECONDS_PER_DAY();      // 86400.0 s
ov::PyValue SECONDS_PER_YEAR();     // 31557600.0 s, a year of 365.25 days
ov::PyValue O2_MOLAR_MASS();        // 31.9988 g/mol, twice the mass of O below
ov::PyValue GAS_CONSTANT();         // 8.31446261815324 J/(mol K)
ov::PyValue KELVIN_OFFSET();        // 273.15 K
ov::PyValue STANDARD_ATMOSPHERE();  // 101325.0 Pa
ov::PyValue STANDARD_GRAVITY();     // 9.80665 m/s^2
// Dict of the atomic masses in g/mol, in the order C, H, O, N, S, Ca, Mg.
ov::PyValue ATOMIC_MASSES();

}  // namespace enveng
