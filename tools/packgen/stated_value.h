#pragma once
// The values a documented question states, as the pack's forms carry them and as the engine
// reads them.
//
//   "36 t/h" for a mass flow rate      -> the text "36 t/h"
//   "10 d" for a time                  -> the text "10 day" (the engine has no "d")
//   "2%" for a bare number             -> the JSON number 0.02
//   "0.14 ppm" for a bare number       -> the JSON number 0.14 (the word only names the number)
//   "c" for a choice of a, b, c        -> the text "c", as the choice is declared
#include <optional>
#include <string>
#include <string_view>

#include "declarations.h"

namespace packgen {

struct DerivedValue {
    std::optional<StatedValue> value;
    std::string error;  // why the statement gives no value, when `value` is absent
};

// A unit text of a question in the engine's spelling: every unit word the engine does not know
// but means one it knows is renamed ("1/d" -> "1/day", "m^3/d" -> "m^3/day").
std::string engine_unit_spelling(std::string_view unit);

// The value that the statement text `value` (the part after " = ") states for `input`.
DerivedValue derive_stated_value(const InputDecl& input, const KindTable& kinds,
                                 std::string_view value);

// What the engine would refuse in `value` for `input`, in a few words; empty when it reads it.
std::string engine_reading_problem(const InputDecl& input, const KindTable& kinds,
                                   const StatedValue& value);

// The SI value of a number or quantity input's stated value, or nothing when it does not read.
std::optional<double> stated_si_value(const InputDecl& input, const KindTable& kinds,
                                      const StatedValue& value);

// The entries of a list text as the engine's vector reading sees them (numbers only), or
// nothing when an entry is not a finite number.
std::optional<std::vector<double>> list_entries(std::string_view text);

// Whether `kind` names a quantity kind (anything else is a bare number).
inline bool is_quantity(const InputDecl& input, const KindTable& kinds) {
    return input.kind != "number" && kinds.count(input.kind) > 0;
}

}  // namespace packgen
