/*
 * Renders a form's stated inputs and a set of matched inputs as one-line strings, so table tests
 * can check a whole result with a single string equality. stated_text walks form.stated in order
 * and writes each fixed value as JSON text and each slot as its reading label, "@", and the text
 * of the template token the slot points at. inputs_text walks the inputs in the container's own
 * order and tags each value by its kind. Both put one space between entries and return an empty
 * string when there is nothing to write.
 */
#pragma once
// Compact texts of a form's stated inputs and of matched inputs, for table tests:
//   "Y=Number@0.5 k=Fixed(\"5 1/day\") Ks=NumberAndUnit(mg/L)@60"
//   "HRT=Text(4 h) Y=Float(0.7) N=Integer(3) v=Json([4,5])"
#include <string>
#include <type_traits>

#include "engine/request.h"
#include "json/json_write.h"
#include "num/float_repr.h"
#include "reader/question_form.h"

namespace reader_test {

// Labels a reading by its alternative. The last branch catches every alternative not matched by
// the six checks above and prints it as ListText.
inline std::string reading_text(const ov::SlotReading& reading) {
    namespace r = ov::slot_reading;
    return std::visit(
        [](const auto& v) -> std::string {
            using R = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<R, r::Number>) {
                return v.integer ? "Number(integer)" : "Number";
            } else if constexpr (std::is_same_v<R, r::Percent>) {
                return "Percent";
            } else if constexpr (std::is_same_v<R, r::NumberAndUnit>) {
                // negate adds a marker inside the parentheses: unit km with negate prints
                // NumberAndUnit(km,negate), and an empty unit prints NumberAndUnit().
                return "NumberAndUnit(" + v.unit + (v.negate ? ",negate)" : ")");
            } else if constexpr (std::is_same_v<R, r::ToBase>) {
                return "ToBase(" + v.unit + ")";
            } else if constexpr (std::is_same_v<R, r::ListElement>) {
                // element is printed as a decimal index. In the tests, the second item of "(4, 9)"
                // prints as ListElement(1,integer).
                return "ListElement(" + std::to_string(v.element) + (v.integer ? ",integer)" : ")");
            } else if constexpr (std::is_same_v<R, r::List>) {
                return "List";
            } else {
                return v.bracketed ? "ListText(bracketed)" : "ListText";
            }
        },
        reading);
}

inline std::string stated_text(const ov::QuestionForm& form) {
    std::string out;
    for (const ov::StatedInput& s : form.stated) {
        if (!out.empty()) out += ' ';
        out += s.name + "=";
        // Fixed values are written as JSON, so a string keeps its quotes (Fixed("10 day")) while a
        // number does not (Fixed(5)).
        if (const auto* fixed = std::get_if<ov::Fixed>(&s.value)) {
            out += "Fixed(" + ov::write_json(fixed->value) + ")";
        } else {
            const auto& slot = std::get<ov::Slot>(s.value);
            // slot.token indexes template_tokens. at() throws on a bad index, so a malformed form
            // fails the test instead of reading out of bounds.
            out += reading_text(slot.reading) + "@" + form.template_tokens.at(slot.token).text;
        }
    }
    return out;
}

inline std::string inputs_text(const ov::RequestInputs& inputs) {
    std::string out;
    // The expected strings in the tests list names in byte order, so HRT, Ks, S0, SRT and Y come
    // before k and kd.
    for (const auto& [name, value] : inputs) {
        if (!out.empty()) out += ' ';
        out += name + "=";
        switch (value.tag()) {
            case ov::InputValue::Tag::Text:
                out += "Text(" + value.as_text() + ")";
                break;
            case ov::InputValue::Tag::Integer:
                out += "Integer(" + std::to_string(value.as_integer()) + ")";
                break;
            case ov::InputValue::Tag::Float:
                // float_repr keeps a decimal point on whole values, which is why the tests expect
                // Float(5400.0) and not Float(5400).
                out += "Float(" + ov::float_repr(value.as_float()) + ")";
                break;
            case ov::InputValue::Tag::Json:
                out += "Json(" + ov::write_json(value.as_json()) + ")";
                break;
        }
    }
    return out;
}

}  // namespace reader_test
