#pragma once
// One capability offered to the user by the search box or a question's reading, with its title
// and topic taken from the catalogue index when the index lists it.
#include <string>
#include <string_view>
#include <vector>

namespace ov::shell {

struct SearchHit {
    std::string key;
    std::string title;
    std::string topic;
    std::string model_display;
    std::string_view model_id;  // the registry's own text, never a copy
    float score = 0.0f;

    friend bool operator==(const SearchHit&, const SearchHit&) = default;
};

// Title and topic from the first index triple with this key; otherwise the engine's name (the key
// when that is empty) and the engine's topic. The display name is the index entry's, else the id.
SearchHit make_search_hit(std::string_view model_id, std::string_view key, std::string_view name,
                          std::string_view topic, float score);

// Higher scores first (scores that do not compare tie), then model id, then key, each ascending by
// bytes; stable. Works with NaN scores, which no standard sort may be given.
void sort_search_hits(std::vector<SearchHit>& hits);

}  // namespace ov::shell
