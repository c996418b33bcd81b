/*
 * Decodes, counts and encodes UTF-8. utf8_char_at reads one sequence at a byte position, and
 * utf8_length steps through a text with it. utf8_append writes a scalar value back as bytes. A
 * malformed byte decodes as U+FFFD with size 1, so every step of a walk advances by at least one
 * byte.
 */
#include "py/utf8.h"

namespace ov {

Utf8Char utf8_char_at(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    constexpr Utf8Char kInvalid{0xFFFD, 1};
    if (lead < 0x80) return {lead, 1};
    std::size_t size;
    char32_t cp;
    char32_t min;
    // Lead bytes outside C2..DF, E0..EF and F0..F4 are invalid. That includes C0 and C1, which
    // could only start two-byte forms of values below 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2, cp = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3, cp = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return kInvalid;
    }
    // A sequence cut off by the end of the text is invalid; only its lead byte is consumed.
    if (pos + size > text.size()) return kInvalid;
    for (std::size_t i = 1; i < size; ++i) {
        const unsigned char c = byte(pos + i);
        if ((c & 0xC0) != 0x80) return kInvalid;
        cp = (cp << 6) | (c & 0x3F);
    }
    // min rejects overlong forms that E0 and F0 leads still allow; for example E0 80 80 decodes to
    // 0, which is below 0x800. Values above 0x10FFFF (from F4 90 or higher) and surrogates are
    // rejected too.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kInvalid;
    return {cp, size};
}

std::size_t utf8_length(std::string_view text) {
    std::size_t count = 0;
    // The size is never zero, so the loop always ends.
    for (std::size_t pos = 0; pos < text.size(); pos += utf8_char_at(text, pos).size) ++count;
    return count;
}

void utf8_append(std::string& out, char32_t cp) {
    // For example, U+00E9 takes the two-byte branch: 0xE9 >> 6 = 3 gives C3, and 0xE9 & 0x3F =
    // 0x29 gives A9.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace ov
