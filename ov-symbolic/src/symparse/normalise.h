#pragma once
// The conveniences of hand-typed formulas rewritten into Python syntax before tokenizing:
//
//   "2x^2 + 3x"  -> "2*x**2 + 3*x"       "sin^2(x)"    -> "(sin(x))**2"
//   "(x+1)(x-1)" -> "(x+1)*(x-1)"        "xy", "tex("  -> "x*y", "t*e*x*("
//   "−", "·", "×", "π", "²", "³", "θ", brackets and braces -> "-", "*", "*", "pi", "**2", "**3",
//   "theta", parentheses
//
// A pattern operation that fails leaves the text as it stands.
#include <string>
#include <string_view>

namespace ov {

std::string normalise_expression_text(std::string_view trimmed);

}  // namespace ov
