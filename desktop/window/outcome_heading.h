#pragma once
// The heading the outcome block gives an outcome code.
#include <string_view>

namespace ov::window {

// "Answer" for SOLVED, "Not understood" for UNRECOGNIZED_FORMAT, ...; "Not computed" for a code
// without a heading of its own.
std::string_view outcome_heading(std::string_view code);

}  // namespace ov::window
