#include "text/unicode_text.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace ov {

bool is_white_space(char32_t c) {
    if (c < 0x80) return c == ' ' || (c >= 0x09 && c <= 0x0D);
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_WHITE_SPACE);
}

bool is_alphabetic(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return u_isUAlphabetic(static_cast<UChar32>(c));
}

bool is_numeric(char32_t c) {
    if (c < 0x80) return c >= '0' && c <= '9';
    return u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

bool is_uppercase_letter(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z';
    return u_charType(static_cast<UChar32>(c)) == U_UPPERCASE_LETTER;
}

std::string_view first_code_points(std::string_view text, std::size_t n) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n && pos < text.size(); ++i) next_code_point(text, pos);
    return text.substr(0, pos);
}

namespace {

bool is_ascii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

bool is_ascii_white_space(char c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D);
}

}  // namespace

std::string_view trim_white_space(std::string_view text) {
    // Nothing to trim when both end bytes are ASCII and not white space: a last byte below 0x80 is
    // a code point of its own, and no malformed sequence before it reads as white space.
    if (text.empty()) return text;
    const auto front = static_cast<unsigned char>(text.front());
    const auto back = static_cast<unsigned char>(text.back());
    if (front < 0x80 && back < 0x80 && !is_ascii_white_space(text.front()) &&
        !is_ascii_white_space(text.back())) {
        return text;
    }
    // Texts of ASCII alone, the common case, are trimmed byte by byte from both ends.
    if (is_ascii(text)) {
        std::size_t b = 0, e = text.size();
        while (b < e && is_ascii_white_space(text[b])) ++b;
        while (e > b && is_ascii_white_space(text[e - 1])) --e;
        return text.substr(b, e - b);
    }
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = begin;
        if (!is_white_space(next_code_point(text, next))) break;
        begin = next;
    }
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
        if (!is_white_space(next_code_point(text, pos)))
            out.append(text.substr(start, pos - start));
    }
    return out;
}

std::string lower_case(std::string_view text) {
    bool ascii = true;
    for (char ch : text) ascii = ascii && static_cast<unsigned char>(ch) < 0x80;
    std::string out;
    if (ascii) {
        out.reserve(text.size());
        for (char ch : text) out += (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch + 32) : ch;
        return out;
    }
    // Decoded here rather than by ICU's reader, so that malformed bytes follow the one rule.
    icu::UnicodeString wide;
    for (std::size_t pos = 0; pos < text.size();)
        wide.append(static_cast<UChar32>(next_code_point(text, pos)));
    wide.toLower(icu::Locale::getRoot()).toUTF8String(out);
    return out;
}

}  // namespace ov
