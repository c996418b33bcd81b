#pragma once
// The inputs of a re-solve: the user's inputs with one of them changed, the changed value always
// written as text, the form a user types, so that the engine reads it by the input's declared
// type and unit exactly as it read the user's value.
//
//   number_and_unit("12.5 kg/d") == {12.5, "kg/d"}   number_and_unit("−3 m") == {-3, "m"}
//   number_and_unit("4e") == {4, "e"}                number_and_unit("5 /s") == nothing
//   sweep_value_text(digits "3" of "pipe 3 of 8", 4.5) == "pipe 5 of 8"
//   sweep_value_text(entry 1 of [1, 2, 3], 2.5) == "1.0, 2.5, 3.0"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/request.h"
#include "figures/figure_context.h"

namespace ov::figures {

// Every input of that name set to Text(text); the others copied unchanged.
RequestInputs inputs_with_text(const RequestInputs& inputs, std::string_view name,
                               std::string_view text);

// The text a sweep sends for the value x: the number inside its text rounded to a whole number;
// an entry set in the whole list (a matrix row by row, "1.0 2.0; 3.0 4.0"); an integer rounded;
// any other number in Python's repr followed by the unit.
std::string sweep_value_text(const SweepInput& input, double x);
// The sweep input's input set to Text(sweep_value_text(input, x)).
RequestInputs inputs_with_value(const RequestInputs& inputs, const SweepInput& input, double x);

// The text form of a raw input for captions and for reading numbers: a text itself, an integer
// in decimal, a float in Python's repr, a JSON boolean "true" or "false", a JSON string its text;
// nothing for null, numbers kept as JSON, lists and objects.
std::optional<std::string> input_text_form(const InputValue& value);

struct NumberAndUnit {
    double number = 0.0;
    std::string unit;
};
// A number (sign, digits and points, an optional exponent) and the rest as its unit, after white
// space is trimmed and U+2212 is read as "-". Nothing when the number does not read as a finite
// double or the unit starts with "(", "*", "+", "-", "/" or "^".
std::optional<NumberAndUnit> number_and_unit(std::string_view text);

// False only for a whole-number input whose value names a node of a network input and whose
// declared type is "number" or "vector": such inputs are node numbers, not quantities to sweep.
bool keeps_sweep_input(const std::vector<std::string>& node_names,
                       const std::vector<InputDesc>& descs, const SweepInput& input);

}  // namespace ov::figures
