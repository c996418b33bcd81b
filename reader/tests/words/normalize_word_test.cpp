/*
 * Checks normalize_word, which names some Greek letters and makes plurals singular. It also checks
 * content_words, which reads the normalised content words of a text, and the exact-byte stop-word
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reader/words.h"

namespace ov {
namespace {

struct NormalizeCase {
    const char* word;
    const char* normal;
};

TEST(NormalizeWord, GreekLettersAndPlurals) {
    // Only the lower-case letters listed and capital delta become names; eta, capital sigma and
    // two-letter Greek words stay as given. The ending -ies becomes -y except in the short "ties",
    // while words such as "gas", "mass", "virus", "analysis" and "times" keep their s.
    const NormalizeCase cases[] = {
        {"velocities", "velocity"},
        {"flows", "flow"},
        {"days", "day"},
        {"ties", "tie"},
        {"gas", "gas"},
        {"mass", "mass"},
        {"virus", "virus"},
        {"analysis", "analysis"},
        {"series", "sery"},
        {"times", "times"},
        {"ions", "ion"},
        {"ss", "ss"},
        {"bus", "bus"},
        {"", ""},
        {"caf\u00E9s", "caf\u00E9"},
        {"\u03C3", "sigma"},
        {"\u03BC", "mu"},
        {"\u00B5", "mu"},
        {"\u03BB", "lambda"},
        {"\u03B1", "alpha"},
        {"\u03B2", "beta"},
        {"\u03C1", "rho"},
        {"\u03B8", "theta"},
        {"\u03C9", "omega"},
        {"\u03B4", "delta"},
        {"\u0394", "delta"},
        {"\u03C0", "pi"},
        {"\u03B7", "\u03B7"},
        {"\u03A3", "\u03A3"},
        {"\u03BC\u03C3", "\u03BC\u03C3"},
        // Four characters in six bytes are enough for the final-s rule.
        {"\u00E9\u00E9\u00E9s", "\u00E9\u00E9\u00E9"},
    };
    for (const NormalizeCase& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(normalize_word(c.word), c.normal);
    }
}

struct ContentCase {
    const char* text;
    std::vector<std::string> words;
};

TEST(ContentWords, KeepsNormalisedContentWordsAndHyphenPieces) {
    // Stop words go, including "in" as a hyphen piece and "values". Apostrophes are removed, a
    // hyphenated word is kept whole before its pieces, and repeats stay.
    const ContentCase cases[] = {
        {"", {}},
        {"12 + (3, 4) = [5]?", {}},
        {"What is the settling velocity?", {"settling", "velocity"}},
        {"what's whats", {}},
        {"o'clock", {"oclock"}},
        {"first-order", {"first-order", "first", "order"}},
        {"in-situ", {"in-situ", "situ"}},
        {"values", {}},
        {"peak-values", {"peak-value", "peak", "value"}},
        {"Flows of flows", {"flow", "flow"}},
        {"\u03C3 and \u00B5", {"sigma", "mu"}},
    };
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(content_words(c.text), c.words);
    }
}

TEST(SearchStopWords, ExactByteMembership) {
    EXPECT_EQ(kSearchStopWords.size(), 110u);
    EXPECT_TRUE(is_stop_word("what's"));
    EXPECT_TRUE(is_stop_word("answer"));
    // Membership is by exact bytes with no case folding.
    EXPECT_FALSE(is_stop_word("The"));
    EXPECT_FALSE(is_stop_word("values"));
    EXPECT_FALSE(is_stop_word(""));
}

}  // namespace
}  // namespace ov
