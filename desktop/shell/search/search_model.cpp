/*
 * Ranks the engine's capability search for the search box. search_model drops leading white space,
 * answers from a single cached entry when both query and limit match, and otherwise loads the
 * model, turns the engine's JSON into hits, sorts them, cuts them to the limit and stores them as
 * the entry. The lock is held only while the entry is read or written, not during the search, so
 * two threads that miss together both search and the last to finish owns the entry.
 */
#include "shell/search/search_model.h"

#include <cmath>
#include <mutex>
#include <optional>
#include <string>

#include "model/loaded_model.h"
#include "shell/catalogue/catalogue.h"
#include "shell/json/lenient_json.h"
#include "shell/services/shell_services.h"
#include "text/unicode_text.h"

namespace ov::shell {
namespace {

struct CachedSearch {
    std::string query;
    std::size_t limit;
    std::vector<SearchHit> hits;
};

// SEARCH_CACHE: one lock and at most one entry, never released.
struct SearchCache {
    std::mutex lock;
    std::optional<CachedSearch> entry;
};

SearchCache& search_cache() {
    // The cache is allocated once and never deleted, so it stays usable during the destruction of
    // other statics.
    static SearchCache* cache = new SearchCache();
    return *cache;
}

std::string_view trim_leading_white_space(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = pos;
        if (!is_white_space(next_code_point(text, next))) break;
        pos = next;
    }
    return text.substr(pos);
}

std::string string_member(const JsonValue& item, std::string_view key) {
    const JsonValue* v = item.find(key);
    return v && v->is_string() ? v->as_string() : std::string();
}

}  // namespace

std::vector<SearchHit> hits_from_search_json(std::string_view search_json) {
    std::vector<SearchHit> hits;
    const JsonValue items = read_json_or_null(search_json);
    if (!items.is_array()) return hits;
    for (const JsonValue& item : items.as_array()) {
        const JsonValue* key = item.find("key");
        if (!key || !key->is_string()) continue;
        float score = 0.0f;
        if (const JsonValue* s = item.find("score"); s && s->is_number()) {
            const double x = s->as_double();
            // Non-finite scores become 0, so every hit from this path carries a finite score.
            if (std::isfinite(x)) score = static_cast<float>(x);
        }
        hits.push_back(make_search_hit(model_entry().id, key->as_string(),
                                       string_member(item, "name"), string_member(item, "topic"),
                                       score));
    }
    return hits;
}

std::vector<SearchHit> search_model(std::string_view query, std::size_t limit) {
    const std::string_view trimmed = trim_leading_white_space(query);
    if (trimmed.empty()) return {};
    SearchCache& cache = search_cache();
    {
        std::lock_guard guard(cache.lock);
        // The limit is part of the key: the same query at 20 and at 60 replace each other's entry.
        // A hit returns a copy of the cached hits.
        if (cache.entry && cache.entry->query == trimmed && cache.entry->limit == limit)
            return cache.entry->hits;
    }
    enveng::loaded_model_once();
    std::vector<SearchHit> hits =
        hits_from_search_json(services().search_capabilities(trimmed, limit));
    // Sorting comes before the cut, so the best `limit` hits are kept even when the engine sends
    // more.
    sort_search_hits(hits);
    if (hits.size() > limit) hits.resize(limit);
    {
        std::lock_guard guard(cache.lock);
        cache.entry = CachedSearch{std::string(trimmed), limit, hits};
    }
    return hits;
}

}  // namespace ov::shell
