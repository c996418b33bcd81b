#include "reader/ranking.h"

#include <algorithm>
#include <string_view>

namespace ov {

std::vector<CapabilityScore> rank_capabilities(const QuestionIndex& index,
                                               const std::vector<std::vector<TermMatch>>& queries) {
    std::vector<CapabilityScore> ranked;
    if (index.capabilities.empty() || queries.empty()) return ranked;

    // The importance of each matched term, looked up once per query rather than per capability.
    std::vector<std::vector<float>> importances;
    importances.reserve(queries.size());
    for (const std::vector<TermMatch>& query : queries) {
        std::vector<float>& imp = importances.emplace_back();
        for (const TermMatch& m : query) {
            auto it = index.term_importance.find(m.term);
            imp.push_back(it == index.term_importance.end() ? 0.0f : it->second);
        }
    }

    for (std::size_t i = 0; i < index.capabilities.size(); ++i) {
        const std::vector<WeightedTerms>& fields = index.capabilities[i].fields;
        float s = 0.0f;
        for (std::size_t q = 0; q < queries.size(); ++q) {
            float best = 0.0f;
            for (std::size_t k = 0; k < queries[q].size(); ++k) {
                const TermMatch& m = queries[q][k];
                for (const WeightedTerms& field : fields) {
                    if (!field.words.contains(m.term)) continue;
                    const float v = (field.weight * m.score) * importances[q][k];
                    best = std::max(best, v);
                }
            }
            s = s + best;
        }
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
        if (!(name.total > 0.0f)) continue;
        float stated = 0.0f;
        for (const std::string& word : name.words) {
            if (!exact.contains(word)) continue;
            auto it = index.term_importance.find(word);
            if (it != index.term_importance.end()) stated = stated + it->second;
        }
        entry.score = (stated * kNameCoverageBonus) / name.total + entry.score;
    }
    sort_by_score_then_key(index, ranked);
    return ranked;
}

void sort_by_score_then_key(const QuestionIndex& index, std::vector<CapabilityScore>& scores) {
    std::stable_sort(scores.begin(), scores.end(),
                     [&](const CapabilityScore& a, const CapabilityScore& b) {
                         if (a.score != b.score) return a.score > b.score;
                         return index.capabilities[a.index].key < index.capabilities[b.index].key;
                     });
}

}  // namespace ov
