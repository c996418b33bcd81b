#pragma once
// Small Unicode helpers over UTF-8 texts: decoding, the White_Space property and lower-casing.
// Invalid UTF-8 bytes decode as U+FFFD, which no grammar of the engine accepts.
#include <string>
#include <string_view>

namespace ov {

// Decodes the code point that starts at byte `pos` and advances `pos` past it.
char32_t next_code_point(std::string_view text, std::size_t& pos);
void append_utf8(std::string& out, char32_t c);
std::size_t count_code_points(std::string_view text);

bool is_white_space(char32_t c);
bool is_alphabetic(char32_t c);
bool is_numeric(char32_t c);
// A letter of general category Lu (ASCII A to Z included).
bool is_uppercase_letter(char32_t c);

// The first `n` characters of the text (all of it when it is shorter), as a view into `text`.
std::string_view first_code_points(std::string_view text, std::size_t n);

// The text without Unicode white space at either end (a view into `text`).
std::string_view trim_white_space(std::string_view text);
// The text with every Unicode white-space character removed, wherever it stands.
std::string remove_white_space(std::string_view text);
// Full Unicode lower-casing (root locale); the result may differ in length.
std::string lower_case(std::string_view text);

}  // namespace ov
