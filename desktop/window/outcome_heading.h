#pragma once
// The heading the outcome block gives an outcome code.
#include <string_view>

namespace ov::window {

// Codes the engine never answers but the outcome block still heads, for answers of models that
// can fail to find a solution or leave a value out.
inline constexpr std::string_view kNoSolution = "NO_SOLUTION";
inline constexpr std::string_view kMissingInput = "MISSING_INPUT";

// "Answer" for SOLVED, "Not understood" for UNRECOGNIZED_FORMAT, ...; "Not computed" for a code
// without a heading of its own.
std::string_view outcome_heading(std::string_view code);

}  // namespace ov::window
