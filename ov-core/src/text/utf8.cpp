#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

#include "text/unicode_text.h"

namespace ov {

Utf8Char utf8_char_at(std::string_view text, std::size_t pos) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data()) + pos;
    if (bytes[0] < 0x80) return {bytes[0], 1};
    // A window of at most one sequence keeps ICU's 32-bit offsets small for any text length.
    const auto window = static_cast<std::int32_t>(std::min<std::size_t>(text.size() - pos, 4));
    std::int32_t size = 0;
    UChar32 c = 0;
    U8_NEXT(bytes, size, window, c);
    // On a malformed sequence ICU steps over the longest prefix that could have been valid; here
    // each byte of it stands alone.
    if (c < 0) return {U'\uFFFD', 1};
    return {static_cast<char32_t>(c), static_cast<std::size_t>(size)};
}

std::size_t count_code_points(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        // Most texts are mostly ASCII, which needs no decoding.
        pos += static_cast<unsigned char>(text[pos]) < 0x80 ? 1 : utf8_char_at(text, pos).size;
    }
    return count;
}

bool is_valid_utf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Char c = utf8_char_at(text, pos);
        if (c.code_point == U'\uFFFD' && c.size == 1) return false;
        pos += c.size;
    }
    return true;
}

void append_utf8(std::string& out, char32_t c) {
    // Callers pass scalar values; the macro writes them without a range check.
    std::uint8_t bytes[U8_MAX_LENGTH];
    std::int32_t size = 0;
    U8_APPEND_UNSAFE(bytes, size, static_cast<std::uint32_t>(c));
    out.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
}

}  // namespace ov
