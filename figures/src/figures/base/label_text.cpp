/*
 * Label shaping decodes texts one code point at a time with next_code_point, which advances a byte
 * position, so every cut falls between characters. ASCII letters are handled by hand; other
 * characters go to ICU's root-locale case mappings and case properties. truncate_chars and
 * decapitalize stop scanning once the answer is known.
 */
#include "figures/base/label_text.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "text/unicode_text.h"
#include "num/format_number.h"

namespace ov::figures {
namespace {

// The root locale applies no language tailoring. Mapping a whole string gives the full mapping,
// which can be longer than one character.
std::string upper_mapping(char32_t c) {
    std::string out;
    icu::UnicodeString(static_cast<UChar32>(c)).toUpper(icu::Locale::getRoot()).toUTF8String(out);
    return out;
}

std::string lower_mapping(char32_t c) {
    std::string out;
    icu::UnicodeString(static_cast<UChar32>(c)).toLower(icu::Locale::getRoot()).toUTF8String(out);
    return out;
}

bool is_upper(char32_t c) {
    return (c >= 'A' && c <= 'Z') || u_isUUppercase(static_cast<UChar32>(c));
}

bool is_lower(char32_t c) {
    return (c >= 'a' && c <= 'z') || u_isULowercase(static_cast<UChar32>(c));
}

}  // namespace

std::size_t count_chars(std::string_view text) {
    return count_code_points(text);
}

std::string truncate_chars(std::string_view text, std::size_t max) {
    // Raising max to 3 keeps max - 3 from wrapping. With max 3, cut stays 0, so an over-long text
    // becomes just "...".
    if (max < 3) max = 3;
    std::size_t chars = 0;
    std::size_t cut = 0;  // byte position after the first max - 3 characters
    // For a 12-character text and max 10, cut is recorded after the 7th character. The 11th
    // character returns those 7 plus "...", while a text of exactly 10 characters comes back
    // whole.
    for (std::size_t pos = 0; pos < text.size();) {
        next_code_point(text, pos);
        ++chars;
        if (chars == max - 3) cut = pos;
        if (chars > max) return std::string(text.substr(0, cut)) + "...";
    }
    return std::string(text);
}

std::string capitalize_first(std::string_view text) {
    if (text.empty()) return {};
    std::size_t pos = 0;
    const char32_t first = next_code_point(text, pos);
    if (first < 0x80) {
        std::string out(text);
        if (first >= 'a' && first <= 'z') out[0] = static_cast<char>(first - 32);
        return out;
    }
    return upper_mapping(first) + std::string(text.substr(pos));
}

std::string decapitalize(std::string_view text) {
    std::size_t pos = 0;
    std::size_t rest = 0;
    char32_t first = 0;
    std::size_t chars = 0;
    // Only the first word is scanned. In "BOD load" the O is not lower-case, so the text is
    // returned unchanged; an empty text or the one-letter word "A" ends with chars below 2.
    while (pos < text.size()) {
        const char32_t c = next_code_point(text, pos);
        if (is_white_space(c)) break;
        if (chars == 0) {
            first = c;
            rest = pos;
            if (!is_upper(c)) return std::string(text);
        } else if (!is_lower(c)) {
            return std::string(text);
        }
        ++chars;
    }
    if (chars < 2) return std::string(text);
    return lower_mapping(first) + std::string(text.substr(rest));
}

std::string strip_paren_suffix(std::string_view text) {
    if (text.empty() || text.back() != ')') return std::string(text);
    const std::size_t open = text.rfind(" (");
    if (open == std::string_view::npos) return std::string(text);
    return std::string(text.substr(0, open));
}

std::string lower_first(char32_t first, std::string_view rest) {
    std::string out;
    if (first >= 'A' && first <= 'Z') {
        out += static_cast<char>(first + 32);
    } else if (first >= 0xC0) {
        out = lower_mapping(first);
    } else {
        append_utf8(out, first);
    }
    out += rest;
    return out;
}

std::vector<std::string> point_value_texts(const std::vector<std::string>& labels,
                                           const std::vector<std::optional<double>>& values) {
    std::vector<std::string> texts;
    texts.reserve(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // A values list shorter than labels reads as absent for the missing entries, which then
        // read "no answer"; any extra values are ignored.
        const std::optional<double> v = i < values.size() ? values[i] : std::nullopt;
        texts.push_back(labels[i] + ": " + (v ? format_number(*v, 4) : std::string("no answer")));
    }
    return texts;
}

}  // namespace ov::figures
