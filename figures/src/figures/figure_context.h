#pragma once
// What one figure set builds once and lends to every figure kind: the description of each
// declared input, the context of the user's answer, and the inputs that sweeps may vary.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/request.h"
#include "figures/computed_values.h"
#include "pack/model.h"

namespace ov::figures {

// One declared input as the figures read it.
struct InputDesc {
    std::optional<InputSpec> spec;  // absent for an input of a formula capability
    std::string name;
    std::string meaning;
    std::string type;  // "number" when the declaration gives none
    std::string unit;  // the SI unit of its kind; empty for "number" and unknown kinds
    std::vector<std::string> choices;  // exactly "true", "false" for a boolean
    std::optional<double> min;
    std::optional<double> max;

    // What figures show for the input: its meaning, else its name.
    const std::string& label() const { return meaning.empty() ? name : meaning; }
};

// Procedures describe their declared inputs; a formula capability its quantities, all of type
// "number", with a minimum of 0 for a nonnegative or positive domain; any other key nothing.
std::vector<InputDesc> input_descriptions(const Model& model, std::string_view key);
const InputDesc* find_desc(const std::vector<InputDesc>& descs, std::string_view name);

struct FigureContext {
    std::string primary_output;
    ComputedValues values;         // of the user's answer
    std::vector<CurveRef> curves;  // what sweeps plot
    std::string answer_line;       // the answer in one line, at most 64 characters
    std::vector<InputDesc> input_descs;
    std::optional<std::string> category_output;
    RequestInputs inputs;  // the user's, in request order
};

// One input that figures may vary: a whole number or integer input, one entry of a vector or
// matrix input, or a number written inside a text.
struct SweepInput {
    enum class Kind { Whole, Entry };
    Kind kind = Kind::Whole;
    std::size_t index = 0;  // of an entry, row by row
    std::optional<double> min;
    std::optional<double> max;
    std::optional<double> step;  // set when a stepped probe set won
    std::optional<std::size_t> matrix_columns;
    std::string name;
    std::string typed_unit;  // the unit the user wrote after the number
    std::string label;
    std::string unit;
    std::vector<double> entries;  // all entries of a vector or matrix, row by row
    std::vector<CurveRef> curves;
    std::optional<std::string> text;  // the whole text, for a number inside a text
    std::size_t digits_begin = 0;
    std::size_t digits_end = 0;
    std::optional<std::string> shade_output;
    std::optional<std::vector<double>> points;  // explicit values, only on a low budget
    double value = 0.0;
    bool integer = false;
    bool difference = false;
    bool scale = false;
    bool wide = false;

    bool is_entry() const { return kind == Kind::Entry; }
    bool is_matrix_entry() const { return is_entry() && matrix_columns.has_value(); }
    bool is_number_in_text() const { return text.has_value(); }
    // Neither an entry nor a number inside a text.
    bool is_plain() const { return !is_entry() && !is_number_in_text(); }
};

// A set of trial values of the sweep-input probing.
struct ProbeSet {
    enum class Kind { Near = 0, Difference = 1, Scale = 2, WideInteger = 3 };
    bool stepped = false;
    double step = 0.0;
    std::vector<double> points;
    Kind kind = Kind::Near;
};

}  // namespace ov::figures
