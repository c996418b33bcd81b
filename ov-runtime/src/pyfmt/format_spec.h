#pragma once
// Python's format mini-language, [[fill]align][sign][z][#][0][width][grouping][.precision][type],
// read left to right in this fixed order. A part out of order is not recognised where it stands
// but left over for the type, so "#+" has the type "+" and "#+5" is invalid.
//
//   parse_format_spec("*^+#010,.3f")  // fill '*', align '^', sign '+', alternate, zero,
//                                     // width 10, grouping ',', precision 3, type "f"
//   parse_format_spec("08.2f")        // zero without an alignment: fill '0', align '='
//   parse_format_spec(",5d")          // nothing: "5d" is not one type character
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ov {

// Widths above this make a specification invalid.
inline constexpr std::uint64_t kMaxFormatWidth = 1048576;

struct FormatSpec {
    std::optional<std::uint64_t> precision;  // the number after "."
    std::string type;                        // empty or one (UTF-8) character
    std::uint64_t width = 0;                 // in characters; 0 means no width
    char32_t fill = U' ';
    char sign = '-';               // '-', '+' or ' '
    std::optional<char> align;     // '<', '>', '=' or '^'
    std::optional<char> grouping;  // ',' or '_'
    bool alternate = false;        // "#"
    bool zero = false;             // "0"
};

// The specification, or nothing when it is invalid (each caller decides what that means).
std::optional<FormatSpec> parse_format_spec(std::string_view spec);

// Places sign, prefix and body in a field of the spec's width by its fill and alignment (or
// `default_align` when it has none); lengths count characters and a non-empty sign counts one.
std::string pad_to_width(const FormatSpec& spec, std::string_view sign, std::string_view prefix,
                         std::string_view body, char default_align);

// Thousands commas in the integer part of a number text: "-1234567.5" -> "-1,234,567.5". The
// rest (point, fraction, exponent, "%") is kept; "1.5e+20" and a text that starts with anything
// but "-" or a digit come back unchanged.
std::string group_digits(std::string_view text);

}  // namespace ov
