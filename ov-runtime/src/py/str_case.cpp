// Case mappings and the character-class tests of texts, from ICU's character database.
#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/uchar.h>

#include <algorithm>

#include "py/str_methods.h"
#include "text/unicode_text.h"

namespace ov {

namespace {

bool is_ascii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

using Utf8CaseMapping = void (*)(const char*, uint32_t, icu::StringPiece, icu::ByteSink&,
                                 icu::Edits*, UErrorCode&);

std::string case_mapped(std::string_view text, Utf8CaseMapping mapping, bool upper) {
    std::string out;
    if (is_ascii(text)) {
        out.assign(text);
        for (char& c : out) {
            if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
            if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        }
        return out;
    }
    icu::StringByteSink<std::string> sink(&out, static_cast<int32_t>(text.size()));
    UErrorCode status = U_ZERO_ERROR;
    // "" is the root locale: the mappings never depend on the process's locale settings.
    mapping("", 0, icu::StringPiece(text.data(), static_cast<int32_t>(text.size())), sink, nullptr,
            status);
    if (U_FAILURE(status)) return std::string(text);
    return out;
}

template <class Test>
bool all_chars(std::string_view text, Test test) {
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Char ch = utf8_char_at(text, pos);
        if (!test(ch.code_point)) return false;
        pos += ch.size;
    }
    return true;
}

// At least one alphabetic character and none with the property `excluded`.
bool cased_test(std::string_view text, UProperty excluded) {
    bool alphabetic = false;
    const bool none_excluded = all_chars(text, [&](char32_t c) {
        alphabetic = alphabetic || is_alphabetic(c);
        return !u_hasBinaryProperty(static_cast<UChar32>(c), excluded);
    });
    return alphabetic && none_excluded;
}

}  // namespace

std::string str_upper(std::string_view text) {
    return case_mapped(text, &icu::CaseMap::utf8ToUpper, true);
}

std::string str_lower(std::string_view text) {
    return case_mapped(text, &icu::CaseMap::utf8ToLower, false);
}

// Each piece between U+0020 characters with its first character upper-cased and the rest
// lower-cased; a hyphen, an apostrophe or another whitespace character starts no new word.
std::string str_title(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = std::min(text.find(' ', begin), text.size());
        const std::string_view piece = text.substr(begin, end - begin);
        if (!piece.empty()) {
            const std::size_t first = utf8_char_at(piece, 0).size;
            out += str_upper(piece.substr(0, first));
            out += str_lower(piece.substr(first));
        }
        if (end == text.size()) break;
        out += ' ';
        begin = end + 1;
    }
    return out;
}

namespace detail {

std::optional<bool> str_class_test(std::string_view text, std::string_view name) {
    if (name == "isascii") return is_ascii(text);
    if (name == "isdigit")
        return !text.empty() && all_chars(text, [](char32_t c) { return c >= '0' && c <= '9'; });
    if (name == "isalpha") return !text.empty() && all_chars(text, is_alphabetic);
    if (name == "isspace") return !text.empty() && all_chars(text, is_white_space);
    if (name == "isupper") return cased_test(text, UCHAR_LOWERCASE);
    if (name == "islower") return cased_test(text, UCHAR_UPPERCASE);
    return std::nullopt;
}

}  // namespace detail

}  // namespace ov
