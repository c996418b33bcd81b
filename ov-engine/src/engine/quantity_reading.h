#pragma once
// Reading the number in a raw input value: a bare number, or a number followed by a unit text.
#include <optional>
#include <string>
#include <string_view>

#include "coerce/input_value.h"
#include "engine/answer.h"
#include "lib/checked.h"

namespace ov {

struct Kind;

// A bare number: Integer, Float, a JSON boolean (1 or 0), or a text such as "2.5", "1 000" (white
// space anywhere is ignored), "2e3" or the fraction "3/4". Nothing for anything else.
std::optional<double> read_plain_number(const InputValue& value);

struct QuantityText {
    double number;
    std::string unit;  // as written after the number, trimmed; the kind's unit when none is
};
// A number with an optional unit: "3 mg/L", "3mg/L", "-2.5e-3 m", ".5"; a plain Integer or Float
// takes `kind_unit`. Nothing for a JSON value or a text that does not start with a number.
std::optional<QuantityText> read_quantity_value(const InputValue& value,
                                                std::string_view kind_unit);

// A number with a unit of `kind` converted to SI, with the reading it came from.
struct QuantityReading {
    double si;
    QuantityText given;
};
// read_quantity_value, then parse_unit; or the INVALID_INPUT message: cannot_read_value's when
// either fails, "{name} is a {kind}: its unit must be like {unit}, not '{unit given}'." when the
// unit is of another dimension.
Checked<QuantityReading> read_quantity_si(std::string_view name, const InputValue& value,
                                          const Kind& kind);

// INVALID_INPUT "cannot read {name}={value}: give a number and a unit of {kind} (e.g. '3 {unit}')."
Answer cannot_read_value(std::string_view name, const InputValue& value, const Kind& kind);

// The kind's name as messages show it: every "_" a space.
std::string kind_words(std::string_view kind_name);

}  // namespace ov
