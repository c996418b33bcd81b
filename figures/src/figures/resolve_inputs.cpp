/*
 * Builds the text forms a re-solve sends in place of a user input, and reads numbers back out of
 * input texts. sweep_value_text picks one of four forms for a swept value: digits spliced into the
 * input's text, an edited list, a rounded integer, or a float with its unit. inputs_with_value
 * then writes that text into a copy of the inputs through inputs_with_text. number_and_unit and
 * input_text_form read raw inputs for captions and sweeps. keeps_sweep_input filters out inputs
 * that name network nodes.
 */
#include "figures/resolve_inputs.h"

#include <algorithm>
#include <cmath>

#include "num/standard_float.h"
#include "text/unicode_text.h"
#include "figures/base/saturate.h"
#include "lib/fatal.h"
#include "num/float_repr.h"
#include "num/int_to_text.h"

namespace ov::figures {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string list_text(const SweepInput& input, double x) {
    std::vector<double> entries = input.entries;
    // The index comes from the same list; a stale one is a broken invariant, not a silent write.
    if (input.index >= entries.size()) fatal_stop("a swept entry lies outside its list");
    entries[input.index] = x;
    std::string out;
    if (input.matrix_columns) {
        // A column count of 0 is raised to 1 so the modulo never divides by zero. For example,
        // entries 1, 2, 3, 4 with 2 columns give "1.0 2.0; 3.0 4.0".
        const std::size_t columns = std::max<std::size_t>(*input.matrix_columns, 1);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i) out += i % columns == 0 ? "; " : " ";
            out += float_repr(entries[i]);
        }
        return out;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i) out += ", ";
        out += float_repr(entries[i]);
    }
    return out;
}

std::string replace_minus_signs(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        // next_code_point advances pos past one code point. Any code point other than U+2212 is
        // copied as its original bytes.
        if (next_code_point(text, pos) == U'\u2212') {
            out += '-';
        } else {
            out.append(text.substr(start, pos - start));
        }
    }
    return out;
}

}  // namespace

RequestInputs inputs_with_text(const RequestInputs& inputs, std::string_view name,
                               std::string_view text) {
    RequestInputs out = inputs;
    for (auto& [n, v] : out) {
        // Every input with a matching name is replaced, not just the first. An unknown name leaves
        // the copy unchanged.
        if (n == name) v = InputValue::make_text(std::string(text));
    }
    return out;
}

std::string sweep_value_text(const SweepInput& input, double x) {
    if (input.text) {
        const std::string& t = *input.text;
        // Both ends are clamped into the text, with end never before begin, so substr cannot throw
        // even on stale digit positions.
        const std::size_t begin = std::min(input.digits_begin, t.size());
        const std::size_t end = std::clamp(input.digits_end, begin, t.size());
        return t.substr(0, begin) + int_to_text(round_to_int64(x)) + t.substr(end);
    }
    // The checks run in a fixed order: embedded digits, then list entry, then integer, then plain
    // number with unit.
    if (input.is_entry()) return list_text(input, x);
    if (input.integer) return int_to_text(round_to_int64(x));
    std::string out = float_repr(x);
    if (!input.unit.empty()) out += " " + input.unit;
    return out;
}

RequestInputs inputs_with_value(const RequestInputs& inputs, const SweepInput& input, double x) {
    return inputs_with_text(inputs, input.name, sweep_value_text(input, x));
}

std::optional<std::string> input_text_form(const InputValue& value) {
    switch (value.tag()) {
        case InputValue::Tag::Text:
            return value.as_text();
        case InputValue::Tag::Integer:
            return int_to_text(value.as_integer());
        case InputValue::Tag::Float:
            return float_repr(value.as_float());
        case InputValue::Tag::Json:
            // Falls through to the code after the switch, which reads the JSON value.
            break;
    }
    const JsonValue& json = value.as_json();
    if (json.is_bool()) return json.as_bool() ? "true" : "false";
    if (json.is_string()) return json.as_string();
    return std::nullopt;
}

std::optional<NumberAndUnit> number_and_unit(std::string_view raw) {
    const std::string text = replace_minus_signs(trim_white_space(raw));
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    bool digit = false;
    while (pos < text.size() && (is_digit(text[pos]) || text[pos] == '.'))
        digit |= is_digit(text[pos++]);
    if (!digit) return std::nullopt;
    // An exponent is consumed only when digits follow it. For example, in "2e+ m" the "e+ m" part
    // is left as the unit text.
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t e = pos + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
        if (e < text.size() && is_digit(text[e])) {
            while (e < text.size() && is_digit(text[e])) ++e;
            pos = e;
        }
    }
    const std::optional<double> number = read_standard_float(std::string_view(text).substr(0, pos));
    if (!number || !std::isfinite(*number)) return std::nullopt;
    std::string unit(trim_white_space(std::string_view(text).substr(pos)));
    // A unit opening with an operator means the text is an expression, so "2 * 3" reads as
    // nothing.
    if (!unit.empty() && std::string_view("(*+-/^").find(unit.front()) != std::string_view::npos) {
        return std::nullopt;
    }
    return NumberAndUnit{*number, std::move(unit)};
}

bool keeps_sweep_input(const std::vector<std::string>& node_names,
                       const std::vector<InputDesc>& descs, const SweepInput& input) {
    // Written as a negated equality, this also returns true for NaN, since NaN never equals
    // itself.
    if (!(std::trunc(input.value) == input.value)) return true;
    const std::string text = int_to_text(saturating_cast<std::int64_t>(input.value));
    if (std::find(node_names.begin(), node_names.end(), text) == node_names.end()) return true;
    const InputDesc* desc = find_desc(descs, input.name);
    // An input with no description is kept.
    return !desc || (desc->type != "number" && desc->type != "vector");
}

}  // namespace ov::figures
