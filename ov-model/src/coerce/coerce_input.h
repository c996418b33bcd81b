#pragma once
// Converting one raw input by its declared type ("text", "choice", "boolean", "integer", "vector",
// "matrix", "edges") into a TypedInput, or saying in one clause why not. Number inputs never come
// here: solve reads them with their units.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "coerce/input_value.h"
#include "coerce/typed_input.h"
#include "lib/checked.h"

namespace ov {

struct InputSpec;

// The converted input, or why not, in a message that starts with the declared symbol: a value the
// type refuses ("N: must be at most 200, got 201"), or a value of a form the type never takes
// ("v: expected a vector, got 5").
Checked<TypedInput> coerce_input(const InputSpec& spec, const InputValue& value);

// A finite double, or the message "{symbol}: ... is not a number" (or "... not a finite number",
// "expected a number, got True").
Checked<double> coerce_number(const InputValue& value, std::string_view symbol);

// The plain text of a value, for choices and node names: a Text unchanged, numbers as Python
// prints them, JSON values as display_json_value.
std::string input_value_text(const InputValue& value);
// The elements of a JSON list as raw values (a JSON object gives its keys); nothing for a value
// that is not a list.
std::optional<std::vector<InputValue>> input_list_items(const InputValue& value);
// The entries of a list written as text: "[1, 2, 3]", "1, 2, 3", "1 2 3", "1;2;3".
std::vector<std::string> split_list_text(std::string_view text);

}  // namespace ov
