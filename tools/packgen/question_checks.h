#pragma once
// The checks of a documented question: variants that each change one stated value, so that the
// question reader can learn which number of the question feeds which input.
//
// The rule: for every statement of the question, in question order, whose value is a number
// (with or without a unit) or a list, and whose value is the one the form states, one variant in
// which the last significant digit of that number (of a list: of its last entry) goes up by one,
// or down by one when it is a 9. The variant's inputs are the form's inputs with that one value
// read again from the changed text. Choices and texts get no variant.
//
//   "SO2 emission from fuel sulfur: m_fuel = 36 t/h, S = 2%, eta = 90%"
//     -> "... m_fuel = 37 t/h, S = 2%, eta = 90%"   m_fuel "37 t/h"
//     -> "... m_fuel = 36 t/h, S = 3%, eta = 90%"   S 0.03
//     -> "... m_fuel = 36 t/h, S = 2%, eta = 91%"   eta 0.91
#include <string>
#include <string_view>
#include <vector>

#include "declarations.h"

namespace packgen {

struct QuestionCheck {
    std::string q;
    StatedInputs inputs;
    std::string changed;     // the input whose value the variant changes
    double relative_change;  // |new - old| / max(|new|, |old|) of the changed number
};

std::vector<QuestionCheck> question_checks(const CapabilityDecl& cap, const KindTable& kinds,
                                           std::string_view question, const StatedInputs& inputs);

// The number text with its last significant digit moved by one: the last digit of a mantissa
// with a point, else the last non-zero digit ("0.14" -> "0.15", "1.8e-05" -> "1.9e-05",
// "250" -> "260", "1000000" -> "2000000", "9" -> "8", "0" -> "1"); unchanged without a digit.
std::string bump_significant_digit(std::string_view number);

}  // namespace packgen
