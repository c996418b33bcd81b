#pragma once
// The bridges between the runtime and the model's values: typed inputs become values for a
// procedure, a procedure's outputs become JSON for the answer, and the text items of a list become
// raw inputs. None of them fails.
//
//     PyValue q = input_to_py(inputs.at("Q"));          // Number -> Float, Integer -> Int, ...
//     JsonValue out = py_to_json(result);               // -0.0 -> 0.0, NaN -> null
#include <optional>
#include <span>

#include "coerce/input_value.h"
#include "coerce/typed_input.h"
#include "json/json_value.h"
#include "py/value.h"

namespace ov {

// Number -> Float (an integral value stays a Float), Integer -> Int, Text -> Str, Boolean -> Bool,
// Vector -> List of Float, Matrix -> List of Lists of Float, Edges -> List of (from, to) or
// (from, to, weight) Tuples. Everything is a fresh copy.
PyValue input_to_py(const TypedInput& input);

// JSON of a value: None null; Bool; Int and LongInt as exact integers (null beyond 4300 digits);
// Float (and Fraction, Mpf through the nearest double) in the JSON float form with -0.0 as 0.0
// and null for NaN and infinities; Complex {"re", "im"}; Str; List, Set, Tuple arrays; Dict an
// object named by py_str of the keys (keys printing alike: first position, last value);
// Function, Pattern, Match null; Expr its number when it has no symbol, else its text; Poly the
// text of its expression form.
JsonValue py_to_json(const PyValue& value);

// One step over the items of a list: skips items that are not a Str and gives the next Str's text
// as an InputValue Text, moving `rest` past it; nothing at the end.
std::optional<InputValue> str_item_texts(std::span<const PyValue>& rest);

}  // namespace ov
