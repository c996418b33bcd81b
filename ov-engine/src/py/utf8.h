#pragma once
// UTF-8 stepping for texts whose positions and lengths count Unicode scalar values. A byte that
// does not start a well-formed sequence counts as one character of its own (decoded as U+FFFD), so
// no text makes a walk fail or loop.
#include <cstddef>
#include <string>
#include <string_view>

namespace ov {

struct Utf8Char {
    char32_t code_point;
    std::size_t size;  // bytes of the sequence, 1 to 4
};

// The character that starts at byte `pos` (pos < text.size()).
Utf8Char utf8_char_at(std::string_view text, std::size_t pos);
// The number of characters of the text.
std::size_t utf8_length(std::string_view text);
// Appends the UTF-8 form of a scalar value.
void utf8_append(std::string& out, char32_t code_point);

}  // namespace ov
