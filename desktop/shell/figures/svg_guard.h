#pragma once
// A textual guard between the figure documents and the rasteriser: the numbers of geometric
// attributes are bounded and far-out polylines are cut to a box around the figure, so that no
// drawing can ask the rasteriser for absurd coordinates. It is not an XML parser: it looks for
// `name="value"` where the name follows a plain space.
//
//   width="1e9"                 -> width="100000"
//   points="0,0 2e5,5"          -> points="0,0 100000,5"
//   d="M0,0 L1e4,100"           -> d="M0,0 L4520,45.2"      (simple M/L polylines are clipped)
//   d="M0,0 C1e6,0 0,0 5,5"     -> d="M0,0 C100000,0 0,0 5,5"
#include <string>
#include <string_view>

namespace ov::shell {

// The attribute guard over a whole document.
std::string guard_svg_attributes(std::string_view svg);

// Every number of an attribute value bounded to -100000..100000; one too large for a double
// becomes 0; anything that is not a number is copied.
std::string clamp_svg_numbers(std::string_view value);
// Appends the bounded form of one number token to `out` and empties the token.
void clamp_svg_number(std::string& token, std::string& out);

// The value of a path's "d": simple M/L paths with a coordinate beyond 3000 are clipped, any
// other path goes through clamp_svg_numbers.
std::string guard_path_data(std::string_view value);

// Two decimals, then trailing zeros and a trailing point dropped: 4520, 12.5, 0.004 -> 0,
// -0.001 -> -0.
std::string format_clamped_number(double x);

}  // namespace ov::shell
