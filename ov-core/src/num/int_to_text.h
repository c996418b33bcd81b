#pragma once
// Decimal text of a 64-bit integer: "-" before a negative number, no leading zeros.
//
//   int_to_text(-42) == "-42"    int_to_text(INT64_MIN) == "-9223372036854775808"
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ov {

std::string int_to_text(std::int64_t n);

// The exact value of a decimal integer text ("-" allowed, no "+", nothing around it), or nothing
// when the text is not one or does not fit in 64 bits.
std::optional<std::int64_t> text_to_int64(std::string_view text);

}  // namespace ov
