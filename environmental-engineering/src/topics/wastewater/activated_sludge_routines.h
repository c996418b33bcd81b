#pragma once
// Steps that the activated-sludge procedures share, written against the runtime like the
// procedures themselves.
#include "py/value.h"

namespace enveng {

// The effluent soluble substrate of a complete-mix reactor with recycle (Lawrence-McCarty), in
// kg/m^3: S = Ks (1.0 + kd SRT) / (SRT (Y k - kd) - 1.0). The denominator comes first and must be
// positive, else the Value error "the SRT is below the washout limit (SRT (Y k - kd) must exceed
// 1)"; the inputs are the caller's, already checked.
ov::PyResult cstr_effluent_substrate(const ov::PyValue& Y, const ov::PyValue& k,
                                     const ov::PyValue& Ks, const ov::PyValue& kd,
                                     const ov::PyValue& SRT);

// The observed yield Y / (1.0 + kd SRT): three work steps, no checks (the divisor is at least 1
// for kd and SRT that are not negative).
ov::PyResult observed_yield(const ov::PyValue& Y, const ov::PyValue& kd, const ov::PyValue& SRT);

}  // namespace enveng
