#pragma once
// The JSON number grammar, -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, for the places that
// look at number texts before or outside the parser.
#include <cstddef>
#include <string_view>

namespace ov {

// The length of the longest prefix of `text` that is a whole JSON number; 0 when there is none.
//   "12,"  -> 2     "-01e9" -> 2 ("-0")     "1.e9" -> 1     "1e+"  -> 1     "-x" -> 0
std::size_t json_number_length(std::string_view text);

// The whole text is one JSON number.
inline bool is_json_number_text(std::string_view text) {
    return !text.empty() && json_number_length(text) == text.size();
}

}  // namespace ov
