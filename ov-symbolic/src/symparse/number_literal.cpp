/*
 * Turns the text of one Number token into a parse node by Python 3 literal rules. The text is
 * lowercased, and a 0x, 0o or 0b prefix selects a base. A trailing j makes an imaginary Constant
 * once the rest is valid. Underscores are checked and removed, and what remains becomes an Int
 * without leading zeros or a Float of valid decimal shape.
 */
#include <cctype>

#include "num/read_decimal.h"
#include "symparse/parser.h"

namespace ov {

namespace {

bool is_hex_digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Letters past f map to 99, so they fail every base. 'e' maps to 14, so "1e5" is not a base-10
// integer. Empty text fails, which rejects a bare "0x".
bool all_digits_of_base(std::string_view s, int base) {
    for (char c : s) {
        const int v = is_digit(c) ? c - '0' : (c >= 'a' && c <= 'f' ? c - 'a' + 10 : 99);
        if (v >= base) return false;
    }
    return !s.empty();
}

// Needs digits with at most one point, plus a point or an exponent: "5." and "1e5" pass, while "."
// and "1e" fail.
bool valid_float_text(std::string_view s) {
    const std::size_t e = s.find('e');
    const std::string_view mantissa = s.substr(0, e);
    if (e != std::string_view::npos) {
        std::string_view exponent = s.substr(e + 1);
        if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
            exponent.remove_prefix(1);
        }
        if (exponent.empty()) return false;
        for (char c : exponent) {
            if (!is_digit(c)) return false;
        }
    }
    if (mantissa.empty() || mantissa == ".") return false;
    int dots = 0;
    for (char c : mantissa) {
        if (c == '.') {
            ++dots;
        } else if (!is_digit(c)) {
            return false;
        }
    }
    if (dots > 1) return false;
    return dots == 1 || e != std::string_view::npos;
}

}  // namespace

// The checks on the ends keep text[i - 1] and text[i + 1] inside the text. "1_000" gives "1000",
// while "1__0" fails because the second underscore follows another.
std::optional<std::string> strip_digit_underscores(std::string_view text) {
    if (!text.empty() && (text.front() == '_' || text.back() == '_')) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '_') {
            out += text[i];
            continue;
        }
        if (!is_hex_digit(text[i - 1]) || !is_hex_digit(text[i + 1])) return std::nullopt;
    }
    return out;
}

ParseNodePtr read_number_literal(std::string_view token) {
    std::string t(token);
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    if (t.size() >= 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'o' || t[1] == 'b')) {
        const int base = t[1] == 'x' ? 16 : (t[1] == 'o' ? 8 : 2);
        std::string_view rest = std::string_view(t).substr(2);
        // One underscore may follow the prefix, so "0X_FF" is lowercased and read as 255.
        if (!rest.empty() && rest[0] == '_') rest.remove_prefix(1);
        auto digits = strip_digit_underscores(rest);
        if (!digits || !all_digits_of_base(*digits, base)) return nullptr;
        return ParseNode::make_int(mpz_class(*digits, base));
    }
    if (!t.empty() && t.back() == 'j') {
        if (!read_number_literal(std::string_view(t).substr(0, t.size() - 1))) return nullptr;
        return ParseNode::make_constant();
    }

    auto s = strip_digit_underscores(t);
    if (!s || s->empty()) return nullptr;
    if (all_digits_of_base(*s, 10)) {
        if (s->size() >= 2 && (*s)[0] == '0' && s->find_first_not_of('0') != std::string::npos) {
            return nullptr;  // 0777: no leading zeros in Python 3
        }
        return ParseNode::make_int(mpz_class(*s, 10));
    }
    if (!valid_float_text(*s)) return nullptr;
    auto value = read_decimal(*s);
    if (!value) return nullptr;
    return ParseNode::make_float(*value);
}

}  // namespace ov
