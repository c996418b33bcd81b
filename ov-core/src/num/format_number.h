#pragma once
// The engine's one number printer: Python's 'g' presentation at `digits` significant digits.
//
//   format_number(1234.5678, 6) == "1234.57"    format_number(1e6, 6) == "1e+06"
//   format_number(0.00001, 6) == "1e-05"        format_number(-0.0, 6) == "-0"
//   format_number(2.5, 1) == "2"  (ties to even on the exact binary value)
//
// A digit count of 0 counts as 1; counts above 65536 print as 65536 (every digit a double has is
// shown long before that).
#include <string>

namespace ov {

std::string format_number(double x, unsigned digits);

}  // namespace ov
