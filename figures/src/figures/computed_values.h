#pragma once
// An answer as the figures see it: a flat list of named values with unit and meaning, references
// to the plottable numbers among them, and the texts captions and axes print for them.
//
//   value_text({"L", "kg/d", ..., 12.5}) == "L = 12.5 kg/d"
//   value_text({"c", "mg/L", ..., [1, 2, 3, 4, 5, 6]}) == "c = [1, 2, 3, 4, ...] mg/L"
//   curve_label(values, Entry("C", 0)) == "Concentration profile, entry 1 (mg/L)"
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer.h"
#include "json/json_value.h"

namespace ov {
struct Model;
}

namespace ov::figures {

struct ComputedValue {
    std::string name;     // the output's symbol
    std::string unit;     // may be empty, or "1" for a dimensionless value
    std::string meaning;  // the capability's description of the output; may be empty
    JsonValue value;
};
using ComputedValues = std::vector<ComputedValue>;

// One plottable number: the value of that name itself (Whole), or entry `index` of the list value
// of that name (Entry).
struct CurveRef {
    std::string name;
    std::optional<std::size_t> index;

    static CurveRef whole(std::string name) { return {std::move(name), std::nullopt}; }
    static CurveRef entry(std::string name, std::size_t i) { return {std::move(name), i}; }
    bool is_entry() const { return index.has_value(); }
    friend bool operator==(const CurveRef&, const CurveRef&) = default;
};

// The answer's values in answer order with the meanings of the capability's declared outputs. A
// key that names no procedure gives the answer's primary value alone (named by the target), or
// nothing when the answer has none.
ComputedValues answer_values(const Model& model, std::string_view key, const Answer& answer);

const ComputedValue* find_value(const ComputedValues& values, std::string_view name);

// A JSON number whose exact text reads as a finite double.
std::optional<double> finite_number(const JsonValue& value);
// Every item such a number (an empty list gives an empty list).
std::optional<std::vector<double>> finite_numbers(const JsonArray& items);
// "yes" or "no" for a boolean; a string of 1 to 48 characters itself; nothing otherwise. The
// categories that shade sweeps and colour grids.
std::optional<std::string> short_value_text(const JsonValue& value);

// A number as (x, 0); an object whose "re" and "im" are such numbers as (re, im).
struct Complex {
    double re = 0.0;
    double im = 0.0;
};
std::optional<Complex> complex_of(const JsonValue& value);
// "2" when im is 0, else "2 - 0.5i" (4 significant digits).
std::string complex_text(double re, double im);

// One value for captions and the answer line: "{name} = {value}{ unit}", a complex number, the
// first four numbers of a list, or a short text; nothing for anything else.
std::optional<std::string> value_text(const ComputedValue& value);

std::optional<double> curve_value(const ComputedValues& values, const CurveRef& curve);
// The capitalised meaning (or name), cut to 48 characters, ", entry {i}" for an entry, and
// " ({unit})" unless the unit is empty or "1".
std::string curve_label(const ComputedValues& values, const CurveRef& curve);
// The name, or "{name}[{i}]" for an entry (counted from 1).
std::string curve_name(const CurveRef& curve);

// The meaning of the first value of that name, else its name; the name itself when absent.
std::string output_label(const ComputedValues& values, std::string_view name);
// The short text of the first value of that name; nothing without a name or such a value.
std::optional<std::string> output_category(const ComputedValues& values,
                                           const std::optional<std::string>& name);

}  // namespace ov::figures
