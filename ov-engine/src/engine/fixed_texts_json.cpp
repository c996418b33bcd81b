/*
 * Builds and caches the JSON fragment of a capability's fixed texts. fixed_texts_of gathers views
 * of the texts and append_fixed_texts_json escapes them. fixed_texts_json keeps one fragment per
 * capability address on each thread and rebuilds it when the texts no longer match its stored
 * copies.
 */
#include "engine/fixed_texts_json.h"

#include <memory>
#include <unordered_map>

#include "json/json_write.h"
#include "pack/model.h"

namespace ov {

FixedTexts fixed_texts_of(const Capability& capability) {
    // A capability with no outputs gives an empty phrase, which append_fixed_texts_json then
    // leaves out.
    return {capability.outputs.empty() ? std::string_view()
                                       : std::string_view(capability.outputs.front().meaning),
            capability.assumptions, capability.name, capability.method};
}

void append_fixed_texts_json(std::string& out, const FixedTexts& texts) {
    if (!texts.phrase.empty()) {
        out += ",\"phrase\":";
        append_json_string(out, texts.phrase);
    }
    if (!texts.assumptions.empty()) {
        out += ",\"assumptions\":[";
        for (std::size_t i = 0; i < texts.assumptions.size(); ++i) {
            if (i) out += ',';
            append_json_string(out, texts.assumptions[i]);
        }
        out += ']';
    }
    if (!texts.name.empty()) {
        out += ",\"name\":";
        append_json_string(out, texts.name);
    }
    if (!texts.equation.empty()) {
        out += ",\"equation\":";
        append_json_string(out, texts.equation);
    }
}

namespace {

// The texts a fragment was made from, and the fragment.
struct FragmentEntry {
    std::string phrase;
    std::vector<std::string> assumptions;
    std::string name;
    std::string equation;
    std::string json;

    bool made_from(const FixedTexts& texts) const {
        return phrase == texts.phrase && name == texts.name && equation == texts.equation &&
               assumptions == texts.assumptions;
    }
};

// The built-in model has about a hundred capabilities; a thread that meets many more models (a
// test run) starts afresh rather than grow without bound.
constexpr std::size_t kMaxFragments = 512;

}  // namespace

const std::string& fixed_texts_json(const Capability& capability) {
    // Being thread_local, the cache needs no locking, and each thread escapes a capability's texts
    // once. A returned reference lasts until this thread replaces that entry or clears the map.
    thread_local std::unordered_map<const Capability*, std::unique_ptr<FragmentEntry>> fragments;
    const FixedTexts texts = fixed_texts_of(capability);
    auto found = fragments.find(&capability);
    // Comparing the stored copies, not just the address, catches a capability that was changed or
    // freed and made anew at the same address.
    if (found != fragments.end() && found->second->made_from(texts)) return found->second->json;
    // The map is cleared only to make room for a new address. A stale entry at a known address is
    // replaced in place without growing the map.
    if (found == fragments.end() && fragments.size() >= kMaxFragments) fragments.clear();
    auto entry = std::make_unique<FragmentEntry>(FragmentEntry{
        std::string(texts.phrase), texts.assumptions, std::string(texts.name),
        std::string(texts.equation), std::string()});
    append_fixed_texts_json(entry->json, texts);
    // operator[] reuses the stale entry's slot, or inserts one for a new address.
    std::unique_ptr<FragmentEntry>& slot = fragments[&capability];
    slot = std::move(entry);
    return slot->json;
}

}  // namespace ov
