#pragma once
// The water-quality procedures' own constants, read like the model's constants in kit/constants.h:
// each accessor gives the calling thread's value, never shared across threads and never changed.
//
//   OV_TRY(L0_si, py_mul(L0_mgL, MG_PER_L()));
//   OV_TRY(row, py_getitem(REAERATION_METHODS(), method));   // Key error for an unknown name
#include "py/value.h"

namespace enveng {

// 0.001: the kg/m^3 in one mg/L.
ov::PyValue MG_PER_L();

// The stream reaeration formulas ka = c u^m / H^n, in 1/day with u in m/s and H in m: a Dict from
// the method name to the Tuple of Floats (c, m, n), in the order "o_connor_dobbins" (3.93, 0.5,
// 1.5), "churchill" (5.026, 1.0, 1.67), "owens_gibbs" (5.32, 0.67, 1.85). Names compare exactly,
// case included. A further handle to the thread's one Dict, built on the thread's first read.
ov::PyValue REAERATION_METHODS();

}  // namespace enveng
