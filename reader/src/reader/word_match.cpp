#include "reader/word_match.h"

#include <algorithm>
#include <array>
#include <optional>

#include "text/unicode_text.h"

namespace ov {
namespace {

// Edit distances look at the first 40 characters only, so one costs at most 40 by 40 steps.
constexpr std::size_t kCompareChars = 40;

bool is_ascii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

struct Chars {
    std::array<char32_t, kCompareChars> c;  // the first `size` are set
    std::size_t size = 0;
};

Chars first_chars(std::string_view text) {
    Chars out;
    if (is_ascii(text)) {
        out.size = std::min(text.size(), kCompareChars);
        for (std::size_t i = 0; i < out.size; ++i) out.c[i] = static_cast<char32_t>(text[i]);
        return out;
    }
    for (std::size_t pos = 0; pos < text.size() && out.size < kCompareChars;) {
        out.c[out.size++] = next_code_point(text, pos);
    }
    return out;
}

// Levenshtein distance, or nothing when it exceeds `limit`. Only the cells within `limit` of the
// diagonal are computed: a path that leaves that band already costs more than the limit. The
// walk stops once a whole row exceeds it.
std::optional<std::size_t> edit_distance_within(const Chars& a, const Chars& b, std::size_t limit) {
    const std::size_t gap = a.size > b.size ? a.size - b.size : b.size - a.size;
    if (gap > limit) return std::nullopt;
    constexpr std::size_t kBeyond = kCompareChars * 4;
    std::array<std::size_t, kCompareChars + 1> row;  // set up to b.size below
    for (std::size_t j = 0; j <= b.size; ++j) row[j] = j <= limit ? j : kBeyond;
    for (std::size_t i = 1; i <= a.size; ++i) {
        const std::size_t from = i > limit ? i - limit : 1;
        const std::size_t to = std::min(b.size, i + limit);
        std::size_t diagonal = row[from - 1];
        row[from - 1] = from == 1 && i <= limit ? i : kBeyond;
        std::size_t smallest = row[from - 1];
        for (std::size_t j = from; j <= to; ++j) {
            const std::size_t above = row[j];
            const std::size_t substitution = diagonal + (a.c[i - 1] == b.c[j - 1] ? 0 : 1);
            row[j] = std::min({above + 1, row[j - 1] + 1, substitution});
            diagonal = above;
            smallest = std::min(smallest, row[j]);
        }
        if (to < b.size) row[to + 1] = kBeyond;
        if (smallest > limit) return std::nullopt;
    }
    if (row[b.size] > limit) return std::nullopt;
    return row[b.size];
}

// The letters of an ASCII word, counted, to bound the edit distance to another ASCII text from
// below before the distance itself is computed: every letter of either text that the other
// lacks takes an edit of its own.
class LetterCounts {
  public:
    explicit LetterCounts(const Chars& word) : size_(word.size) {
        counts_.fill(0);
        for (std::size_t i = 0; i < word.size; ++i) ++counts_[word.c[i] & 0x7F];
    }

    // `term` is ASCII; its first 40 characters count.
    bool beyond(std::string_view term, std::size_t limit) {
        const std::size_t size = std::min(term.size(), kCompareChars);
        std::size_t common = 0;
        for (std::size_t i = 0; i < size; ++i) common += counts_[term[i] & 0x7F]-- > 0;
        for (std::size_t i = 0; i < size; ++i) ++counts_[term[i] & 0x7F];
        return std::max(size_ - common, size - common) > limit;
    }

  private:
    std::array<int, 128> counts_;
    std::size_t size_;
};

bool better_match(const TermMatch& a, const TermMatch& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.term < b.term;
}

}  // namespace

std::vector<TermMatch> match_word(const std::vector<std::string>& vocabulary, std::string_view word,
                                  bool typed) {
    std::vector<TermMatch> hits;
    if (vocabulary.empty()) return hits;
    const std::size_t n = count_code_points(word);
    const std::size_t allowed = n < 7 ? 1 : 2;
    const bool prefix_allowed = n >= 3 || (n == 2 && typed);
    const float prefix_score = typed ? kTypedPrefixScore : kPrefixScore;
    Chars word_chars;
    if (n >= 4) word_chars = first_chars(word);
    const bool ascii_word = n >= 4 && is_ascii(word);
    std::optional<LetterCounts> letters;
    if (ascii_word) letters.emplace(word_chars);

    for (const std::string& term : vocabulary) {
        if (term == word) {
            hits.push_back({term, kExactMatchScore});
        } else if (n < 2) {
            continue;
        } else if (prefix_allowed && term.size() > word.size() && term.starts_with(word)) {
            hits.push_back({term, prefix_score});
        } else if (n >= 4) {
            // Most terms differ in length by more than the allowed distance, which their
            // character count settles before anything is decoded.
            const std::size_t t = std::min(count_code_points(term), kCompareChars);
            if ((t > word_chars.size ? t - word_chars.size : word_chars.size - t) > allowed)
                continue;
            if (letters && is_ascii(term) && letters->beyond(term, allowed)) continue;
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
