/*
 * Makes the JSON values of the reply's texts: a string, an array in the given order, and an entry
 * that is null when the text is absent.
 */
#include "reader/ask/json_texts.h"

namespace ov {

JsonValue json_text(std::string_view text) {
    return JsonValue(std::string(text));
}

JsonValue json_text_array(const std::vector<std::string>& texts) {
    JsonArray items;
    items.reserve(texts.size());
    for (const std::string& t : texts) items.push_back(json_text(t));
    return JsonValue(std::move(items));
}

void put_optional_text(JsonValue& object, std::string key, const std::optional<std::string>& text) {
    // The key is always set, as null when absent, never left out.
    object.set(std::move(key), text ? json_text(*text) : JsonValue());
}

}  // namespace ov
