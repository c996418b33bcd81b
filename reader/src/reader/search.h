#pragma once
// The capability search behind the search box: the best-matching capabilities of the model for
// the text typed so far, as compact JSON.
//
//   search_capabilities(model, "Enveng Box Model", 3)
//     -> [{"key":"enveng_box_model","name":"Box model of an air basin ...","kind":"procedure",
//          "topic":"air pollution / box model","score":31.436,"snippet":"Air basin box model:
//          ..."},
//         ...]
//
// Search as you type: the last word counts as still being typed unless the text ends in white
// space, so a partial word finds its completions. Only the first 200 characters and 12 words are
// read. An empty query, a query of stop words only, one that matches nothing and a limit of 0
// all give "[]".
#include <cstddef>
#include <string>
#include <string_view>

#include "pack/model.h"

namespace ov {

inline constexpr std::size_t kSearchMaxChars = 200;
inline constexpr std::size_t kSearchMaxWords = 12;
inline constexpr std::size_t kSnippetMaxChars = 160;

std::string search_capabilities(const Model& model, std::string_view query, std::size_t limit);

// A score as the result JSON writes it: rounded to three decimals (half away from zero) as a
// 64-bit float, in its shortest text with a decimal point ("7.0", "12.346"); null when not finite.
std::string search_score_json(float score);

}  // namespace ov
