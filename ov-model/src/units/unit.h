#pragma once
// A parsed unit: one unit of it is `factor` SI units of dimension `dim`; `offset` is added after
// scaling (273.15 for the Celsius symbols, 0 for every other unit).
#include "units/dim.h"

namespace ov {

struct Unit {
    Dim dim;
    double factor = 1.0;
    double offset = 0.0;
};

// One row of the base-unit table.
struct BaseUnit {
    Dim dim;
    double factor = 1.0;
    bool prefixable = false;
};

}  // namespace ov
