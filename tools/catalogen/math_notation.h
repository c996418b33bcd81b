#pragma once
// The compact notation in which the catalogue sources write formulas, read into math trees.
//
//   "C_{ss} = C_b + \frac{qL}{uH_m}"
//     -> ["g",[["_",["i","C"],["g",[["i","s"],["i","s"]]]],["o","="],["_",["i","C"],["i","b"]],
//              ["o","+"],["f",["g",[["i","q"],["i","L"]]],["g",[["i","u"],["_",["i","H"],["i","m"]]]]]]]
//
// White space between tokens is ignored. The whole text is one group.
//   letters (ASCII or Greek)   one identifier each: "BOD" is B, O, D
//   digits "3.93"              one number
//   - + = < > / × · ≤ ≥ ≈ ± →  operators; "-" is set as the minus sign "−"
//   , ;                        punctuation
//   ( ) [ ] |  ′ ″ ‴           upright brackets that do not stretch, and primes (σ_y^{′})
//   {...}                      a group
//   x_a  x^a  x_a^b  x^b_a     scripts; a script is one token or a {group}
//   \frac{a}{b}  \sqrt{x}  \sqrt[n]{x}
//   \( ... \)  \[ ... \]  \lceil ... \rceil         delimiters that stretch to their body
//   \sum \int \min             big operators; their scripts become the limits
//   \dot{m} (also \hat \bar \vec \ddot \ring)       an accent over its argument
//   \text{if ...}              prose     \r{mg/L}  upright text     \i{ThOD}  one identifier
//   \o{:=}                     an operator of several characters
//   \ln \log \exp \max         function names in upright text
//   \,  \;  \quad              spaces of 0.17, 0.25 and 1 em
#include <string>
#include <string_view>

#include "json/json_value.h"
#include "lib/checked.h"

namespace catalogen {

// The root group, or why not: "{what} at character {n}" (1-based, counted in characters).
ov::Checked<ov::JsonValue> read_math_notation(std::string_view text);

}  // namespace catalogen
