/*
 * Helpers for reading the lexicon's JSON and for matching phrases against a question. The lookups
 * return null or empty text when a member is missing or of the wrong JSON kind, so callers test
 * for that instead of failing. A phrase matches when its words appear as one consecutive run of
 * the question's words.
 */
#include "reader/wording/lexicon.h"

#include <algorithm>

#include "reader/word_sets.h"

namespace ov {

const JsonValue* lexicon_array(const JsonValue& terms, std::string_view name) {
    const JsonValue* section = terms.find(name);
    return section != nullptr && section->is_array() ? section : nullptr;
}

const JsonValue* lexicon_object(const JsonValue& terms, std::string_view name) {
    const JsonValue* section = terms.find(name);
    return section != nullptr && section->is_object() ? section : nullptr;
}

std::string text_or_empty(const JsonValue& entry, std::string_view key) {
    const JsonValue* value = entry.find(key);
    return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

bool words_occur(const std::vector<std::string>& phrase, const std::vector<std::string>& words) {
    // An empty phrase never occurs, and a phrase longer than the question cannot; std::search then
    // looks for the phrase as one consecutive run, comparing whole words byte for byte.
    if (phrase.empty() || phrase.size() > words.size()) return false;
    return std::search(words.begin(), words.end(), phrase.begin(), phrase.end()) != words.end();
}

bool phrase_occurs(std::string_view phrase, const std::vector<std::string>& words) {
    return words_occur(name_words(phrase), words);
}

}  // namespace ov
