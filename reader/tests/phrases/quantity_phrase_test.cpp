// The phrase reader: which words of a question name the asked quantity, where its clause ends,
// and the complement after it.
#include "reader/quantity_phrase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Words = std::vector<std::string>;

TEST(AskedPhrase, ReadsTheQuantityAfterTheAskingVerb) {
    struct Case {
        const char* question;
        Words asked;
    };
    const Case cases[] = {
        {"What is the total flow rate of the stream?", {"flow", "rate"}},
        {"How much oxygen is needed", {"oxygen"}},
        {"Find the concentration at 25 m", {"concentration"}},
        {"what is the depth, and find the velocity", {"velocity"}},
        {"Verify that the removal is 90 %", {}},
        {"Pressure drop across the bed?", {"pressure", "drop"}},
        {"25 % removal efficiency", {}},  // opens with a number: no phrase without a verb
        {"What is the tank's volume?", {"tanks", "volume"}},
        {"Compute a b c d e f g h i j k", {"b", "c", "d", "e", "f", "g", "h", "i"}},
        {"Is it 5 m?", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(ov::asked_phrase(ov::tokenize_question(c.question)), c.asked);
    }
}

const Words kEight = {"one", "two", "three", "four", "five", "six", "seven", "eight"};

TEST(QuantityPhrase, WordsAndComplement) {
    struct Case {
        const char* text;
        std::size_t start;
        Words words;
        Words complement;
    };
    const Case cases[] = {
        {"What is the total flow rate of the stream?", 1, {"flow", "rate"}, {"stream"}},
        {"concentration at 25 m", 0, {"concentration"}, {}},
        // Leading numbers, "%" and "'" are passed over before the first word.
        {"25 % removal efficiency", 0, {"removal", "efficiency"}, {}},
        // A boundary word is taken when it comes first.
        {"of the river", 0, {"of", "the", "river"}, {}},
        // Inside a complement "of" and "for" are skipped, not ending.
        {"depth in each of the tanks for a day", 0, {"depth"}, {"tanks", "day"}},
        // The eighth word ends the phrase; the token after it may open a complement.
        {"one two three four five six seven eight of x", 0, kEight, {"x"}},
        {"one two three four five six seven eight nine of x", 0, kEight, {}},
        {"rate of the a b c d e f g h", 0, {"rate"}, {"b", "c", "d", "e", "f", "g"}},
        {"velocity ( m/s )", 0, {"velocity"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<ov::QuestionToken> tokens = ov::tokenize_question(c.text);
        const ov::QuantityPhrase phrase = ov::quantity_phrase(tokens, c.start, tokens.size());
        EXPECT_EQ(phrase.words, c.words);
        EXPECT_EQ(phrase.complement, c.complement);
    }
}

TEST(QuantityPhrase, StopsAtItsBound) {
    const std::vector<ov::QuestionToken> tokens = ov::tokenize_question("flow rate of the stream");
    EXPECT_EQ(ov::quantity_phrase(tokens, 0, 1).words, Words{"flow"});
    EXPECT_EQ(ov::quantity_phrase(tokens, 0, 100).complement, Words{"stream"});
    EXPECT_TRUE(ov::quantity_phrase(tokens, 5, 100).words.empty());
    EXPECT_TRUE(ov::quantity_phrase(tokens, 3, 2).words.empty());
}

TEST(FindAskingVerb, TheLastVerbAndItsClauseEnd) {
    struct Case {
        const char* question;
        std::size_t verb;
        std::size_t clause_end;
    };
    const Case cases[] = {
        {"What is the depth? Find the velocity; then stop.", 5, 8},
        {"Q = 2 m^3/s. What is it", 9, 12},
        {"the depth is 3 m.", 0, 5},
        {"no verb here", 0, 3},
        {"how", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        const ov::AskingVerb found = ov::find_asking_verb(ov::tokenize_question(c.question));
        EXPECT_EQ(found.verb, c.verb);
        EXPECT_EQ(found.clause_end, c.clause_end);
    }
}

}  // namespace
