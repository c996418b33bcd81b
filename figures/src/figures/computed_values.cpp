/*
 * Flattens an engine answer into named values and turns those values into the short texts that
 * captions, answer lines and curve axes print. answer_values is the one producer here. Every other
 * function reads its list, finding a value by the first entry of that name. The JSON of a value is
 * classified through finite_number, complex_of and short_value_text, which value_text tries in
 * that order before giving up.
 */
#include "figures/computed_values.h"

#include <cmath>

#include "figures/base/label_text.h"
#include "num/format_number.h"
#include "pack/model.h"

namespace ov::figures {
namespace {

// "kg" gives " kg"; an empty unit and the dimensionless "1" print nothing.
std::string unit_part(const std::string& unit) {
    return unit.empty() || unit == "1" ? std::string() : " " + unit;
}

// Returns a reference either to a static empty string or to the description of the first formula
// symbol equal to the target; the caller copies it into the value.
const std::string& formula_meaning(const Model& model, std::string_view key,
                                   const std::optional<std::string>& target) {
    static const std::string kNone;
    const Relation* relation = find_formula(model, key);
    if (!relation || !target) return kNone;
    for (const Quantity& q : relation->symbols) {
        if (q.symbol == *target) return q.desc;
    }
    return kNone;
}

}  // namespace

ComputedValues answer_values(const Model& model, std::string_view key, const Answer& answer) {
    ComputedValues values;
    // A procedure key keeps every answer value in answer order, each with the meaning of the first
    // declared output of the same symbol, else an empty meaning.
    if (const Capability* capability = find_procedure(model, key)) {
        values.reserve(answer.values.size());
        for (const AnswerValue& v : answer.values) {
            std::string meaning;
            for (const OutputSpec& out : capability->outputs) {
                if (out.symbol == v.name) {
                    meaning = out.meaning;
                    break;
                }
            }
            values.push_back({v.name, v.unit, std::move(meaning), v.value});
        }
        return values;
    }
    // Otherwise only the primary value is listed, named by the target or by an empty name; a
    // non-finite number is stored as a default JsonValue.
    if (!answer.value) return values;
    const double x = *answer.value;
    values.push_back({answer.target.value_or(""), answer.unit.value_or(""),
                      formula_meaning(model, key, answer.target),
                      std::isfinite(x) ? JsonValue(x) : JsonValue()});
    return values;
}

const ComputedValue* find_value(const ComputedValues& values, std::string_view name) {
    for (const ComputedValue& v : values) {
        if (v.name == name) return &v;
    }
    return nullptr;
}

std::optional<double> finite_number(const JsonValue& value) {
    if (!value.is_number()) return std::nullopt;
    const double x = value.as_double();
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

// All or nothing: one non-number or non-finite item fails the whole list, while an empty list
// gives an empty vector.
std::optional<std::vector<double>> finite_numbers(const JsonArray& items) {
    std::vector<double> numbers;
    numbers.reserve(items.size());
    for (const JsonValue& item : items) {
        std::optional<double> x = finite_number(item);
        if (!x) return std::nullopt;
        numbers.push_back(*x);
    }
    return numbers;
}

std::optional<std::string> short_value_text(const JsonValue& value) {
    if (value.is_bool()) return value.as_bool() ? "yes" : "no";
    if (!value.is_string()) return std::nullopt;
    // Length is counted with count_chars rather than in bytes.
    const std::size_t chars = count_chars(value.as_string());
    if (chars < 1 || chars > 48) return std::nullopt;
    return value.as_string();
}

std::optional<Complex> complex_of(const JsonValue& value) {
    // A plain number is tried first, so 3 reads as (3, 0); an object needs both keys to be finite
    // numbers, and other keys are ignored.
    if (std::optional<double> x = finite_number(value)) return Complex{*x, 0.0};
    if (!value.is_object()) return std::nullopt;
    const JsonValue* re = value.find("re");
    const JsonValue* im = value.find("im");
    if (!re || !im) return std::nullopt;
    std::optional<double> r = finite_number(*re);
    std::optional<double> i = finite_number(*im);
    if (!r || !i) return std::nullopt;
    return Complex{*r, *i};
}

std::string complex_text(double re, double im) {
    if (im == 0.0) return format_number(re, 4);
    // (2, -0.5) prints "2 - 0.5i": the sign goes in the joiner and the magnitude after it. A
    // negative zero im compares equal to 0.0, so it prints the real part alone.
    return format_number(re, 4) + (im < 0.0 ? " - " : " + ") + format_number(std::fabs(im), 4) +
           "i";
}

std::optional<std::string> value_text(const ComputedValue& v) {
    if (std::optional<double> x = finite_number(v.value)) {
        return v.name + " = " + format_number(*x, 4) + unit_part(v.unit);
    }
    // Reached only for values that are not finite numbers, so this branch takes re/im objects; its
    // text carries no unit.
    if (std::optional<Complex> z = complex_of(v.value))
        return v.name + " = " + complex_text(z->re, z->im);
    // A list of up to 400 items, all finite, shows its first four numbers and adds ", ..." from
    // five items on: [1, 2, 3, 4] prints whole, while six items print "[1, 2, 3, 4, ...]".
    if (v.value.is_array() && !v.value.as_array().empty() && v.value.size() <= 400) {
        if (std::optional<std::vector<double>> numbers = finite_numbers(v.value.as_array())) {
            std::string list;
            for (std::size_t i = 0; i < numbers->size() && i < 4; ++i) {
                if (i) list += ", ";
                list += format_number((*numbers)[i], 4);
            }
            if (numbers->size() >= 5) list += ", ...";
            return v.name + " = [" + list + "]" + unit_part(v.unit);
        }
    }
    if (std::optional<std::string> text = short_value_text(v.value)) return v.name + " = " + *text;
    return std::nullopt;
}

std::optional<double> curve_value(const ComputedValues& values, const CurveRef& curve) {
    const ComputedValue* v = find_value(values, curve.name);
    if (!v) return std::nullopt;
    // A whole curve reads the value itself. An entry reads item index of a list value, and gives
    // nothing when the value is not a list or item returns no pointer.
    if (!curve.index) return finite_number(v->value);
    const JsonValue* item = v->value.is_array() ? v->value.item(*curve.index) : nullptr;
    return item ? finite_number(*item) : std::nullopt;
}

std::string curve_label(const ComputedValues& values, const CurveRef& curve) {
    const ComputedValue* v = find_value(values, curve.name);
    const std::string& base = v && !v->meaning.empty() ? v->meaning : curve.name;
    // The cut to 48 happens before the entry and unit suffixes are added, so the full label can be
    // longer; index 0 prints as "entry 1".
    std::string label = truncate_chars(capitalize_first(base), 48);
    if (curve.index) label += ", entry " + std::to_string(*curve.index + 1);
    if (v && !v->unit.empty() && v->unit != "1") label += " (" + v->unit + ")";
    return label;
}

std::string curve_name(const CurveRef& curve) {
    if (!curve.index) return curve.name;
    // Index 0 gives "C[1]".
    return curve.name + "[" + std::to_string(*curve.index + 1) + "]";
}

std::string output_label(const ComputedValues& values, std::string_view name) {
    const ComputedValue* v = find_value(values, name);
    if (!v) return std::string(name);
    // An empty meaning falls back to the value's name.
    return v->meaning.empty() ? v->name : v->meaning;
}

std::optional<std::string> output_category(const ComputedValues& values,
                                           const std::optional<std::string>& name) {
    if (!name) return std::nullopt;
    const ComputedValue* v = find_value(values, *name);
    return v ? short_value_text(v->value) : std::nullopt;
}

}  // namespace ov::figures
