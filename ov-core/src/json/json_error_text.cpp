/*
 * Builds the wording of a JSON reader's errors from three independent helpers that share no state.
 * json_error_description trims a parser exception down to its description. json_error_place turns
 * a byte offset into a 1-based line and a column counted in characters. json_too_deep_offset scans
 * for the bracket that first goes past a nesting limit.
 */
#include "json/json_error_text.h"

#include <algorithm>

#include "text/unicode_text.h"

namespace ov {

std::string json_error_description(std::string_view what) {
    // Drops everything through the first "] ", then, for a parse error, everything through the
    // first ": ". The header's example is left as "syntax error while parsing value - ...". A text
    // with neither marker is returned whole.
    if (auto close = what.find("] "); close != std::string_view::npos)
        what.remove_prefix(close + 2);
    if (what.starts_with("parse error")) {
        if (auto colon = what.find(": "); colon != std::string_view::npos)
            what.remove_prefix(colon + 2);
    }
    return std::string(what);
}

std::string json_error_place(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1, column = 1;
    // Columns count characters, each malformed byte one; a character that starts before the
    // offset has been passed.
    for (std::size_t pos = 0; pos < offset;) {
        if (text[pos] == '\n') {
            ++line;
            column = 1;
            ++pos;
        } else {
            pos += utf8_char_at(text, pos).size;
            ++column;
        }
    }
    return " at line " + std::to_string(line) + " column " + std::to_string(column);
}

std::size_t json_too_deep_offset(std::string_view text, std::size_t max_depth) {
    std::size_t depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\') {
                // Skips the escaped byte, so an escaped quote such as \" neither ends the string
                // nor is taken for a bracket.
                ++i;
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > max_depth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

}  // namespace ov
