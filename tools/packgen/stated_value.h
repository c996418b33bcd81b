#pragma once
// The values a documented question states, as the pack's forms carry them and as the engine
// reads them.
//
//   "36 t/h" for a mass flow rate      -> the text "36 t/h"
//   "10 d" for a time                  -> the text "10 day" (the engine has no "d")
//   "2%" for a bare number             -> the JSON number 0.02
//   "0.14 ppm" for a bare number       -> the JSON number 0.14 (the word only names the number)
//   "c" for a choice of a, b, c        -> the text "c", as the choice is declared
#include <string>
#include <string_view>

#include "coerce/typed_input.h"
#include "declarations.h"
#include "lib/checked.h"

namespace packgen {

// A unit text of a question in the engine's spelling: every unit word the engine does not know
// but means one it knows is renamed ("1/d" -> "1/day", "m^3/d" -> "m^3/day").
std::string engine_unit_spelling(std::string_view unit);

// The value that the statement text `value` (the part after " = ") states for `input`, or why it
// states none.
ov::Checked<StatedValue> derive_stated_value(const InputDecl& input, const KindTable& kinds,
                                             std::string_view value);

// The engine's own reading of a stated value for `input`, through the function that solve uses:
// what the procedure would receive (a number input's SI value as a Number, a list as a Vector),
// or the engine's refusal.
ov::Checked<ov::TypedInput> engine_reading(const InputDecl& input, const KindTable& kinds,
                                           const StatedValue& value);

// Whether `kind` names a quantity kind (anything else is a bare number).
inline bool is_quantity(const InputDecl& input, const KindTable& kinds) {
    return input.kind != "number" && kinds.count(input.kind) > 0;
}

}  // namespace packgen
