#pragma once
// The worked example of a capability as the catalogue shows it: each input its first template
// states, read as the engine reads it, written as text in the SI unit of the input's kind.
//
//   "k = 5 1/d" (a first-order rate constant)  -> "5.787037037037037e-05"
//   "SRT = 10 d"                               -> "864000"   (no ".0" on a whole number)
//   "t = [1, 2, 3]" (a list)                   -> "1, 2, 3"
//   "source = point" (a choice)                -> "point"
//
// Quantities convert as si_conversion.h says; numbers are written as
// the shortest texts that read back to the same double.
#include <string>
#include <utility>
#include <vector>

#include "json/json_value.h"
#include "lib/checked.h"
#include "pack/model.h"

namespace catalogen {

// Symbol -> value text, in declaration order.
using ExampleValues = std::vector<std::pair<std::string, std::string>>;

// `stated` is the inputs object of the first template's documented reading. Fails on the first
// input it cannot write, naming it, or on a stated name that is not an input.
ov::Checked<ExampleValues> example_values(const ov::Model& model, const ov::Capability& cap,
                                          const ov::JsonValue& stated);

// The shortest text of a double that reads back to it, without a trailing ".0".
std::string shortest_number_text(double x);

}  // namespace catalogen
