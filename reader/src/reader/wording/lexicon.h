#pragma once
// Reading the model's lexicon (its "terms" section) and its label phrases: a phrase occurs in a
// question when its words, lower-cased with "-" and "_" read as spaces, equal a run of the
// question's words byte for byte ("planet" does not occur in "planets").
#include <string>
#include <string_view>
#include <vector>

#include "json/json_value.h"

namespace ov {

// The section of the lexicon under `name`, when it has the JSON kind wanted; null otherwise.
const JsonValue* lexicon_array(const JsonValue& terms, std::string_view name);
const JsonValue* lexicon_object(const JsonValue& terms, std::string_view name);

// A member's text, or the empty text when it is missing or not a string.
std::string text_or_empty(const JsonValue& entry, std::string_view key);

// Whether the non-empty `phrase` words equal a run of consecutive `words`.
bool words_occur(const std::vector<std::string>& phrase, const std::vector<std::string>& words);
// The same for a phrase text (turned into words by name_words).
bool phrase_occurs(std::string_view phrase, const std::vector<std::string>& words);

}  // namespace ov
