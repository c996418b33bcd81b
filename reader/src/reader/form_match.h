#pragma once
// Matching a typed question against one documented question form, token by token, and reading
// the stated inputs from it; with the small comparisons the form path shares.
//
//   form of "Activated sludge ...: Y = 0.5, ..., HRT = 6 h, S0 = 250 mg/L"
//   match_form(form, tokens of the same question with Y = 0.7 and HRT = 4 h)
//       ->  HRT "4 h", ..., Y 0.7 (Float), in the order of the form's inputs
//   match_form(form, tokens with "ks" for "Ks")  ->  nothing (a symbol compares exactly)
#include <optional>
#include <span>
#include <string>

#include "coerce/input_value.h"
#include "engine/request.h"
#include "json/json_value.h"
#include "reader/question_form.h"
#include "reader/question_token.h"

namespace ov {

// The form's stated inputs in order, slots read from `tokens` (the question between the bounds
// of question_span); nothing when the tokens do not agree with the template or a slot's value
// cannot be read.
std::optional<RequestInputs> match_form(const QuestionForm& form,
                                        std::span<const QuestionToken> tokens);

// Text as a JSON string, Integer as a decimal number, Float as its shortest number text (null
// when not finite), Json as a copy.
JsonValue input_value_to_json(const InputValue& value);

// Whether two documented input values (or a value read and a documented one) say the same:
// numbers within a relative 1e-6, numbers inside texts by value, lists item by item, everything
// else by its text. `formula` compares the "si" numbers of formula inputs.
bool same_stated_value(const JsonValue& a, const JsonValue& b, bool formula);

// Whether two token lists of equal length differ: numbers by value (relative 1e-9), other tokens
// by their text.
bool tokens_differ(std::span<const QuestionToken> a, std::span<const QuestionToken> b);

// A word that compares case-sensitively: not a stop word, and shorter than three characters or
// with an upper-case letter after its first character (Ks, kLa, Y, pH).
bool looks_like_symbol(const QuestionToken& token);

}  // namespace ov
