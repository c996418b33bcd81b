#pragma once
// Which vocabulary terms one query word stands for: the same term, a longer term the word begins
// (the user may still be typing it), or a term a small edit away.
//
//   match_word(vocabulary, "sett", true)   ->  setting 0.85, settling 0.85
//   match_word(vocabulary, "velocty", false) ->  velocity 0.65 (one edit; two allowed from 7 chars)
//   match_word(vocabulary, "flwo", false)  ->  nothing for flow (a swap is two edits)
//
// Words of one character match only exactly; of two, by prefix only while typed; of three, by
// prefix always; from four characters also by edit distance over their first 40 characters.
#include <string>
#include <string_view>
#include <vector>

namespace ov {

struct TermMatch {
    std::string term;
    float score;  // 1.0 exact, 0.85 / 0.7 prefix (typed / not), 0.65 / 0.5 one / two edits
};

inline constexpr float kExactMatchScore = 1.0f;
inline constexpr float kTypedPrefixScore = 0.85f;
inline constexpr float kPrefixScore = 0.7f;
inline constexpr float kOneEditScore = 0.65f;
inline constexpr float kTwoEditsScore = 0.5f;
inline constexpr std::size_t kMaxTermMatches = 40;

// At most 40 matches, higher score first, equal scores by term in byte order. `word` is already
// normalised; `typed` says the user may still be typing it.
std::vector<TermMatch> match_word(const std::vector<std::string>& vocabulary, std::string_view word,
                                  bool typed);

}  // namespace ov
