#include "text/debug_quote.h"

#include <unicode/uchar.h>

#include <cstdio>

#include "text/unicode_text.h"

namespace ov {
namespace {

bool is_control(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool is_printable(char32_t c) {
    // The space is in category Zs, which the switch below rejects, so it is accepted first.
    if (c == U' ') return true;
    switch (u_charType(static_cast<UChar32>(c))) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_SURROGATE:
        case U_PRIVATE_USE_CHAR:
        case U_UNASSIGNED:
        case U_SPACE_SEPARATOR:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR:
            return false;
        default:
            break;
    }
    // Combining marks and other Grapheme_Extend characters are escaped, since alone they merge
    // into the character before them.
    return !u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_GRAPHEME_EXTEND);
}

bool shown_as_is(char32_t c, DebugEscapes escapes) {
    return escapes == DebugEscapes::ControlCharacters ? !is_control(c) : is_printable(c);
}

}  // namespace

void append_debug_quoted(std::string& out, std::string_view text, DebugEscapes escapes) {
    out += '"';
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = next_code_point(text, pos);
        // These six escapes come before the mode test, so both modes write them the same way; the
        // mode decides only the remaining characters.
        switch (c) {
            case U'\\':
                out += "\\\\";
                break;
            case U'"':
                out += "\\\"";
                break;
            case U'\t':
                out += "\\t";
                break;
            case U'\r':
                out += "\\r";
                break;
            case U'\n':
                out += "\\n";
                break;
            case U'\0':
                out += "\\0";
                break;
            default:
                if (shown_as_is(c, escapes)) {
                    append_utf8(out, c);
                } else {
                    char buf[16];
                    std::snprintf(buf, sizeof buf, "\\u{%x}", static_cast<unsigned>(c));
                    out += buf;
                }
        }
    }
    out += '"';
}

}  // namespace ov
