/*
 * Builds a tiny QuestionIndex by hand and checks the scores and order that rank_capabilities
 * returns for lists of term matches, one list per question word. Each list adds, for each
 * capability, its best field weight x importance x match quality. Exact matches of name terms add
 * a coverage bonus once per capability. Results are printed as key=score in the returned order,
 * and equal scores are ordered by key.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "reader/ranking.h"

namespace ov {
namespace {

// A hand-made index: importances alpha 1, beta 1, gamma 2, delta 0.5; fields of weight 4 (the
// name) and 0.7 (the method).
QuestionIndex small_index() {
    QuestionIndex index;
    // Capabilities and name terms are pushed together, so name_terms[i] belongs to
    // capabilities[i]. Each NameTerms float here is the sum of its words' importances: alpha +
    // beta = 2.0 and delta = 0.5.
    auto add = [&](std::string key, WordSet name, WordSet method, NameTerms terms) {
        IndexedCapability c;
        c.key = std::move(key);
        c.fields = {{4.0f, std::move(name)}, {0.7f, std::move(method)}};
        index.capabilities.push_back(std::move(c));
        index.name_terms.push_back(std::move(terms));
    };
    add("enveng_b", {"alpha", "beta"}, {"alpha", "gamma"}, {{"alpha", "beta"}, 2.0f});
    add("enveng_a", {}, {"gamma"}, {{}, 0.0f});
    add("enveng_c", {"delta"}, {}, {{"delta"}, 0.5f});
    index.term_importance = {{"alpha", 1.0f}, {"beta", 1.0f}, {"gamma", 2.0f}, {"delta", 0.5f}};
    // Postings are built from the fields as they stand, so they must be rebuilt after any field
    // changes.
    add_term_postings(index);
    return index;
}

std::string ranking_text(const QuestionIndex& index,
                         const std::vector<std::vector<TermMatch>>& queries) {
    std::string out;
    for (const CapabilityScore& s : rank_capabilities(index, queries)) {
        char score[32];
        std::snprintf(score, sizeof score, "%.4f", static_cast<double>(s.score));
        if (!out.empty()) out += ' ';
        out += index.capabilities[s.index].key + "=" + score;
    }
    return out;
}

// Repeating alpha scores 4 + 4 in the name plus the coverage of 2 only once, which gives 10. Gamma
// scores 0.7 x 2 in each method field, so 1.4 for both. For the delta/gamma list, enveng_c takes 4
// x 0.5 x 1 plus the coverage 4 x 0.5/0.5, which gives 6, while the others take 0.7 x 2 x 0.5 =
// 0.7.
TEST(RankCapabilities, BestOccurrencePerWordPlusNameCoverage) {
    const QuestionIndex index = small_index();
    const struct {
        const char* name;
        std::vector<std::vector<TermMatch>> queries;
        const char* ranking;
    } cases[] = {
        // 4 x 1 x 1 in the name beats 0.7 in the method (not their sum); half the name's
        // importance stated exactly adds 4 x 1/2.
        {"name over method", {{{"alpha", 1.0f}}}, "enveng_b=6.0000"},
        {"a prefix match earns no coverage", {{{"alpha", 0.85f}}}, "enveng_b=3.4000"},
        {"a repeated word counts twice",
         {{{"alpha", 1.0f}}, {{"alpha", 1.0f}}},
         "enveng_b=10.0000"},
        {"equal scores in key order", {{{"gamma", 1.0f}}}, "enveng_a=1.4000 enveng_b=1.4000"},
        {"the best match of a list",
         {{{"delta", 1.0f}, {"gamma", 0.5f}}},
         "enveng_c=6.0000 enveng_a=0.7000 enveng_b=0.7000"},
        {"a word without importance scores nothing", {{{"omega", 1.0f}}}, ""},
        {"empty lists", {{}, {}}, ""},
        {"no lists", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ranking_text(index, c.queries), c.ranking);
    }
}

// Coverage applies only to a capability that some word scored, so stating delta exactly gives no
// bonus once the name field holding it is empty.
TEST(RankCapabilities, CoverageOnlyForScoredCapabilities) {
    QuestionIndex index = small_index();
    // delta stated exactly, but enveng_c's only field holding it is gone: no score, no bonus.
    index.capabilities[2].fields[0].words.clear();
    // The postings are rebuilt so that the cleared name field is no longer found.
    add_term_postings(index);
    EXPECT_EQ(ranking_text(index, {{{"delta", 1.0f}}}), "");
    EXPECT_EQ(ranking_text(QuestionIndex{}, {{{"alpha", 1.0f}}}), "");
}

}  // namespace
}  // namespace ov
