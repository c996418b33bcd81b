#pragma once
// How long a computation took, as the outcome block words it.
#include <string>

namespace ov::window {

// Two decimals below 1 ms, one below 100 ms, none from there: "0.46 ms", "12.3 ms", "251 ms".
std::string elapsed_text(double ms);

}  // namespace ov::window
