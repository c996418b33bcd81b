/*
 * Checks match_word, which scores vocabulary terms against a word: an exact match scores 1.0, a
 * prefix 0.85 when typed and 0.70 otherwise, one edit kOneEditScore and two edits 0.50. As the
 * rows show, one-character words match only exactly, and two-character words get prefixes only
 * when typed. Three-character words get no near misses, one edit is allowed from four characters
 * and two from eight. Matches are cut to the best kMaxTermMatches, comparing at most 40
 * characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/word_match.h"

namespace ov {
namespace {

// Writes each match as term=score with the score cut to four characters, e.g. 0.85f gives "0.85".
std::string describe(const std::vector<TermMatch>& matches) {
    std::string out;
    for (const TermMatch& m : matches) {
        if (!out.empty()) out += ' ';
        out += m.term + "=" + std::to_string(m.score).substr(0, 4);
    }
    return out;
}

const std::vector<std::string> kVocabulary = {
    "a",    "area",  "caf\u00E9", "flow",     "ph",       "pha",        "phase",
    "rate", "rated", "setting",   "settling", "velocity", "velocities",
};

struct MatchCase {
    const char* name;
    const char* word;
    bool typed;
    const char* matches;
};

TEST(MatchWord, ExactPrefixAndNearMisses) {
    const MatchCase cases[] = {
        {"one character, exact only", "a", true, "a=1.00"},
        {"two characters, not typed", "ph", false, "ph=1.00"},
        {"two characters, typed", "ph", true, "ph=1.00 pha=0.85 phase=0.85"},
        {"three characters, prefix even when not typed", "pha", false, "pha=1.00 phase=0.70"},
        {"three characters have no near misses", "flx", false, ""},
        {"typed prefix orders by term", "sett", true, "setting=0.85 settling=0.85"},
        {"one edit at four characters", "flaw", false, "flow=0.65"},
        {"a swap is two edits", "flwo", false, ""},
        {"seven characters allow one edit", "velocty", false, "velocity=0.65"},
        {"eight characters allow two edits", "velcoity", false, "velocity=0.50"},
        {"a continuation is a prefix, not a near miss", "rate", true, "rate=1.00 rated=0.85"},
        {"distance counts characters, not bytes", "cafe", false, "caf\u00E9=0.65"},
        {"a shorter term is never a prefix", "areas", false, "area=0.65"},
        {"two letters too many in front", "xxvelocity", false, "velocity=0.50"},
        {"two letters too many behind", "velocityxx", false, "velocity=0.50"},
        {"three edits are too many", "vexxxcity", false, ""},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(match_word(kVocabulary, c.word, c.typed)), c.matches);
    }
}

TEST(MatchWord, EmptyVocabularyMatchesNothing) {
    EXPECT_TRUE(match_word({}, "flow", true).empty());
}

TEST(MatchWord, ComparesOnlyTheFirst40Characters) {
    const std::string common(40, 'x');
    // The two words differ only after their 40th character.
    const std::vector<TermMatch> hits = match_word({common + "aaaaa"}, common + "bbbbb", false);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].score, kOneEditScore);  // distance 0 after the cut, never an exact 1.0
}

TEST(MatchWord, KeepsTheBest40) {
    std::vector<std::string> vocabulary;
    // The 45 terms term100 to term144 all match "term" as typed prefixes, so equal scores are
    // ordered by term. Term140 to term144 fall outside the best 40, along with tern.
    for (int i = 0; i < 45; ++i) vocabulary.push_back("term" + std::to_string(100 + i));
    vocabulary.push_back("tern");  // one edit away: scores below every prefix match
    const std::vector<TermMatch> hits = match_word(vocabulary, "term", true);
    ASSERT_EQ(hits.size(), kMaxTermMatches);
    EXPECT_EQ(hits.front().term, "term100");
    EXPECT_EQ(hits.back().term, "term139");
    for (const TermMatch& m : hits) EXPECT_EQ(m.score, kTypedPrefixScore);
}

}  // namespace
}  // namespace ov
