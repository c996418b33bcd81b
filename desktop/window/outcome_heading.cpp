/*
 * Maps an outcome code to its heading by a linear search of a fixed table of seven codes; a code
 * not in the table gets "Not computed".
 */
#include "window/outcome_heading.h"

#include "engine/answer.h"

namespace ov::window {

std::string_view outcome_heading(std::string_view code) {
    struct Heading {
        std::string_view code, text;
    };
    static constexpr Heading kHeadings[] = {
        {kSolved, "Answer"},
        {kNoSolution, "No admissible answer"},
        {kUnrecognizedFormat, "Not understood"},
        {kAmbiguous, "More than one reading"},
        {kOutOfScope, "Outside this model"},
        {kMissingInput, "A value is missing"},
        {kInvalidInput, "An input cannot be used"},
    };
    for (const Heading& h : kHeadings)
        if (h.code == code) return h.text;
    return "Not computed";
}

}  // namespace ov::window
