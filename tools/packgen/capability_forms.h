#pragma once
// The documented questions of a capability and the pack's forms for them, derived from its
// templates and extra questions by the pack's rule:
//
//   questions = template 1, template 2, template 1 without its first statement (NEEDS_INPUT),
//               template 1 followed by ", zz = 1" (UNRECOGNIZED_FORMAT), then the extras.
//
// A SOLVED form states the inputs its question gives and carries its checks.
#include <string>
#include <vector>

#include "declarations.h"
#include "lib/checked.h"
#include "question_checks.h"

namespace packgen {

struct Form {
    std::string q;
    std::string outcome;
    std::string key;                    // SOLVED forms only
    StatedInputs inputs;                // SOLVED forms only
    std::vector<QuestionCheck> checks;  // SOLVED forms only
};

struct CapabilityForms {
    std::vector<std::string> questions;
    std::vector<Form> forms;
    std::string structured_example;  // derived from the first template
};

// Derives the questions, forms and structured example of `cap`, appending every rule the
// declaration breaks to `errors` (each a line that names the file and the key).
CapabilityForms build_capability_forms(const CapabilityDecl& cap, const KindTable& kinds,
                                       std::vector<std::string>& errors);

// The inputs that a SOLVED question states, read from its statements; an error names the first
// statement that does not give one.
ov::Checked<StatedInputs> read_stated_inputs(const CapabilityDecl& cap, const KindTable& kinds,
                                             std::string_view question);

}  // namespace packgen
