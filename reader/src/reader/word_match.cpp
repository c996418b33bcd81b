#include "reader/word_match.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/unicode_text.h"

namespace ov {
namespace {

// Edit distances look at the first 40 characters only, so one costs at most 40 by 40 steps.
constexpr std::size_t kCompareChars = 40;

struct Chars {
    std::array<char32_t, kCompareChars> c{};
    std::size_t size = 0;
};

Chars first_chars(std::string_view text) {
    Chars out;
    for (std::size_t pos = 0; pos < text.size() && out.size < kCompareChars;) {
        out.c[out.size++] = next_code_point(text, pos);
    }
    return out;
}

// Levenshtein distance, or nothing once every entry of a row exceeds `limit`.
std::optional<std::size_t> edit_distance_within(const Chars& a, const Chars& b, std::size_t limit) {
    const std::size_t la = a.size > b.size ? a.size - b.size : b.size - a.size;
    if (la > limit) return std::nullopt;
    std::array<std::size_t, kCompareChars + 1> row{};
    for (std::size_t j = 0; j <= b.size; ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size; ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        std::size_t smallest = row[0];
        for (std::size_t j = 1; j <= b.size; ++j) {
            const std::size_t above = row[j];
            const std::size_t substitution = diagonal + (a.c[i - 1] == b.c[j - 1] ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, substitution});
            diagonal = above;
            smallest = std::min(smallest, row[j]);
        }
        if (smallest > limit) return std::nullopt;
    }
    if (row[b.size] > limit) return std::nullopt;
    return row[b.size];
}

bool better_match(const TermMatch& a, const TermMatch& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.term < b.term;
}

}  // namespace

std::vector<TermMatch> match_word(const std::vector<std::string>& vocabulary,
                                  std::string_view word, bool typed) {
    std::vector<TermMatch> hits;
    if (vocabulary.empty()) return hits;
    const std::size_t n = count_code_points(word);
    const std::size_t allowed = n < 7 ? 1 : 2;
    const bool prefix_allowed = n >= 3 || (n == 2 && typed);
    const float prefix_score = typed ? kTypedPrefixScore : kPrefixScore;
    Chars word_chars;
    if (n >= 4) word_chars = first_chars(word);

    for (const std::string& term : vocabulary) {
        if (term == word) {
            hits.push_back({term, kExactMatchScore});
        } else if (n < 2) {
            continue;
        } else if (prefix_allowed && term.size() > word.size() && term.starts_with(word)) {
            hits.push_back({term, prefix_score});
        } else if (n >= 4) {
            const std::optional<std::size_t> d =
                edit_distance_within(word_chars, first_chars(term), allowed);
            if (d) hits.push_back({term, *d < 2 ? kOneEditScore : kTwoEditsScore});
        }
    }
    std::sort(hits.begin(), hits.end(), better_match);
    if (hits.size() > kMaxTermMatches) hits.resize(kMaxTermMatches);
    return hits;
}

}  // namespace ov
