#include "window/outcome_heading.h"

namespace ov::window {

std::string_view outcome_heading(std::string_view code) {
    struct Heading {
        std::string_view code, text;
    };
    static constexpr Heading kHeadings[] = {
        {"SOLVED", "Answer"},
        {"NO_SOLUTION", "No admissible answer"},
        {"UNRECOGNIZED_FORMAT", "Not understood"},
        {"AMBIGUOUS", "More than one reading"},
        {"OUT_OF_SCOPE", "Outside this model"},
        {"MISSING_INPUT", "A value is missing"},
        {"INVALID_INPUT", "An input cannot be used"},
    };
    for (const Heading& h : kHeadings)
        if (h.code == code) return h.text;
    return "Not computed";
}

}  // namespace ov::window
