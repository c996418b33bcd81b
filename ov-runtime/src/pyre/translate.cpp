// Python pattern syntax to PCRE2 syntax. Only ASCII characters are rewritten, so the pattern is
// walked byte by byte: the bytes of other characters are never special and are copied unchanged.
#include <algorithm>

#include "pyre/pattern.h"
#include "pyre/re_error.h"

namespace ov {

namespace {

bool all_digits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The length of the counted repetition "{...}" that starts at `open`, or 0 when the text there is
// no repetition: digits, "digits,", "digits,digits" or ",digits" and nothing else.
std::size_t counted_repetition(std::string_view p, std::size_t open) {
    const std::size_t close = p.find('}', open + 1);
    if (close == std::string_view::npos) return 0;
    const std::string_view content = p.substr(open + 1, close - open - 1);
    const std::size_t comma = content.find(',');
    bool valid;
    if (comma == std::string_view::npos) {
        valid = all_digits(content);
    } else {
        const std::string_view low = content.substr(0, comma);
        const std::string_view high = content.substr(comma + 1);
        valid =
            low.empty() ? all_digits(high) : all_digits(low) && (high.empty() || all_digits(high));
    }
    return valid ? close - open + 1 : 0;
}

}  // namespace

Result<std::string> translate_pattern(std::string_view p, std::int64_t flags) {
    const bool multiline = (flags & RE_MULTILINE) != 0;
    std::string out;
    out.reserve(p.size() + 16);
    bool in_class = false;
    std::size_t i = 0;
    while (i < p.size()) {
        const char c = p[i];
        if (c == '\\') {
            if (i + 1 == p.size()) return re_error("bad escape (end of pattern)");
            const char next = p[i + 1];
            if (next == 'Z' && !in_class) {
                out += "\\z";  // Python's \Z is the very end; PCRE2's also allows a final newline
            } else {
                out += c;
                out += next;
            }
            i += 2;
            continue;
        }
        if (in_class) {
            if (c == '[') {
                out += "\\[";
            } else {
                out += c;
                if (c == ']') in_class = false;
            }
            ++i;
            continue;
        }
        switch (c) {
            case '$':
                // Python's "$" without MULTILINE: the end, or just before one final newline.
                out += multiline ? "$" : "(?:\\z|(?=\\n\\z))";
                ++i;
                break;
            case '[':
                out += '[';
                in_class = true;
                ++i;
                if (i < p.size() && p[i] == '^') out += p[i++];
                // A "]" first in a class is a literal in Python.
                if (i < p.size() && p[i] == ']') {
                    out += "\\]";
                    ++i;
                }
                break;
            case '{': {
                const std::size_t len = counted_repetition(p, i);
                if (len == 0) {
                    out += "\\{";
                    ++i;
                } else {
                    out += '{';
                    if (p[i + 1] == ',') out += '0';
                    out.append(p.substr(i + 1, len - 1));
                    i += len;
                }
                break;
            }
            case '}':
                out += "\\}";
                ++i;
                break;
            default:
                out += c;
                ++i;
                break;
        }
    }
    return out;
}

}  // namespace ov
