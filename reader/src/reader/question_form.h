#pragma once
// One documented question of the model data as the reader keeps it: the question's tokens, in
// which some number or list tokens are value slots, and the inputs the question states, each a
// fixed documented value or read from a slot.
//
//   "Activated sludge ...: Y = 0.5, k = 5 1/d, Ks = 60 mg/L, ..."  ->  stated Y = Slot(Number,
//   token of 0.5), k = Fixed("5 1/day"), Ks = Slot(NumberAndUnit "mg/L", token of 60), ...
//
// Made by read_form (form_reader.h) while the question index is built, matched against a typed
// question by match_form (form_match.h); never changed afterwards.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "json/json_value.h"
#include "reader/question_token.h"

namespace ov {

// How a slot token becomes the input's value.
namespace slot_reading {
struct Number {  // the token's number; an Integer when the flag is set
    bool integer = false;
};
struct Percent {};      // the token's number divided by 100
struct NumberAndUnit {  // the text "{number as written} {unit}", the number negated when asked
    std::string unit;
    bool negate = false;
};
struct ToBase {  // the token's number converted to SI by the unit text
    std::string unit;
};
struct ListElement {  // one element of a list token
    std::size_t element = 0;
    bool integer = false;
};
struct List {};    // the whole list token as a JSON array
struct ListText {  // the list token's text, with or without its brackets
    bool bracketed = false;
};
}  // namespace slot_reading

using SlotReading =
    std::variant<slot_reading::Number, slot_reading::Percent, slot_reading::NumberAndUnit,
                 slot_reading::ToBase, slot_reading::ListElement, slot_reading::List,
                 slot_reading::ListText>;

struct Fixed {
    JsonValue value;  // the documented value (for a formula capability, its SI number)
};
struct Slot {
    SlotReading reading;
    std::size_t token = 0;  // position in the form's template
};
using FormValue = std::variant<Fixed, Slot>;

struct StatedInput {
    std::string name;
    FormValue value;
};

struct QuestionForm {
    std::vector<QuestionToken> template_tokens;  // the question between its opener and end marks
    std::vector<std::uint8_t> exact_case;        // 1 marks a unit token after a bound number
    std::string outcome;
    std::string key;                  // empty unless the outcome is "SOLVED"
    std::vector<StatedInput> stated;  // in the order of the entry's "inputs"
    std::optional<std::string> target;
};

}  // namespace ov
