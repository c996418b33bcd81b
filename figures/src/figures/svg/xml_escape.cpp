/*
 * Escapes &, <, > and the double quote byte by byte and copies every other byte, so multi-byte
 * UTF-8 passes through unchanged. keep_tail shortens text by counting code points rather than
 * bytes.
 */
#include "figures/svg/xml_escape.h"

#include "text/unicode_text.h"

namespace ov::figures {

void append_xml_escaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
}

std::string xml_escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    append_xml_escaped(out, text);
    return out;
}

std::string keep_tail(std::string_view text, std::size_t n) {
    // Raising n to 2 keeps n - 2 from wrapping below zero.
    if (n < 2) n = 2;
    const std::size_t chars = count_code_points(text);
    if (chars <= n) return std::string(text);
    std::size_t pos = 0;
    // This skips chars - (n - 2) code points so exactly n - 2 remain. For example, 12 characters
    // with n 8 skip 6 and keep 6.
    for (std::size_t skipped = 0; skipped < chars - (n - 2); ++skipped) next_code_point(text, pos);
    return ".." + std::string(text.substr(pos));
}

}  // namespace ov::figures
