/*
 * Turns the inputs stated by a capability's first template into the example texts the catalogue
 * shows. example_values walks the capability's declared inputs in order. example_text reads each
 * stated value with the engine's read_input_value, then writes it by type: quantities go to
 * quantity_text for SI conversion, while other numbers and lists go through shortest_number_text.
 */
#include "example_values.h"

#include <cmath>

#include "coerce/input_value.h"
#include "engine/quantity_reading.h"
#include "engine/read_input.h"
#include "num/float_repr.h"
#include "si_conversion.h"
#include "units/parse_unit.h"

namespace catalogen {
namespace {

// The SI value of a quantity the engine has read, converted again as si_conversion.h says.
ov::Checked<std::string> quantity_text(const ov::Kind& kind, const ov::InputValue& value) {
    std::optional<ov::QuantityText> q = ov::read_quantity_value(value, kind.unit);
    ov::Checked<ov::Unit> unit = ov::parse_unit(q ? q->unit : kind.unit);
    if (!q || !unit) return ov::Failure{"not a number with a unit"};
    std::optional<double> si =
        converted_si_value(q->number, unit->factor, kind.difference ? 0.0 : unit->offset);
    if (!si) return ov::Failure{"not a finite number"};
    return shortest_number_text(*si);
}

// The value as the engine reads it for the input, written as the example shows it.
ov::Checked<std::string> example_text(const ov::Model& model, const ov::Capability& cap,
                                      const ov::InputSpec& spec, const ov::InputValue& value) {
    OV_TRY(read, ov::read_input_value(spec, model.kinds, cap.native, value));
    switch (read.tag()) {
        case ov::TypedInput::Tag::Number: {
            // The original value, not the read one, goes to quantity_text, so the unit found in it
            // by read_quantity_value drives the conversion.
            if (const ov::Kind* kind = ov::find_kind(model, spec.kind.text()))
                return quantity_text(*kind, value);
            if (!std::isfinite(read.as_number())) return ov::Failure{"not a finite number"};
            return shortest_number_text(read.as_number());
        }
        case ov::TypedInput::Tag::Integer:
            return std::to_string(read.as_integer());
        case ov::TypedInput::Tag::Text:
            return read.as_text();
        case ov::TypedInput::Tag::Vector: {
            std::string text;
            for (double x : read.as_vector()) {
                if (!text.empty()) text += ", ";
                text += shortest_number_text(x);
            }
            return text;
        }
        default:
            return ov::Failure{"a " + spec.type.text() + " input has no example text"};
    }
}

}  // namespace

std::string shortest_number_text(double x) {
    std::string text = ov::float_repr(x);
    // A text "864000.0" becomes "864000"; the size guard leaves texts of two characters or fewer
    // untouched.
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0)
        text.resize(text.size() - 2);
    return text;
}

ov::Checked<ExampleValues> example_values(const ov::Model& model, const ov::Capability& cap,
                                          const ov::JsonValue& stated) {
    ExampleValues values;
    for (const ov::InputSpec& spec : cap.inputs) {
        const ov::JsonValue* given = stated.find(spec.symbol);
        if (given == nullptr) {
            // An unstated optional input is left out of the example; a missing required one fails.
            if (!spec.required) continue;
            return ov::Failure{"the first template does not state " + spec.symbol};
        }
        ov::Checked<std::string> text =
            example_text(model, cap, spec, ov::input_value_from_json(*given));
        if (!text) return ov::Failure{spec.symbol + ": " + text.message()};
        values.emplace_back(spec.symbol, std::move(text).value());
    }
    // A stated name matching no declared input fails, so the documented reading cannot carry extra
    // inputs.
    for (const ov::JsonMember& m : stated.as_object()) {
        bool declared = false;
        for (const ov::InputSpec& spec : cap.inputs) declared = declared || spec.symbol == m.key;
        if (!declared) return ov::Failure{m.key + " is not an input"};
    }
    return values;
}

}  // namespace catalogen
