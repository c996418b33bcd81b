#pragma once
// The one normalisation of words that every comparison of the question reader and the search
// goes through, so that "velocities" in a question meets "velocity" in a capability's text and
// "µ" meets "mu".
//
//   normalize_word("velocities") == "velocity"   normalize_word("days") == "day"
//   normalize_word("gas") == "gas"               normalize_word("σ") == "sigma"
//   content_words("What is the settling velocity?") == {"settling", "velocity"}
//   content_words("first-order") == {"first-order", "first", "order"}
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ov {

// Words that carry no content for matching; membership is exact byte equality.
extern const std::array<std::string_view, 110> kSearchStopWords;
bool is_stop_word(std::string_view word);

// The matching form of one lower-case word: a single Greek letter becomes its name, a simple
// plural its singular ("times" is left alone). Letter case is not changed.
std::string normalize_word(std::string_view word);

// The normalised content words of a text in order, duplicates kept: each word token with its
// apostrophes removed (unless it or its normalised form is a stop word), then the pieces of a
// hyphenated word that are not stop words.
std::vector<std::string> content_words(std::string_view text);

}  // namespace ov
