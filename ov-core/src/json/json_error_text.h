#pragma once
// How a JSON reader on nlohmann's parser words its errors: the description nlohmann gives, the
// place as " at line L column C" (columns count characters, not bytes), and the bracket that opens
// the first level too deep. The engine's reader and the catalogue's reader word them alike.
#include <cstddef>
#include <string>
#include <string_view>

namespace ov {

// nlohmann's exception text ("[json.exception.parse_error.101] parse error at line 1, column 4:
// syntax error while parsing value - ...") without its code and position, which are ours to give.
std::string json_error_description(std::string_view what);

// " at line L column C" for a byte offset of the text (clamped to its end).
std::string json_error_place(std::string_view text, std::size_t offset);

// The byte offset of the bracket that opens level max_depth + 1. Only asked after the parser
// refused that level, so the text up to it is well formed and a plain scan finds it.
std::size_t json_too_deep_offset(std::string_view text, std::size_t max_depth);

}  // namespace ov
