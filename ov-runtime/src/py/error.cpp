#include "py/error.h"

#include <unicode/uchar.h>

#include <cstdio>

#include "text/unicode_text.h"

namespace ov {

const char* error_kind_name(PyErrorKind kind) {
    switch (kind) {
        case PyErrorKind::Value:
            return "Value";
        case PyErrorKind::ZeroDivision:
            return "ZeroDivision";
        case PyErrorKind::Overflow:
            return "Overflow";
        case PyErrorKind::Type:
            return "Type";
        case PyErrorKind::Key:
            return "Key";
        case PyErrorKind::Index:
            return "Index";
        case PyErrorKind::Unsupported:
            return "Unsupported";
        case PyErrorKind::Other:
            return "Other";
    }
    return "Other";
}

PyError unsupported_operand(const char* op) {
    return PyError::Type(std::string("unsupported operand for ") + op);
}

namespace {

// Characters that a debug string shows as they are: not control, format, surrogate, private-use,
// unassigned or separator characters (the plain space excepted), and not combining marks.
bool shown_as_is(char32_t c) {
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
    return !u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_GRAPHEME_EXTEND);
}

void append_debug_escaped(std::string& out, std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Char ch = utf8_char_at(text, pos);
        switch (ch.code_point) {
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
                if (shown_as_is(ch.code_point)) {
                    out.append(text.substr(pos, ch.size));
                } else {
                    char buf[16];
                    std::snprintf(buf, sizeof buf, "\\u{%x}", static_cast<unsigned>(ch.code_point));
                    out += buf;
                }
        }
        pos += ch.size;
    }
}

}  // namespace

std::string py_error_debug(const PyError& error) {
    std::string out = error_kind_name(error.kind());
    if (error_kind_has_message(error.kind())) {
        out += "(\"";
        append_debug_escaped(out, error.message());
        out += "\")";
    }
    return out;
}

}  // namespace ov
