/*
 * Parses the format mini-language and lays out formatted text. parse_format_spec moves one
 * position through the text and takes each optional part in order. It rejects widths over the
 * limit, a bad precision and anything beyond one trailing character. pad_to_width fills a field
 * counted in code points, and group_digits inserts thousands commas. Callers parse first, build
 * sign, prefix and body from the spec, then pad.
 */
#include "pyfmt/format_spec.h"

#include "text/unicode_text.h"

namespace ov {
namespace {

bool is_align(char32_t c) {
    return c == U'<' || c == U'>' || c == U'=' || c == U'^';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the run of ASCII digits at `pos` as an unsigned 64-bit number; nothing when it does not
// fit. An empty run reads as 0.
std::optional<std::uint64_t> read_digits(std::string_view text, std::size_t& pos) {
    // An overflowing run makes the whole result nothing, but pos still moves past every digit.
    std::uint64_t n = 0;
    bool fits = true;
    for (; pos < text.size() && is_digit(text[pos]); ++pos) {
        const auto d = static_cast<std::uint64_t>(text[pos] - '0');
        if (__builtin_mul_overflow(n, 10u, &n) || __builtin_add_overflow(n, d, &n)) fits = false;
    }
    if (!fits) return std::nullopt;
    return n;
}

void append_repeated(std::string& out, char32_t fill, std::uint64_t count) {
    // An ASCII fill is appended in one call; any other code point is encoded once and the bytes
    // repeated.
    if (fill < 0x80) {
        out.append(count, static_cast<char>(fill));
        return;
    }
    std::string one;
    append_utf8(one, fill);
    for (std::uint64_t i = 0; i < count; ++i) out += one;
}

}  // namespace

std::optional<FormatSpec> parse_format_spec(std::string_view text) {
    FormatSpec spec;
    std::size_t pos = 0;

    if (!text.empty()) {
        const Utf8Char first = utf8_char_at(text, 0);
        // A fill needs an alignment right after it, so the second character is checked first. In
        // '<<' the first '<' is the fill; a lone '<' is an alignment with the default space fill.
        if (first.size < text.size() && is_align(utf8_char_at(text, first.size).code_point)) {
            spec.fill = first.code_point;
            spec.align = text[first.size];
            pos = first.size + 1;
        } else if (is_align(first.code_point)) {
            spec.align = text[0];
            pos = 1;
        }
    }
    const auto take = [&](char c) {
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    };
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-' || text[pos] == ' ')) {
        spec.sign = text[pos++];
    }
    take('z');  // accepted, without effect
    spec.alternate = take('#');
    spec.zero = take('0');

    const std::optional<std::uint64_t> width = read_digits(text, pos);
    // Widths above kMaxFormatWidth invalidate the spec, which bounds the padding pad_to_width can
    // append.
    if (!width || *width > kMaxFormatWidth) return std::nullopt;
    spec.width = *width;

    if (pos < text.size() && (text[pos] == ',' || text[pos] == '_')) spec.grouping = text[pos++];

    if (take('.')) {
        // A '.' must be followed by a digit, so '.f' is invalid even though read_digits alone
        // would read an empty run as 0.
        if (pos >= text.size() || !is_digit(text[pos])) return std::nullopt;
        spec.precision = read_digits(text, pos);
        if (!spec.precision) return std::nullopt;
    }

    if (pos < text.size()) {
        // What remains must be exactly one UTF-8 character, so ',5d' fails because '5d' is left.
        if (pos + utf8_char_at(text, pos).size != text.size()) return std::nullopt;
        spec.type = std::string(text.substr(pos));
    }

    // The zero flag supplies fill '0' and alignment '=' only when no alignment was given;
    // otherwise the given alignment and fill stand.
    if (spec.zero && !spec.align) {
        spec.fill = U'0';
        spec.align = '=';
    }
    return spec;
}

std::string pad_to_width(const FormatSpec& spec, std::string_view sign, std::string_view prefix,
                         std::string_view body, char default_align) {
    // Lengths count code points, not bytes, so each multi-byte character takes one column.
    const std::uint64_t length =
        count_code_points(body) + count_code_points(prefix) + (sign.empty() ? 0 : 1);
    std::string out;
    // A field no wider than the content adds nothing, and a width of 0 always lands here.
    if (spec.width <= length) {
        out.reserve(sign.size() + prefix.size() + body.size());
        out.append(sign).append(prefix).append(body);
        return out;
    }
    const std::uint64_t d = spec.width - length;
    switch (spec.align.value_or(default_align)) {
        case '<':
            out.append(sign).append(prefix).append(body);
            append_repeated(out, spec.fill, d);
            break;
        case '=':
            out.append(sign).append(prefix);
            append_repeated(out, spec.fill, d);
            out.append(body);
            break;
        case '^':
            // Centring puts the smaller half on the left: d=5 gives 2 fill before and 3 after.
            append_repeated(out, spec.fill, d / 2);
            out.append(sign).append(prefix).append(body);
            append_repeated(out, spec.fill, d - d / 2);
            break;
        default:  // '>'
            append_repeated(out, spec.fill, d);
            out.append(sign).append(prefix).append(body);
            break;
    }
    return out;
}

std::string group_digits(std::string_view text) {
    std::size_t start = 0;
    // Only '-' is skipped as a sign; a leading '+' leaves an empty digit run, so the text comes
    // back unchanged.
    if (!text.empty() && text[0] == '-') start = 1;
    std::size_t end = start;
    while (end < text.size() && is_digit(text[end])) ++end;
    if (end == start) return std::string(text);

    std::string out(text.substr(0, start));
    for (std::size_t i = start; i < end; ++i) {
        // A comma goes before each digit that has a multiple of three digits to its right:
        // '1234567' gives '1,234,567'.
        if (i > start && (end - i) % 3 == 0) out += ',';
        out += text[i];
    }
    out.append(text.substr(end));
    return out;
}

}  // namespace ov
