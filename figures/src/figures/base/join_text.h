#pragma once
// Texts joined with a separator, as captions list names and numbers.
//
//   join_texts({"a", "b", "c"}, ", ") == "a, b, c"      join_texts({}, ", ") == ""
#include <string>
#include <string_view>
#include <vector>

namespace ov::figures {

inline std::string join_texts(const std::vector<std::string>& items, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) out += separator;
        out += items[i];
    }
    return out;
}

}  // namespace ov::figures
