#pragma once
// UTF-8 texts as sequences of Unicode scalar values, and the Unicode properties the program tests.
// Lengths and positions count characters (scalar values); the texts themselves stay UTF-8 bytes.
//
// Malformed bytes: a byte that does not start a well-formed sequence is one character of its own,
// decoded as U+FFFD, and the walk goes on at the next byte. So every text has a defined length,
// no walk fails or loops, and no grammar of the program accepts such a byte ("\xE2\x82" is two
// characters).
//
//   for (std::size_t pos = 0; pos < text.size();) use(next_code_point(text, pos));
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
// The character that starts at byte `pos`, moving `pos` past it.
inline char32_t next_code_point(std::string_view text, std::size_t& pos) {
    const Utf8Char c = utf8_char_at(text, pos);
    pos += c.size;
    return c.code_point;
}
std::size_t count_code_points(std::string_view text);
// Every byte belongs to a well-formed sequence (no byte would decode as a malformed U+FFFD).
bool is_valid_utf8(std::string_view text);
// Appends the UTF-8 form of a scalar value.
void append_utf8(std::string& out, char32_t c);

bool is_white_space(char32_t c);  // the White_Space property
bool is_alphabetic(char32_t c);   // the Alphabetic property
bool is_numeric(char32_t c);      // any Numeric_Type
// A letter of general category Lu (ASCII A to Z included).
bool is_uppercase_letter(char32_t c);

// The first `n` characters of the text (all of it when it is shorter), as a view into `text`.
std::string_view first_code_points(std::string_view text, std::size_t n);

// The text without white space at either end (a view into `text`).
std::string_view trim_white_space(std::string_view text);
// The text with every white-space character removed, wherever it stands.
std::string remove_white_space(std::string_view text);
// Full lower-casing (root locale); the result may differ in length.
std::string lower_case(std::string_view text);

}  // namespace ov
