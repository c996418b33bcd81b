/*
 * UTF-8 text helpers built on ICU. next_code_point is the one decoder: counting, prefixing,
 * trimming and whitespace removal all step through text with it, so ill-formed bytes behave the
 * same in each. The character classes test ASCII directly and ask ICU only above 0x7F, and
 * lower_case uses a byte-wise fast path for pure ASCII in the same way.
 */
#include "engine/unicode_text.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace ov {

// Decodes the code point at pos and moves pos past it. An ill-formed sequence gives U+FFFD and
// still advances pos, so every loop makes progress.
char32_t next_code_point(std::string_view text, std::size_t& pos) {
    UChar32 c = 0;
    std::int32_t i = static_cast<std::int32_t>(pos);
    U8_NEXT(reinterpret_cast<const std::uint8_t*>(text.data()), i,
            static_cast<std::int32_t>(text.size()), c);
    pos = static_cast<std::size_t>(i);
    return c < 0 ? U'\uFFFD' : static_cast<char32_t>(c);
}

// Encodes in one to four bytes chosen by range. Example: U+00E9 is below 0x800 and becomes 0xC3
// 0xA9.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::size_t count_code_points(std::string_view text) {
    std::size_t n = 0;
    // Each ill-formed sequence counts as one code point.
    for (std::size_t pos = 0; pos < text.size(); ++n) next_code_point(text, pos);
    return n;
}

bool is_white_space(char32_t c) {
    // In ASCII, whitespace is the space and the controls from tab through carriage return.
    if (c < 0x80) return c == ' ' || (c >= 0x09 && c <= 0x0D);
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_WHITE_SPACE);
}

bool is_alphabetic(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return u_isUAlphabetic(static_cast<UChar32>(c));
}

bool is_numeric(char32_t c) {
    if (c < 0x80) return c >= '0' && c <= '9';
    // Above ASCII, any Unicode numeric type counts, not just decimal digits; within ASCII, only
    // the ten digits count.
    return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool is_uppercase_letter(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z';
    return u_charType(static_cast<UChar32>(c)) == U_UPPERCASE_LETTER;
}

// Returns the byte prefix holding at most n code points, or the whole text when it has fewer.
std::string_view first_code_points(std::string_view text, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n && pos < text.size(); ++i) next_code_point(text, pos);
    return text.substr(0, pos);
}

std::string_view trim_white_space(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = begin;
        if (!is_white_space(next_code_point(text, next))) break;
        begin = next;
    }
    // end marks the byte just past the last non-whitespace code point, so an all-whitespace text
    // gives an empty view.
    std::size_t end = begin;
    for (std::size_t pos = begin; pos < text.size();) {
        if (!is_white_space(next_code_point(text, pos))) end = pos;
    }
    return text.substr(begin, end - begin);
}

std::string remove_white_space(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t start = pos;
        // The original bytes of each kept code point are copied, so ill-formed bytes pass through
        // unchanged.
        if (!is_white_space(next_code_point(text, pos)))
            out.append(text.substr(start, pos - start));
    }
    return out;
}

// Pure ASCII is lowered byte by byte; other text goes through ICU with the root locale, so no
// language-specific casing applies.
std::string lower_case(std::string_view text) {
    bool ascii = true;
    for (char ch : text) ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
    std::string out;
    if (ascii) {
        out.reserve(text.size());
        for (char ch : text) out += (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch + 32) : ch;
        return out;
    }
    icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())))
        .toLower(icu::Locale::getRoot())
        .toUTF8String(out);
    return out;
}

}  // namespace ov
