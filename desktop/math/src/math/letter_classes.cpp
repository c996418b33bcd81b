/*
 * Decodes UTF-8 text into code points and answers the character-class questions that layout asks
 * of it. Those questions are how many characters it holds, whether any is tall or descends,
 * whether it is one character of a given set, and whether it is an alphabetic word. Each test
 * first decodes the whole text. It then checks each code point against the header's glyph tables
 * or against ICU character properties.
 */
#include "math/letter_classes.h"

#include <unicode/uchar.h>

#include "text/unicode_text.h"

namespace ov::math {

std::u32string code_points(std::string_view text) {
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Char c = utf8_char_at(text, pos);
        out.push_back(c.code_point);
        pos += c.size;
    }
    return out;
}

std::size_t character_count(std::string_view text) {
    return count_code_points(text);
}

bool has_tall_character(std::string_view text) {
    for (char32_t c : code_points(text)) {
        if (u_isUUppercase(static_cast<UChar32>(c)) || (c >= U'0' && c <= U'9') ||
            TALL_GLYPHS.find(c) != std::u32string_view::npos)
            return true;
    }
    return false;
}

bool has_descender(std::string_view text) {
    for (char32_t c : code_points(text))
        if (DESCENDER_GLYPHS.find(c) != std::u32string_view::npos) return true;
    return false;
}

bool is_single_of(std::string_view text, std::u32string_view set) {
    const std::u32string chars = code_points(text);
    return chars.size() == 1 && set.find(chars[0]) != std::u32string_view::npos;
}

bool is_word(std::string_view text) {
    const std::u32string chars = code_points(text);
    // An empty text or a single letter is not a word.
    if (chars.size() < 2) return false;
    for (char32_t c : chars)
        if (!u_isUAlphabetic(static_cast<UChar32>(c))) return false;
    return true;
}

}  // namespace ov::math
