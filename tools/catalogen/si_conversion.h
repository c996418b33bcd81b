#pragma once
// Converting a stated value to SI the way the catalogue's worked examples are written.
//
// A unit's factor is held as the nearest double, and for a factor that is a fraction (1/day is
// 1/86400, held as 1.1574074074074073e-05) multiplying by it can land one step away from the
// division the unit means: 5 × factor is 5.7870370370370366e-05, 5/86400 is
// 5.787037037037037e-05. So the factor is read back as the fraction p/q it stands for (the
// simplest within a few rounding steps: a compound unit's factor may sit a step or two off) and
// the value is multiplied by p and divided by q. The offset of a temperature is added last. Every
// unit of the model's examples is such a fraction of SI.
//
//   converted_si_value(5, 1.0 / 86400, 0)   == 5.787037037037037e-05   (5 × 1 / 86400)
//   converted_si_value(200, 1e-9 / 1e-3, 0) == 0.0002                  (200 × 1 / 1000000)
//   converted_si_value(25, 1, 273.15)       == 298.15
#include <optional>

namespace catalogen {

// Nothing when the factor is not a positive finite number or the result is not finite.
std::optional<double> converted_si_value(double number, double factor, double offset);

}  // namespace catalogen
