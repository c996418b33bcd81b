#pragma once
// The diagnostic lines of the checked call. With the environment variable OV_DEBUG present (any
// value, the empty one included) the checked call reports internal errors and failed self-checks
// on standard error.
#include <string>
#include <string_view>

namespace enveng {

// Looked up afresh on every call: a change of the environment takes effect at the next decision.
bool ov_debug_enabled();

// Writes the text and a line feed to standard error in one write, so that lines of threads that
// compute at the same time never interleave.
void write_debug_line(std::string_view text);

// A residual as the "check failed" line shows it: the shortest decimal that reads back to the same
// double, always positional (2e-9 is "0.000000002", 2.0 is "2"); "inf", "-inf" and "NaN".
std::string residual_text(double residual);

}  // namespace enveng
