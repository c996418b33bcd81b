#pragma once
// An output's display text as the outcome block shows it: a text too long to read in the block is
// cut short.
#include <string>
#include <string_view>

namespace ov::window {

// The first 1,500 characters followed by " …" when the text is longer; else the text itself.
std::string cut_display(std::string_view display);

}  // namespace ov::window
