#pragma once
#include "lib/checked.h"

namespace ov {

// The real branches of the Lambert W function, w * e^w = x: the principal branch W0 for
// x >= -1/e, or the lower branch W-1 for -1/e <= x < 0.
Checked<double> lambert_w(double x, bool lower_branch);

}  // namespace ov
