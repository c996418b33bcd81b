/*
 * Formats a double by a format specification. format_float_spec sends an empty text to float_repr
 * and a valid specification that needs a field or a space sign to format_padded; every other text
 * goes to format_plain. format_padded rebuilds a smaller inner specification from sign '+',
 * grouping, precision and type, and has format_plain produce the text. It then splits off a
 * leading sign and pads the rest with pad_to_width. format_plain reads its own small grammar and
 * picks the digit routine by the type.
 */
#include "pyfmt/format_float.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "num/float_repr.h"
#include "num/format_number.h"
#include "num/precise_chars.h"
#include "pyfmt/format_spec.h"

namespace ov {
namespace {

// The significant-digit count when neither a type nor a precision is given.
constexpr std::uint64_t kDefaultDigits = 12;
// Used as the digits after the point for e, f and %, and as the significant-digit count for g,
// when no precision is given.
constexpr std::uint64_t kDefaultPrecision = 6;

bool is_ascii_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string digits_text(double x, std::chars_format form, std::uint64_t precision) {
    return std::string(PreciseChars(x, form, precision).text());
}

// Scientific notation with `precision` digits after the point; the exponent has at least two
// digits ("1.23e+03", "1.000000e+100", "-0.0e+00").
std::string format_exponent(double x, std::uint64_t precision) {
    // NaN and infinities skip the scientific path and use format_number, so they print as nan, inf
    // or -inf.
    if (!std::isfinite(x)) return format_number(x, 6);
    return digits_text(x, std::chars_format::scientific, precision);
}

// The empty and g types treat the count as significant digits; grouping is applied afterwards to
// the finished text.
std::string significant_digits(double x, std::uint64_t digits, bool grouping) {
    std::string text = format_number(x, static_cast<unsigned>(digits));
    return grouping ? group_digits(text) : text;
}

// The precision part of the plain branch: "." and digits, one "+" allowed before them. Nothing
// when the part has any other form; a digit run too long for 64 bits counts as too big.
std::optional<std::uint64_t> plain_precision(std::string_view part) {
    // An empty part, or one that does not start with '.', gives no precision, so the caller's
    // default applies.
    if (part.size() < 2 || part[0] != '.') return std::nullopt;
    std::size_t pos = 1;
    if (part[pos] == '+') ++pos;
    if (pos == part.size()) return std::nullopt;
    std::uint64_t n = 0;
    for (; pos < part.size(); ++pos) {
        const char c = part[pos];
        if (c < '0' || c > '9') return std::nullopt;
        // On overflow the value saturates at UINT64_MAX, and it stays there because each later
        // digit overflows again; the caller then rejects it as above kMaxFormatPrecision.
        if (__builtin_mul_overflow(n, 10u, &n) ||
            __builtin_add_overflow(n, static_cast<std::uint64_t>(c - '0'), &n)) {
            n = UINT64_MAX;
        }
    }
    return n;
}

Result<std::string> format_plain(double x, std::string_view text) {
    bool plus = false;
    bool comma = false;
    // Only '+' then ',' are read, in that order. In '-.1f' the '-' stays in the precision part,
    // plain_precision rejects '-.1', and the default precision is used.
    if (!text.empty() && text[0] == '+') {
        plus = true;
        text.remove_prefix(1);
    }
    if (!text.empty() && text[0] == ',') {
        comma = true;
        text.remove_prefix(1);
    }
    // The precision part runs up to the first letter or '%', and the rest is the type. '.2f'
    // splits into '.2' and 'f'; '.2xyz' gives the type 'xyz', which falls to float_repr.
    std::size_t type_start = 0;
    while (type_start < text.size() && text[type_start] != '%' &&
           !is_ascii_letter(text[type_start])) {
        ++type_start;
    }
    const std::optional<std::uint64_t> precision = plain_precision(text.substr(0, type_start));
    const std::string_view type = text.substr(type_start);
    // The check comes before any branch, so a huge precision is refused even with an unknown type.
    if (precision && *precision > kMaxFormatPrecision) return precision_too_big();

    std::string out;
    if (type.empty()) {
        // With no type the default is 12 significant digits, not 6.
        out = significant_digits(x, precision.value_or(kDefaultDigits), comma);
    } else if (type == "e" || type == "E") {
        out = format_exponent(x, precision.value_or(kDefaultPrecision));
    } else if (type == "f" || type == "F") {
        out = format_fixed(x, precision.value_or(kDefaultPrecision), comma);
    } else if (type == "g" || type == "G") {
        out = significant_digits(x, precision.value_or(kDefaultPrecision), comma);
    } else if (type == "%") {
        // Percent scales by 100 before rounding: 0.125 with '.1%' formats 12.5 as '12.5%'.
        out = format_fixed(100.0 * x, precision.value_or(kDefaultPrecision), comma) + "%";
    } else {
        out = float_repr(x);
    }
    // A '+' is added only when the text does not already start with '-', so NaN becomes '+nan'.
    if (plus && (out.empty() || out[0] != '-')) out.insert(out.begin(), '+');
    return out;
}

bool takes_padded_branch(const FormatSpec& spec) {
    // A zero flag qualifies here because the parser gives it an alignment.
    return spec.width > 0 || spec.align || spec.sign == ' ';
}

Result<std::string> format_padded(double x, const FormatSpec& spec) {
    std::string inner;
    // Only sign '+' is forwarded. The space sign is applied below after formatting, and '-' needs
    // nothing.
    if (spec.sign == '+') inner += '+';
    if (spec.grouping) inner += *spec.grouping;
    if (spec.precision) inner += '.' + std::to_string(*spec.precision);
    inner += spec.type;

    std::string text;
    // With no inner part, as with '10', the number is float_repr, the same as for an empty
    // specification.
    if (inner.empty()) {
        text = float_repr(x);
    } else {
        OV_TRY_ASSIGN(text, format_plain(x, inner));
    }
    std::string_view body = text;
    std::string_view sign;
    // The sign is split from the body so '=' alignment can put fill between them: -1.5 with
    // '08.2f' gives sign '-' and body '1.50', padded to '-0001.50'.
    if (!body.empty() && (body[0] == '-' || body[0] == '+')) {
        sign = body.substr(0, 1);
        body.remove_prefix(1);
    } else if (spec.sign == ' ') {
        sign = " ";
    }
    return pad_to_width(spec, sign, "", body, '>');
}

}  // namespace

PyError precision_too_big() {
    return PyError::Value("precision too big");
}

std::string format_fixed(double x, std::uint64_t precision, bool grouping) {
    if (!std::isfinite(x)) return format_number(x, 6);
    std::string text = digits_text(x, std::chars_format::fixed, precision);
    return grouping ? group_digits(text) : text;
}

Result<std::string> format_float_spec(double x, std::string_view text) {
    // An invalid specification, where the parser gives nothing, takes the plain branch rather than
    // failing.
    if (text.empty()) return float_repr(x);
    const std::optional<FormatSpec> spec = parse_format_spec(text);
    if (spec && takes_padded_branch(*spec)) return format_padded(x, *spec);
    return format_plain(x, text);
}

}  // namespace ov
