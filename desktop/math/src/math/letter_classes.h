#pragma once
// The character classes that decide a text run's extent and a group member's spacing. Texts are
// UTF-8; every test looks at whole characters (code points), so "−" is one character.
#include <cstddef>
#include <string>
#include <string_view>

namespace ov::math {

inline constexpr std::u32string_view TALL_GLYPHS = U"bdfhklt()[]{}|/∑∏∫√‖⌊⌋⌈⌉ℓ∂";
inline constexpr std::u32string_view DESCENDER_GLYPHS = U"gjpqyβγζημξρφχψ()[]{}|/,;∫⌊⌋";
// The minus is U+2212 and the dot U+00B7.
inline constexpr std::u32string_view BINARY_OPERATORS = U"+−·×÷±∓∩∪∖∧∨⊕⊗⊙∘∗∙⊔";
inline constexpr std::u32string_view INTEGRAL_SIGNS = U"∫∬∭∮∯";
inline constexpr std::u32string_view PRIME_MARKS = U"′″‴";

// The text's characters, decoded; a malformed byte is one character of its own.
std::u32string code_points(std::string_view text);
std::size_t character_count(std::string_view text);

// An uppercase letter (the Unicode property, so Greek capitals count), an ASCII digit, or a tall
// glyph.
bool has_tall_character(std::string_view text);
bool has_descender(std::string_view text);
// The text is exactly one character, and it is in `set`.
bool is_single_of(std::string_view text, std::u32string_view set);
// Two or more characters, all alphabetic: a function name or unit word ("ln", "min", "km").
bool is_word(std::string_view text);

}  // namespace ov::math
