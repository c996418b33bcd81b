#pragma once
// A question's reading followed by its rival readings, leaving out every reading of one
// capability: the capability page lists the others under "Or read as:".
//
//   OtherReadings walk{&outcome.reading, outcome.alternatives, model, key};
//   while (const SearchHit* hit = next_other_reading(walk)) ...
#include <span>
#include <string_view>

#include "shell/search/route_question.h"

namespace ov::window {

struct OtherReadings {
    const shell::SearchHit* first = nullptr;  // the question's own reading, until taken
    std::span<const shell::SearchHit> rest;
    std::string_view model;
    std::string_view key;
};

const shell::SearchHit* next_other_reading(OtherReadings& walk);

}  // namespace ov::window
