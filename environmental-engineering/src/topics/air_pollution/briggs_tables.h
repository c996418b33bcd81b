#pragma once
// The Briggs (1973) dispersion coefficient tables and the stability texts that the air-pollution
// procedures share.
//
// A coefficient row is a Tuple (a, b, p) of Floats for sigma = a x (1 + b x)^p, with x and sigma
// in metres; a coefficient pair is the Tuple (row_y, row_z); a table is a Dict from the class
// texts "a" to "f", in that order, to pairs.
//
// Each is a per-thread value built on the thread's first read and never changed; a read hands out
// a further handle to the thread's own copy, which callers only read.
//
//   OV_TRY(pair, py_getitem(BRIGGS_RURAL(), cls));   // (row_y, row_z)
#include "py/value.h"

namespace enveng {

// ("a", "b", "c", "d", "e", "f"): the Pasquill classes as the procedures receive them.
ov::PyValue STABILITY_CLASSES();
// ("strong", "moderate", "slight", "overcast", "night_cloudy", "night_clear"): the insolation and
// sky conditions of the stability-class table.
ov::PyValue STABILITY_CONDITIONS();
// Open country. sigma_z of "a" and "b" is the straight line 0.2 x and 0.12 x (b = 0.0, p = 1.0).
ov::PyValue BRIGGS_RURAL();
// City. The urban scheme knows only A-B and E-F: row "b" repeats "a" and row "f" repeats "e".
ov::PyValue BRIGGS_URBAN();

}  // namespace enveng
