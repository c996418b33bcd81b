/*
 * Reads a float text in Python's float() grammar. It trims Unicode white space, then matches the
 * signed words inf, infinity and nan by ASCII case folding. Anything else goes to read_decimal,
 * first copied without underscores when it has any, so read_decimal alone checks the number's
 * grammar.
 */
#include "num/parse_float_text.h"

#include <limits>
#include <string>

#include "num/read_decimal.h"
#include "text/unicode_text.h"

namespace ov {
namespace {

// lower_word must already be lower case; bytes outside A-Z must match exactly.
bool equals_ignoring_ascii_case(std::string_view s, std::string_view lower_word) {
    if (s.size() != lower_word.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower_word[i]) return false;
    }
    return true;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> parse_float_text(std::string_view text) {
    std::string_view s = trim_white_space(text);
    bool negative = false;
    std::string_view body = s;
    // The sign is removed only for the word checks; s keeps it for read_decimal.
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (equals_ignoring_ascii_case(body, "inf") || equals_ignoring_ascii_case(body, "infinity")) {
        const double inf = std::numeric_limits<double>::infinity();
        return negative ? -inf : inf;
    }
    // The sign is dropped, so "-nan" gives the same quiet NaN.
    if (equals_ignoring_ascii_case(body, "nan")) return std::numeric_limits<double>::quiet_NaN();

    if (s.find('_') == std::string_view::npos) return read_decimal(s);
    // An underscore counts only between two digits; drop it, and read_decimal checks the rest.
    std::string clean;
    clean.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '_') {
            clean += s[i];
            continue;
        }
        // For example, "_1" fails at i == 0, and "1__0" fails because the first underscore has
        // another after it.
        if (i == 0 || !is_digit(s[i - 1]) || i + 1 >= s.size() || !is_digit(s[i + 1]))
            return std::nullopt;
    }
    return read_decimal(clean);
}

}  // namespace ov
