/*
 * Formats an integer given as sign and magnitude. format_int_spec parses the specification and
 * declines, giving nothing, when it is invalid or its type has no integer base. It handles 'c' as
 * a code point. Otherwise it writes the digits in the base, upper-cases them for 'X', inserts
 * separators, picks the sign and radix prefix, and pads through pad_to_width. Errors come back as
 * Value results, not as nothing.
 */
#include "pyfmt/format_int.h"

#include <algorithm>
#include <cctype>

#include "py/big_values.h"
#include "py/text.h"
#include "pyfmt/format_spec.h"
#include "pyfrac/bigint.h"
#include "text/unicode_text.h"

namespace ov {
namespace {

// The base of an integer type; 0 for "c"; nothing for a type that is not an integer type.
std::optional<int> integer_base(std::string_view type) {
    // 'n' is read as 'd', with no locale.
    if (type.empty() || type == "d" || type == "n") return 10;
    if (type == "b") return 2;
    if (type == "o") return 8;
    if (type == "x" || type == "X") return 16;
    if (type == "c") return 0;
    return std::nullopt;
}

Result<std::string> format_char(const FormatSpec& spec, int sign, const mpz_class& magnitude) {
    const std::optional<std::uint64_t> code = mpz_to_u64(magnitude);
    // Negatives, code points above 0x10FFFF, surrogates and magnitudes that mpz_to_u64 cannot give
    // all get the same message.
    if (sign < 0 || !code || *code > 0x10FFFF || (*code >= 0xD800 && *code <= 0xDFFF)) {
        return PyError::Value("%c arg not in range(0x110000)");
    }
    std::string body;
    append_utf8(body, static_cast<char32_t>(*code));
    // 'c' aligns left by default, unlike the numeric types.
    return pad_to_width(spec, "", "", body, '<');
}

// Inserts `separator` so that, from the right, every group holds `group` digits.
std::string insert_separators(std::string_view digits, char separator, std::size_t group) {
    std::string out;
    out.reserve(digits.size() + digits.size() / group);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit whose count of remaining digits is a multiple of the
        // group: 1234567 with group 3 gives 1,234,567.
        if (i > 0 && (digits.size() - i) % group == 0) out += separator;
        out += digits[i];
    }
    return out;
}

}  // namespace

std::optional<Result<std::string>> format_int_spec(int sign, const mpz_class& magnitude,
                                                   std::string_view text) {
    const std::optional<FormatSpec> parsed = parse_format_spec(text);
    if (!parsed) return std::nullopt;
    const FormatSpec& spec = *parsed;
    const std::optional<int> base = integer_base(spec.type);
    if (!base) return std::nullopt;

    // "c" comes before the precision check: precision, sign, "#" and grouping are ignored.
    if (*base == 0) return format_char(spec, sign, magnitude);
    if (spec.precision) {
        return Result<std::string>(
            PyError::Value("Precision not allowed in integer format specifier"));
    }
    if (spec.grouping == ',' && *base != 10) {
        return Result<std::string>(PyError::Value("Cannot specify ',' with '" + spec.type + "'."));
    }

    std::string digits;
    // Decimal magnitudes over 64 bits go through longint_to_text, and its error is returned as it
    // is.
    if (*base == 10 && bit_length(magnitude) > 64) {
        // Python's limit on decimal digits, with its message.
        Result<std::string> limited = longint_to_text(magnitude);
        if (!limited.ok()) return limited;
        digits = std::move(limited).value();
    } else {
        digits = magnitude.get_str(*base);
    }
    if (spec.type == "X") {
        std::transform(digits.begin(), digits.end(), digits.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    }
    // Grouping runs on the bare digits before the sign, prefix and zero padding are added. So 1234
    // with '08,' gives '0001,234', and the padding is never grouped.
    if (spec.grouping) digits = insert_separators(digits, *spec.grouping, *base == 10 ? 3 : 4);

    std::string_view sign_text;
    if (sign < 0) {
        sign_text = "-";
    } else if (spec.sign == ' ') {
        sign_text = " ";
    } else if (spec.sign == '+') {
        sign_text = "+";
    }

    std::string_view prefix;
    // '#' gives a prefix only for b, o, x and X; with base 10 it has no effect.
    if (spec.alternate && *base != 10) {
        prefix = spec.type == "b" ? "0b" : spec.type == "o" ? "0o" : spec.type == "x" ? "0x" : "0X";
    }
    return Result<std::string>(pad_to_width(spec, sign_text, prefix, digits, '>'));
}

}  // namespace ov
