/*
 * Answers a capability search with a JSON array text. The query is cut to a maximum number of code
 * points and split into words, and each word and its hyphen pieces are matched against the
 * vocabulary. Results are ranked by rank_capabilities, then given search-only name bonuses and
 * sorted again. The first `limit` hits are written, each with a snippet taken from the first text
 * that holds a matched term. The shared index handle stays held for the whole call.
 */
#include "reader/search.h"

#include <algorithm>
#include <cmath>

#include "lib/string_map.h"
#include "text/unicode_text.h"
#include "json/json_write.h"
#include "num/json_float_text.h"
#include "reader/index_cache.h"
#include "reader/question_token.h"
#include "reader/ranking.h"
#include "reader/word_match.h"
#include "reader/words.h"

namespace ov {
namespace {

constexpr float kNameWordsBonus = 3.0f;
constexpr float kKeyNamedBonus = 10.0f;
constexpr float kNameContainsBonus = 3.0f;
constexpr std::size_t kMinNameQueryChars = 3;
constexpr std::size_t kMinPieceBytes = 2;

// The user is still typing the last word unless the text ends in white space.
bool last_word_typed(std::string_view text) {
    // Starting from a space makes an empty text count as finished; the loop walks every code point
    // to reach the last one.
    char32_t last = U' ';
    for (std::size_t pos = 0; pos < text.size();) last = next_code_point(text, pos);
    return !text.empty() && !is_white_space(last);
}

std::vector<std::string> query_words(std::string_view text) {
    std::vector<std::string> words;
    for (const QuestionToken& token : tokenize_question(text)) {
        if (token.kind != TokenKind::Word) continue;
        std::string w = token.lower;
        // Apostrophes are dropped, so "what's" is searched as "whats".
        std::erase(w, '\'');
        words.push_back(std::move(w));
        if (words.size() == kSearchMaxWords) break;
    }
    return words;
}

// One list of matches per searched word, then one per hyphen piece of it. A stop word is passed
// over unless it is the word being typed (it may begin a longer word).
std::vector<std::vector<TermMatch>> query_lists(const QuestionIndex& index,
                                                const std::vector<std::string>& words, bool typed) {
    std::vector<std::vector<TermMatch>> lists;
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::string& w = words[k];
        // Only the last word can be partial, and only while the text does not end in white space.
        const bool being_typed = typed && k + 1 == words.size();
        if (is_stop_word(w) && !being_typed) continue;
        lists.push_back(match_word(index.vocabulary, normalize_word(w), being_typed));
        // A hyphenated word also adds its pieces: "drag-coefficient" gives lists for the whole
        // word, "drag" and "coefficient". Pieces under 2 bytes are skipped, and a piece is never
        // matched as a partly typed word.
        if (w.find('-') == std::string::npos) continue;
        std::string_view rest = w;
        while (true) {
            const std::size_t hyphen = rest.find('-');
            const std::string_view piece = rest.substr(0, hyphen);
            if (piece.size() >= kMinPieceBytes)
                lists.push_back(match_word(index.vocabulary, normalize_word(piece), false));
            if (hyphen == std::string_view::npos) break;
            rest.remove_prefix(hyphen + 1);
        }
    }
    return lists;
}

std::string underscored(std::string text) {
    std::replace(text.begin(), text.end(), ' ', '_');
    return text;
}

// The bonuses for a query that names the capability: its name's words (+3 for all of them),
// its key written with spaces (+10) or a piece of its name (+3).
void add_name_bonuses(const QuestionIndex& index, const StringMap<float>& best_match,
                      const std::string& lowered, CapabilityScore& entry) {
    const IndexedCapability& c = index.capabilities[entry.index];
    const std::vector<std::string>& name_words = index.name_terms[entry.index].words;
    float s = entry.score;
    if (!name_words.empty()) {
        float matched = 0.0f;
        for (const std::string& word : name_words) {
            auto it = best_match.find(word);
            matched = matched + (it == best_match.end() ? 0.0f : it->second);
        }
        // Example: two name words whose best matches are 1.0 and 0.5 give 1.5 × 3 / 2 = 2.25.
        s = (matched * kNameWordsBonus) / static_cast<float>(name_words.size()) + s;
    }
    if (!lowered.empty()) {
        // The whole trimmed query, with spaces turned into underscores, is compared with the
        // lower-cased key. The name-contains bonus applies only when the key does not match, and
        // only for queries of at least 3 code points.
        if (underscored(lowered) == lower_case(c.key)) {
            s = s + kKeyNamedBonus;
        } else if (count_code_points(lowered) >= kMinNameQueryChars &&
                   lower_case(c.name).find(lowered) != std::string::npos) {
            s = s + kNameContainsBonus;
        }
    }
    entry.score = s;
}

// `matched` flags the matched terms by their position in the vocabulary.
const std::string& snippet_source(const IndexedCapability& c, const std::vector<bool>& matched) {
    // The texts are tried in order; the bounds test on `term` keeps a stale position from reading
    // past the flags. With no hit, the method or equation is shown instead.
    for (std::size_t i = 0; i < c.texts.size() && i < c.text_terms.size(); ++i) {
        for (std::uint32_t term : c.text_terms[i]) {
            if (term < matched.size() && matched[term]) return c.texts[i];
        }
    }
    return c.method;
}

void append_hit(std::string& out, const IndexedCapability& c, float score,
                const std::vector<bool>& matched) {
    out += "{\"key\":";
    append_json_string(out, c.key);
    out += ",\"name\":";
    append_json_string(out, c.name);
    out += ",\"kind\":";
    append_json_string(out, c.kind);
    out += ",\"topic\":";
    append_json_string(out, c.topic);
    out += ",\"score\":";
    out += search_score_json(score);
    out += ",\"snippet\":";
    const std::string& text = snippet_source(c, matched);
    // The snippet is cut by code points, never mid-character, and the ellipsis is added only when
    // text was cut.
    const std::string_view shown = first_code_points(text, kSnippetMaxChars);
    append_json_string(
        out, shown.size() < text.size() ? std::string(shown) + "\u2026" : std::string(shown));
    out += '}';
}

}  // namespace

