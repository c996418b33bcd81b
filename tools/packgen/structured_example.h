#pragma once
// The structured example of a capability, derived from the values of its first template:
//
//   solve('enveng_filtration_rate', Q='0.462963 m^3/s', A='50 m^2', N=6)
//
// one name=value pair per input that the template states (every required input, and an optional
// one when the template gives it), in declaration order: a quantity as a quoted text of
// its SI value (six significant digits) and the kind's SI unit, a bare number or integer plain,
// a list as a bracketed list of floats, a choice or text in single quotes.
#include <string>

#include "declarations.h"
#include "lib/checked.h"

namespace packgen {

// The text, or why a required input has no usable value in the template.
ov::Checked<std::string> derive_structured_example(const CapabilityDecl& cap,
                                                   const KindTable& kinds,
                                                   const StatedInputs& first_template);

}  // namespace packgen
