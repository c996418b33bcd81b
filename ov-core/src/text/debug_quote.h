#pragma once
// A text in double quotes for a diagnostic line, escaped so that no text can write raw control
// characters to a terminal: a backslash and a double quote get a backslash before them; tab,
// carriage return, line feed and NUL are written \t, \r, \n and \0; the other characters of the
// chosen set as \u{...} with the code point in lower-case hexadecimal. A malformed byte is shown as
// U+FFFD, the character it reads as everywhere.
//
//   append_debug_quoted(out, "a\"b\x01", DebugEscapes::ControlCharacters)   appends "a\"b\u{1}"
//   append_debug_quoted(out, "x\u00A0y", DebugEscapes::Unprintable)         appends "x\u{a0}y"
#include <string>
#include <string_view>

namespace ov {

enum class DebugEscapes {
    // The control characters (general category Cc: U+0000 to U+001F and U+007F to U+009F).
    ControlCharacters,
    // Every character that is not printable: control, format, surrogate, private-use, unassigned
    // and separator characters (the plain space excepted), and combining marks.
    Unprintable,
};

void append_debug_quoted(std::string& out, std::string_view text, DebugEscapes escapes);

}  // namespace ov
