/*
 * Converts between int64_t and decimal text with to_chars and from_chars, neither of which depends
 * on the locale.
 */
#include "num/int_to_text.h"

#include <charconv>

namespace ov {

std::string int_to_text(std::int64_t n) {
    // 24 bytes hold the 20 characters of INT64_MIN.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, n);
    return std::string(buf, res.ptr);
}

std::optional<std::int64_t> text_to_int64(std::string_view text) {
    std::int64_t v = 0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    // Trailing characters fail too, so "12x" gives nothing, as does an out-of-range value.
    if (res.ec != std::errc{} || res.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

}  // namespace ov
