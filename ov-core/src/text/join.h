#pragma once
// Texts joined with a separator, as messages and captions list names and numbers.
//
//   join({"a", "b", "c"}, ", ") == "a, b, c"      join({}, ", ") == ""
#include <string>
#include <string_view>
#include <vector>

namespace ov {

std::string join(const std::vector<std::string>& items, std::string_view separator);

}  // namespace ov
