/*
 * Fills an explanation template by scanning it for braces, parsing each placeholder and replacing
 * it with words built from the context's inputs or outputs object. Text between placeholders, and
 * any brace that starts no placeholder, is copied unchanged. A placeholder that cannot be filled
 * marks the result as failed, yet scanning continues to the end of the text.
 */
#include "figures/explain/fill_explanation.h"

#include "figures/explain/value_to_text.h"
#include "json/json_write.h"

namespace ov::figures {
namespace {

bool is_name_start(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool is_name_char(char c) {
    return is_name_start(c) || (c >= '0' && c <= '9');
}

// A shared empty object, so that member_object can return a reference when the context lacks the
// member or the member is not an object.
const JsonObject kEmpty;

const JsonObject& member_object(const JsonValue& context, std::string_view key) {
    const JsonValue* member = context.is_object() ? context.find(key) : nullptr;
    return member && member->is_object() ? member->as_object() : kEmpty;
}

// A missing or null unit gives no text, a unit that is not a string is written as compact JSON,
// and "1" becomes no unit.
std::string entry_unit(const JsonValue& entry) {
    const JsonValue* unit = entry.find("unit");
    std::string text;
    if (!unit || unit->is_null()) return text;
    text = unit->is_string() ? unit->as_string() : write_json(*unit);
    return text == "1" ? std::string() : text;
}

}  // namespace

std::optional<Placeholder> parse_placeholder(std::string_view s) {
    const std::size_t colon = s.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view prefix = s.substr(0, colon);
    if (prefix != "in" && prefix != "out" && prefix != "val" && prefix != "unit")
        return std::nullopt;
    // The name ends at the first closing brace after the colon; length counts the prefix, the
    // colon, the name and that brace, so "in:Q}" gives 5.
    const std::size_t close = s.find('}', colon + 1);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view name = s.substr(colon + 1, close - colon - 1);
    if (name.empty() || !is_name_start(name.front())) return std::nullopt;
    for (char c : name) {
        if (!is_name_char(c)) return std::nullopt;
    }
    return Placeholder{std::string(prefix), std::string(name), prefix.size() + name.size() + 2};
}

std::optional<std::string> fill_explanation(std::string_view text, const JsonValue& context) {
    const JsonObject& inputs = member_object(context, "inputs");
    const JsonObject& outputs = member_object(context, "outputs");
    std::string out;
    out.reserve(text.size() + 32);
    bool ok = true;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t brace = text.find('{', pos);
        if (brace == std::string_view::npos) {
            out += text.substr(pos);
            break;
        }
        out += text.substr(pos, brace - pos);
        // A brace that starts no placeholder is copied, and scanning resumes just after it:
        // "{{in:a}" copies one brace and fills the placeholder after it.
        const std::optional<Placeholder> p = parse_placeholder(text.substr(brace + 1));
        if (!p) {
            out += '{';
            pos = brace + 1;
            continue;
        }
        pos = brace + 1 + p->length;
        const JsonValue* entry = nullptr;
        if (p->prefix == "in") {
            entry = inputs.find(p->name);
        } else {
            entry = outputs.find(p->name);
            // val and unit look in outputs first, then in inputs; out looks only in outputs.
            if (!entry && p->prefix != "out") entry = inputs.find(p->name);
        }
        if (!entry || !entry->is_object()) {
            ok = false;
            continue;
        }
        const std::string unit = entry_unit(*entry);
        if (p->prefix == "unit") {
            // A unit placeholder whose entry has no unit fails the template.
            if (unit.empty()) ok = false;
            out += unit;
            continue;
        }
        const JsonValue* value = entry->find("value");
        // A missing value, or a value for which value_to_text has no words, fails the template.
        std::optional<std::string> words = value ? value_to_text(*value) : std::nullopt;
        if (!words) {
            ok = false;
            continue;
        }
        out += *words;
        if (!unit.empty()) out += " " + unit;
    }
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace ov::figures