std::string search_score_json(float score) {
    // Rounds to three decimals, e.g. 7.16849 gives 7.168; an infinite or NaN score is written as
    // null.
    const double rounded = std::round(static_cast<double>(score) * 1000.0) / 1000.0;
    return std::isfinite(rounded) ? json_float_text(rounded) : "null";
}

std::string search_capabilities(const Model& model, std::string_view query, std::size_t limit) {
    // Holding the shared pointer keeps the index alive while its reference is in use.
    const std::shared_ptr<const QuestionIndex> handle = question_index(model);
    const QuestionIndex& index = *handle;
    const std::string_view cut = first_code_points(query, kSearchMaxChars);
    const std::vector<std::vector<TermMatch>> lists =
        query_lists(index, query_words(cut), last_word_typed(cut));
    const std::string lowered = lower_case(trim_white_space(cut));

    // The best score of each matched term over all lists; its keys are the matched terms.
    StringMap<float> best_match;
    for (const std::vector<TermMatch>& list : lists) {
        for (const TermMatch& m : list) {
            auto [it, added] = best_match.emplace(m.term, m.score);
            if (!added) it->second = std::max(it->second, m.score);
        }
    }

    std::vector<CapabilityScore> ranked = rank_capabilities(index, lists);
    for (CapabilityScore& entry : ranked) add_name_bonuses(index, best_match, lowered, entry);
    // Sorting again is needed because the name bonuses can change the order that rank_capabilities
    // produced.
    sort_by_score_then_key(index, ranked);

    // Marks matched terms by vocabulary position, so the snippet test in append_hit needs no
    // hashing.
    std::vector<bool> matched(index.vocabulary.size(), false);
    for (const auto& entry : best_match) {
        auto it = std::lower_bound(index.vocabulary.begin(), index.vocabulary.end(), entry.first);
        if (it != index.vocabulary.end() && *it == entry.first)
            matched[static_cast<std::size_t>(it - index.vocabulary.begin())] = true;
    }

    std::string out = "[";
    // A limit of 0 yields "[]".
    for (std::size_t i = 0; i < ranked.size() && i < limit; ++i) {
        if (i > 0) out += ',';
        append_hit(out, index.capabilities[ranked[i].index], ranked[i].score, matched);
    }
    out += ']';
    return out;
}

}  // namespace ov
