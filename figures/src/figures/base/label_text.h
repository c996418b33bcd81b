#pragma once
// Shaping the model's own texts (output meanings, input names, units) for titles, axis labels and
// captions. Characters are Unicode scalar values throughout, never bytes.
//
//   truncate_chars("Dissolved oxygen deficit", 10) == "Dissolv..."
//   capitalize_first("µ") == "Μ"                      (full upper-case mapping)
//   decapitalize("Total suspended solids") == "total suspended solids"
//   decapitalize("BOD load") == "BOD load"            (only an ordinary capitalised first word)
//   strip_paren_suffix("Removal (%) (fraction)") == "Removal (%)"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ov::figures {

std::size_t count_chars(std::string_view text);

// The text itself when it has at most `max` characters; otherwise its first max - 3 characters
// and "...", exactly `max` characters in all. `max` below 3 counts as 3.
std::string truncate_chars(std::string_view text, std::size_t max);

// The first character replaced by its Unicode upper-case mapping (which may be several
// characters, as for "ß"); the empty text stays empty.
std::string capitalize_first(std::string_view text);

// The first character lowered (its full Unicode lower-case mapping) only when the first word (up
// to the first white space) has at least two characters, starts with an upper-case letter and
// continues with lower-case letters only; any other text unchanged.
std::string decapitalize(std::string_view text);

// A text that ends with ")" and contains " (" loses everything from its last " (" on.
std::string strip_paren_suffix(std::string_view text);

// `first` lowered (A to Z by adding 32; from U+00C0 on by the full Unicode lower-case mapping;
// others unchanged), then `rest`.
std::string lower_first(char32_t first, std::string_view rest);

// For each label and optional number: "{label}: {number to 4 significant digits}", or
// "{label}: no answer" when the number is absent.
std::vector<std::string> point_value_texts(const std::vector<std::string>& labels,
                                           const std::vector<std::optional<double>>& values);

}  // namespace ov::figures
