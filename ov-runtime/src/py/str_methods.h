#pragma once
// The methods of texts: join, find, index, count, split, strip, lstrip, rstrip, replace, upper,
// lower, title, ljust, rjust, center, zfill, isdigit, isascii, isalpha, isupper, islower, isspace.
// Any other name: `Unsupported` "str.{}".
//
// Every position, count and width is in characters (Unicode scalar values); searching runs on the
// UTF-8 bytes and converts offsets afterwards. Whitespace is Unicode White_Space; case mappings
// are ICU's full mappings (ß upper-cases to SS, a final capital sigma lower-cases to ς).
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "py/value.h"

namespace ov {

PyResult py_str_method(std::string_view text, std::string_view name, std::span<const PyValue> args);

// Full Unicode case mappings of the root locale.
std::string str_upper(std::string_view text);
std::string str_lower(std::string_view text);
// Each piece between U+0020 characters: first character upper-cased, the rest lower-cased.
std::string str_title(std::string_view text);

namespace detail {
// The six is-tests ("isdigit", ...) by name; nothing for any other name.
std::optional<bool> str_class_test(std::string_view text, std::string_view name);
}  // namespace detail

}  // namespace ov
