#pragma once
// The input check that the Streeter-Phelps procedures share, run before any of their arithmetic.
#include "py/value.h"

namespace enveng {

// Rate constants kd, ka in 1/s; L0, D0, DOsat in kg/m^3. In this order, the first failure wins:
//   kd, ka, L0, DOsat finite and > 0  "kd, ka, L0 and DOsat must be a positive number"
//   D0 finite and >= 0                "the initial deficit D0 must be zero or positive"
//   D0 <= DOsat                       "the initial deficit cannot exceed the saturation
//                                      concentration"
// Six work steps when every check passes (one comparison per value, then D0 <= DOsat); computes
// nothing else.
ov::PyStatus check_streeter_phelps_inputs(const ov::PyValue& kd, const ov::PyValue& ka,
                                          const ov::PyValue& L0, const ov::PyValue& D0,
                                          const ov::PyValue& DOsat);

}  // namespace enveng
