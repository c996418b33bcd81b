#include "shell/search/search_hit.h"

#include "shell/catalogue/catalogue.h"

namespace ov::shell {
namespace {

// Strictly before: only ever asked of two hits, so an order that is not a strict weak ordering
// (NaN scores) cannot make the sort misbehave.
bool goes_before(const SearchHit& a, const SearchHit& b) {
    if (a.score > b.score) return true;
    if (b.score > a.score) return false;
    if (a.model_id != b.model_id) return a.model_id < b.model_id;
    return a.key < b.key;
}

}  // namespace

SearchHit make_search_hit(std::string_view model_id, std::string_view key, std::string_view name,
                          std::string_view topic, float score) {
    SearchHit hit;
    hit.key = std::string(key);
    hit.model_id = model_id;
    hit.score = score;
    const IndexModel* entry = index_entry(model_id);
    std::optional<IndexedCapability> listed;
    if (entry) listed = index_capability(*entry, key);
    if (listed) {
        hit.title = std::string(listed->title);
        hit.topic = std::string(listed->topic);
    } else {
        hit.title = std::string(name.empty() ? key : name);
        hit.topic = std::string(topic);
    }
    hit.model_display = entry ? entry->display : std::string(model_id);
    return hit;
}

void sort_search_hits(std::vector<SearchHit>& hits) {
    // Insertion sort: stable, and lists are short (at most the panel's 60 hits).
    for (std::size_t i = 1; i < hits.size(); ++i) {
        SearchHit moving = std::move(hits[i]);
        std::size_t j = i;
        while (j > 0 && goes_before(moving, hits[j - 1])) {
            hits[j] = std::move(hits[j - 1]);
            --j;
        }
        hits[j] = std::move(moving);
    }
}

}  // namespace ov::shell
