#pragma once
// The texts of a list with a separator between them, as the reply's messages list them.
//
//   join_texts({"Q", "V"}, ", ") == "Q, V"      join_texts({}, ", ") == ""
#include <string>
#include <string_view>
#include <vector>

namespace ov {

std::string join_texts(const std::vector<std::string>& texts, std::string_view separator);

}  // namespace ov
