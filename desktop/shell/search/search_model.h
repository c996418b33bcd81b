#pragma once
// The search box's capability search: the engine's search turned into ranked hits, answered from
// a one-entry cache when the same query and limit come again (the panel asks every frame).
//
//   std::vector<SearchHit> hits = search_model("settling", 60);
// White space at the start of the query is dropped; white space at its end stays (the engine
// reads it as a completed last word), so "abc" and "abc " are different searches.
#include <cstddef>
#include <string_view>
#include <vector>

#include "shell/search/search_hit.h"

namespace ov::shell {

std::vector<SearchHit> search_model(std::string_view query, std::size_t limit);

// The hits of the engine's search JSON, in its order (items without a string key skipped).
std::vector<SearchHit> hits_from_search_json(std::string_view search_json);

}  // namespace ov::shell
