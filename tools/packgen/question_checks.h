#pragma once
// The checks of a documented question: variants that each change one stated value, so that the
// question reader can learn which number of the question feeds which input.
//
// The rule: every number that states a value gets one variant, in question order: the number of
// a quantity or a bare number, then each number inside its unit ("0.23 1/d" -> "0.23 2/d"), and
// each element of a list, one variant per element in list order. How a number changes is
// changed_number's rule. The variant's inputs are the form's inputs with the changed one read
// again from the changed text. Choices and texts get no variant.
//
//   "BOD exerted: L0 = 250 mg/L, k = 0.23 1/d, t = 5 d"
//     -> "... L0 = 251 mg/L, ..."   L0 "251 mg/L"
//     -> "... k = 0.415 1/d, ..."   k "0.415 1/day"
//     -> "... k = 0.23 2/d, ..."    k "0.23 2/day"
//     -> "... t = 6 d"              t "6 day"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "declarations.h"
#include "lib/checked.h"

namespace packgen {

struct QuestionCheck {
    std::string q;
    StatedInputs inputs;
    std::string changed;                 // the input whose value the variant changes
    double relative_change = 0.0;        // of the changed number
    double tolerance = 0.0;              // the least change the question reader can tell
    std::size_t statement = 0;           // the changed statement, counted from 0
    std::optional<std::size_t> element;  // for a list: the changed element, counted from 0
};

// Every variant the rule gives, in question order. An error names a statement whose value the
// form states otherwise than the statement reads and in a way the rule cannot follow.
ov::Checked<std::vector<QuestionCheck>> question_checks(const CapabilityDecl& cap,
                                                        const KindTable& kinds,
                                                        std::string_view question,
                                                        const StatedInputs& inputs);

}  // namespace packgen
