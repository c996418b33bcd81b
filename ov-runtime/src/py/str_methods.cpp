/*
 * Implements the text methods over UTF-8 bytes. py_str_method picks a helper by name, and each
 * helper reads its own arguments from the span. Substring searches run on bytes and report results
 * as character indices by counting code points. Case mappings and character-class tests are
 * delegated to str_upper, str_lower, str_title and detail::str_class_test. Every result is a new
 * Str, Int, List or Bool; an unknown name gives `Unsupported` "str.{name}".
 */
#include "py/str_methods.h"

#include <optional>

#include "py/convert.h"
#include "text/unicode_text.h"

namespace ov {

namespace {

using Args = std::span<const PyValue>;

PyResult text_result(std::string text) {
    return new_str(text);
}

PyResult char_count_result(std::size_t n) {
    return new_int(static_cast<std::int64_t>(n));
}

// Argument i as a text: `Type` "missing argument" when absent, "a str is required" when not a Str.
Result<std::string_view> text_arg(Args args, std::size_t i) {
    if (i >= args.size()) return PyError::Type("missing argument");
    if (!args[i].is(PyKind::Str)) return PyError::Type("a str is required");
    return args[i].as_str();
}

// The characters of a text from character `index` on (the end when it has fewer).
std::string_view from_char(std::string_view text, std::size_t index) {
    // Steps one decoded character at a time; for "héllo" and index 2 it skips 1 byte, then the
    // 2-byte é, giving "llo".
    std::size_t pos = 0;
    for (; index > 0 && pos < text.size(); --index) pos += utf8_char_at(text, pos).size;
    return text.substr(pos);
}

// The number of characters in the first `bytes` bytes.
std::size_t chars_before(std::string_view text, std::size_t bytes) {
    // The byte count must fall on a character boundary, as find offsets do.
    return count_code_points(text.substr(0, bytes));
}

// The searched part of a text: from the start given by argument 1 to the end, with that start's
// character index. A start beyond the end gives nothing.
struct Window {
    std::string_view text;
    std::size_t start;
};

// A missing or None start means 0. A negative start counts from the end and is clamped at 0: in
// "abc", start -5 becomes -2, then 0. A start equal to the length gives an empty window.
Result<std::optional<Window>> text_window(std::string_view s, Args args) {
    if (args.size() < 2 || args[1].is(PyKind::None)) return std::optional<Window>(Window{s, 0});
    OV_TRY(start, py_index(args[1]));
    const auto n = static_cast<std::int64_t>(count_code_points(s));
    if (start < 0) {
        start = std::max<std::int64_t>(start + n, 0);
    } else if (start > n) {
        return std::optional<Window>();  // lowered to n + 1: beyond the end
    }
    const auto at = static_cast<std::size_t>(start);
    return std::optional<Window>(Window{from_char(s, at), at});
}

// "find", "index" and "count".
PyResult search(std::string_view s, std::string_view name, Args args) {
    // The substring is checked first, so a missing or non-Str argument fails even when the window
    // is empty.
    OV_TRY(sub, text_arg(args, 0));
    OV_TRY(window, text_window(s, args));
    if (name == "count") {
        // With no window, find falls through to -1 and index to the ValueError.
        if (!window) return new_int(0);
        const std::string_view part = window->text;
        // The empty text matches at every character boundary: "ab".count("") is 3.
        if (sub.empty()) return char_count_result(count_code_points(part) + 1);
        std::int64_t count = 0;
        // Matches do not overlap, because the search resumes after each one: "aaaa".count("aa") is
        // 2.
        for (std::size_t pos = part.find(sub); pos != std::string_view::npos;
             pos = part.find(sub, pos + sub.size()))
            ++count;
        return new_int(count);
    }
    std::size_t found = std::string_view::npos;
    if (window) found = window->text.find(sub);
    if (found == std::string_view::npos) {
        if (name == "index") return PyError::Value("substring not found");
        return new_int(-1);
    }
    // The byte offset is converted to a character index within the window, then the window start
    // is added. "héllo".find("l") is byte 3, which is character 2.
    return char_count_result(window->start + chars_before(window->text, found));
}

// Only the separator argument is read; later arguments are ignored.
PyResult split(std::string_view s, Args args) {
    PyValues pieces;
    if (args.empty()) {
        // Runs of whitespace separate; no empty pieces.
        std::size_t begin = 0;
        bool in_piece = false;
        for (std::size_t pos = 0; pos < s.size();) {
            const Utf8Char ch = utf8_char_at(s, pos);
            const bool space = is_white_space(ch.code_point);
            // A piece ends at the first whitespace after a non-space character and begins at the
            // next non-space one.
            if (space && in_piece) pieces.push_back(new_str(s.substr(begin, pos - begin)));
            if (!space && !in_piece) begin = pos;
            in_piece = !space;
            pos += ch.size;
        }
        if (in_piece) pieces.push_back(new_str(s.substr(begin)));
        return new_list(std::move(pieces));
    }
    OV_TRY(sep, text_arg(args, 0));
    // "ab" with an empty separator gives "", "a", "b", "".
    if (sep.empty()) {
        // An empty separator matches at every character boundary, the two ends included.
        pieces.push_back(new_str(""));
        for (std::size_t pos = 0; pos < s.size();) {
            const std::size_t size = utf8_char_at(s, pos).size;
            pieces.push_back(new_str(s.substr(pos, size)));
            pos += size;
        }
        pieces.push_back(new_str(""));
        return new_list(std::move(pieces));
    }
    std::size_t begin = 0;
    // Adjacent separators give empty pieces and a trailing separator gives a trailing "": "a,,b,"
    // splits into "a", "", "b", "".
    for (std::size_t at = s.find(sep); at != std::string_view::npos; at = s.find(sep, begin)) {
        pieces.push_back(new_str(s.substr(begin, at - begin)));
        begin = at + sep.size();
    }
    pieces.push_back(new_str(s.substr(begin)));
    return new_list(std::move(pieces));
}

// "strip", "lstrip" and "rstrip": whitespace, or every character of argument 0.
PyResult strip(std::string_view s, std::string_view name, Args args) {
    std::optional<std::string_view> chars;
    if (!args.empty()) {
        OV_TRY(given, text_arg(args, 0));
        chars = given;
    }
    // The argument is a set of characters, not a prefix or suffix; each test decodes it again.
    const auto removable = [&](char32_t c) {
        if (!chars) return is_white_space(c);
        for (std::size_t pos = 0; pos < chars->size();) {
            const Utf8Char ch = utf8_char_at(*chars, pos);
            if (ch.code_point == c) return true;
            pos += ch.size;
        }
        return false;
    };
    const bool left = name != "rstrip";
    const bool right = name != "lstrip";
    std::size_t begin = 0;
    if (left) {
        while (begin < s.size()) {
            const Utf8Char ch = utf8_char_at(s, begin);
            if (!removable(ch.code_point)) break;
            begin += ch.size;
        }
    }
    std::size_t end = s.size();
    if (right) {
        // The scan starts after the left strip. end moves past each kept character, so an
        // all-removable remainder leaves end == begin and an empty result.
        end = begin;  // the end of the last character that stays
        for (std::size_t pos = begin; pos < s.size();) {
            const Utf8Char ch = utf8_char_at(s, pos);
            pos += ch.size;
            if (!removable(ch.code_point)) end = pos;
        }
    }
    return new_str(s.substr(begin, end - begin));
}

PyResult replace(std::string_view s, Args args) {
    OV_TRY(old_text, text_arg(args, 0));
    OV_TRY(new_text, text_arg(args, 1));
    std::string out;
    // Every occurrence is replaced; there is no count argument. "ab".replace("", "-") gives
    // "-a-b-".
    if (old_text.empty()) {
        // new before every character and at the end.
        for (std::size_t pos = 0; pos < s.size();) {
            const std::size_t size = utf8_char_at(s, pos).size;
            out += new_text;
            out += s.substr(pos, size);
            pos += size;
        }
        out += new_text;
        return text_result(std::move(out));
    }
    std::size_t begin = 0;
    // Occurrences are found left to right without overlap: "aaa".replace("aa", "b") gives "ba".
    for (std::size_t at = s.find(old_text); at != std::string_view::npos;
         at = s.find(old_text, begin)) {
        out += s.substr(begin, at - begin);
        out += new_text;
        begin = at + old_text.size();
    }
    out += s.substr(begin);
    return text_result(std::move(out));
}

// Callers pass only non-negative counts here, so the reserve size is the product of the two.
std::string repeated(std::string_view unit, std::int64_t times) {
    std::string out;
    out.reserve(unit.size() * static_cast<std::size_t>(times));
    for (std::int64_t i = 0; i < times; ++i) out += unit;
    return out;
}

// "ljust", "rjust" and "center".
PyResult justify(std::string_view s, std::string_view name, Args args) {
    if (args.empty()) return PyError::Type("width");
    OV_TRY(width, py_index(args[0]));
    const auto n = static_cast<std::int64_t>(count_code_points(s));
    // A width not above the character count returns the text unchanged.
    if (width <= n) return new_str(s);
    std::string_view fill = " ";
    if (args.size() > 1) {
        OV_TRY(given, text_arg(args, 1));
        // Only the first character of the fill is used; an empty fill keeps the space.
        if (!given.empty()) fill = given.substr(0, utf8_char_at(given, 0).size);
    }
    const std::int64_t pad = width - n;
    std::int64_t left = 0;
    if (name == "rjust") left = pad;
    // The extra odd character goes to the left only when width is odd too. "ab" at width 5: pad 3
    // and width odd give left 2 and right 1. "abc" at width 6 gives left 1 and right 2.
    if (name == "center") left = pad / 2 + ((pad & width & 1) != 0 ? 1 : 0);
    return text_result(repeated(fill, left) + std::string(s) + repeated(fill, pad - left));
}

PyResult zfill(std::string_view s, Args args) {
    if (args.empty()) return PyError::Type("zfill");
    OV_TRY(width, py_index(args[0]));
    const auto n = static_cast<std::int64_t>(count_code_points(s));
    if (width <= n) return new_str(s);
    // A leading sign stays in front: "-42".zfill(5) becomes "-0042".
    const std::size_t sign = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
    return text_result(std::string(s.substr(0, sign)) + repeated("0", width - n) +
                       std::string(s.substr(sign)));
}

PyResult join(std::string_view s, Args args) {
    if (args.empty()) return PyError::Type("join");
    // The iterable is converted first; any non-Str item fails the whole call. The separator goes
    // only between items.
    OV_TRY(items, py_to_vec(args[0]));
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].is(PyKind::Str)) return PyError::Type("a str is required");
        if (i > 0) out += s;
        out += items[i].as_str();
    }
    return text_result(std::move(out));
}

}  // namespace

PyResult py_str_method(std::string_view s, std::string_view name, Args args) {
    if (name == "join") return join(s, args);
    if (name == "find" || name == "index" || name == "count") return search(s, name, args);
    if (name == "split") return split(s, args);
    if (name == "strip" || name == "lstrip" || name == "rstrip") return strip(s, name, args);
    if (name == "replace") return replace(s, args);
    if (name == "upper") return text_result(str_upper(s));
    if (name == "lower") return text_result(str_lower(s));
    if (name == "title") return text_result(str_title(s));
    if (name == "ljust" || name == "rjust" || name == "center") return justify(s, name, args);
    if (name == "zfill") return zfill(s, args);
    // The class tests come last; they return nothing for the names they do not know.
    if (auto answer = detail::str_class_test(s, name)) return new_bool(*answer);
    return PyError::Unsupported("str." + std::string(name));
}

}  // namespace ov
