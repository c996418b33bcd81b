/*
 * Ranks capabilities for a set of query word lists through the term postings. Each list
 * contributes its best value per capability, and these are summed. A name-coverage bonus is then
 * added from exact matches only, and the result is sorted by score and then by key.
 */
#include "reader/ranking.h"

#include <algorithm>
#include <string_view>

#include "lib/fatal.h"

namespace ov {

std::vector<CapabilityScore> rank_capabilities(const QuestionIndex& index,
                                               const std::vector<std::vector<TermMatch>>& queries) {
    std::vector<CapabilityScore> ranked;
    if (index.capabilities.empty() || queries.empty()) return ranked;
    if (index.name_terms.size() != index.capabilities.size())
        fatal_stop("a question index holds one name entry per capability");

    // best[i * lists + q]: the best value of query list q in capability i. A word's best
    // occurrence in a capability is in its heaviest field holding it (the postings), since the
    // value grows with the weight.
    const std::size_t lists = queries.size();
    // A flat capabilities × lists matrix, so each cell starts at 0 and keeps a maximum.
    std::vector<float> best(index.capabilities.size() * lists, 0.0f);
    for (std::size_t q = 0; q < lists; ++q) {
        for (const TermMatch& m : queries[q]) {
            auto postings = index.term_postings.find(m.term);
            if (postings == index.term_postings.end()) continue;
            auto imp = index.term_importance.find(m.term);
            const float importance = imp == index.term_importance.end() ? 0.0f : imp->second;
            for (const TermPosting& p : postings->second) {
                if (p.capability >= index.capabilities.size())
                    fatal_stop("a word of the question index names no capability");
                // Example: weight 4.0, match score 1.0 and importance 1.792 give 7.168. Taking the
                // maximum means a query word that matches several terms in one capability counts
                // only its best.
                const float v = (p.weight * m.score) * importance;
                float& b = best[p.capability * lists + q];
                b = std::max(b, v);
            }
        }
    }
    for (std::size_t i = 0; i < index.capabilities.size(); ++i) {
        float s = 0.0f;
        for (std::size_t q = 0; q < lists; ++q) s = s + best[i * lists + q];
        // Capabilities that no list reached are left out, so the name bonus below only lifts
        // capabilities that already matched.
        if (s > 0.0f) ranked.push_back({i, s});
    }

    // Coverage of the name counts exact matches only.
    WordSet exact;
    for (const std::vector<TermMatch>& query : queries) {
        for (const TermMatch& m : query) {
            if (m.score >= kExactMatchScore) exact.insert(m.term);
        }
    }
    for (CapabilityScore& entry : ranked) {
        const NameTerms& name = index.name_terms[entry.index];
        // The negated test also passes over a NaN total, and skipping a zero total avoids a
        // division by zero.
        if (!(name.total > 0.0f)) continue;
        float stated = 0.0f;
        for (const std::string& word : name.words) {
            if (!exact.contains(word)) continue;
            auto it = index.term_importance.find(word);
            if (it != index.term_importance.end()) stated = stated + it->second;
        }
        // The bonus is the stated share of the name's importance times 4: stating all of the name
        // adds 4, and stating half of its importance adds 2.
        entry.score = (stated * kNameCoverageBonus) / name.total + entry.score;
    }
    sort_by_score_then_key(index, ranked);
    return ranked;
}

void sort_by_score_then_key(const QuestionIndex& index, std::vector<CapabilityScore>& scores) {
    // Stable, so entries with equal score and equal key keep their incoming order.
    std::stable_sort(scores.begin(), scores.end(),
                     [&](const CapabilityScore& a, const CapabilityScore& b) {
                         if (a.score != b.score) return a.score > b.score;
                         return index.capabilities[a.index].key < index.capabilities[b.index].key;
                     });
}

}  // namespace ov
