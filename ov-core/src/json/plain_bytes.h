#pragma once
// Eight bytes at a time over the text of a JSON string, for the reader and the writer: the length
// of the leading run in which no byte is '"', '\\' or a control character (and, when asked, no
// byte is outside ASCII). Whole words are stepped over; the word that holds the first byte that
// needs a look is left to the caller's byte loop.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace ov::json_bytes {

inline std::size_t plain_run(std::string_view text, bool stop_at_non_ascii) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    constexpr std::uint64_t highs = 0x8080808080808080ULL;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, text.data() + i, 8);
        const std::uint64_t quote = w ^ (ones * '"');
        const std::uint64_t backslash = w ^ (ones * '\\');
        // Each term has a high bit set iff some byte is: equal to '"', equal to '\\', below 0x20.
        std::uint64_t found = ((quote - ones) & ~quote) | ((backslash - ones) & ~backslash) |
                              ((w - ones * 0x20) & ~w);
        if (stop_at_non_ascii) found |= w;
        if (found & highs) break;
    }
    return i;
}

// True when no byte of text needs the escaper: printable ASCII other than '"' and '\\'. Byte by
// byte: the texts asked about are short, where whole words do not pay.
inline bool is_plain_ascii(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') return false;
    }
    return true;
}

}  // namespace ov::json_bytes
