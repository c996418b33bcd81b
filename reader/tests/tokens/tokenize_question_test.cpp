/*
 * Checks tokenize_question: how text is cut into words, numbers, lists and symbols, how Unicode
 * signs and dashes become ASCII ones, and the lower-cased text, number and after_space flag of
 * each token. It also checks the bounds on characters and tokens. The fixture token_text writes
 * each token as a kind letter, a colon and its text, so one string compares a whole tokenization.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fixtures/token_text.h"
#include "reader/question_token.h"

namespace ov {
namespace {

using reader_test::token_text;

struct Case {
    const char* name;
    std::string text;
    std::string tokens;
};

TEST(TokenizeQuestion, CutsTextIntoWordsNumbersListsAndSymbols) {
    // As the rows show, a sign joins a number only at the start or after = or an opening bracket;
    // after a word or a digit it stays a symbol. A parenthesised tuple is rebuilt as one list
    // token, with ", " between pieces, only when every piece is a single number, while a bracket
    // list is kept as written.
    const Case cases[] = {
        {"empty", "", ""},
        {"white space only", " \t\n\u3000", ""},
        {"flow with exponent", "Q = 2.5e-3 m3/s", "W:Q S:= N:2.5e-3 W:m3 S:/ W:s"},
        {"sign after =", "x=-5", "W:x S:= N:-5"},
        {"minus after a word", "a-5", "W:a S:- N:5"},
        {"exponent running into a letter", "5e3m", "N:5 W:e3m"},
        {"exponent without digits", "2e", "N:2 W:e"},
        {"point without digits", "1.", "N:1 S:."},
        {"leading point", ".5", "N:.5"},
        {"two fraction parts", "3.5.2", "N:3.5 N:.2"},
        {"signed exponent", "1.5E+3", "N:1.5E+3"},
        {"tuple rebuilt", "(1,2.50, 3e2)", "L:(1, 2.50, 3e2)"},
        {"one number is no tuple", "(5)", "S:( N:5 S:)"},
        {"words are no tuple", "(a, b)", "S:( W:a S:, W:b S:)"},
        {"empty piece is no tuple", "(1,,2)", "S:( N:1 S:, S:, N:2 S:)"},
        {"nested parenthesis is no tuple", "(1, (2, 3))", "S:( N:1 S:, L:(2, 3) S:)"},
        {"bracket list kept whole", "[1, [2, 3]]", "L:[1, [2, 3]]"},
        {"unclosed bracket", "[1, 2", "S:[ N:1 S:, N:2"},
        {"less or equal", "\u2264 5", "S:< S:= N:5"},
        {"greater or equal glued", "x\u22653", "W:x S:> S:= N:3"},
        {"Unicode minus", "\u22125", "N:-5"},
        {"en dash between words", "air\u2013water", "W:air-water"},
        {"multiplication sign", "kg\u00D7m", "W:kg S:* W:m"},
        {"curly apostrophe", "what\u2019s", "W:what's"},
        {"curly double quotes", "\u201Cx\u201D", "S:\" W:x S:\""},
        {"low quotation mark unchanged", "\u201Ax", "S:\u201A W:x"},
        {"no-break space separates", "5\u00A0kg", "N:5 W:kg"},
        {"hyphenated word", "cross-section", "W:cross-section"},
        {"hyphen before a digit", "x-1", "W:x S:- N:1"},
        {"word in single quotes", "'settling'", "S:' W:settling S:'"},
        {"micro sign is a letter", "\u00B5g", "W:\u00B5g"},
        {"superscript three continues a word", "m\u00B3", "W:m\u00B3"},
        {"caret exponent", "m^3", "W:m S:^ N:3"},
        {"underscore word", "_x1 S0", "W:_x1 W:S0"},
        {"sign after a digit is a symbol", "2-3", "N:2 S:- N:3"},
        {"sign after an opening bracket", "[-1", "S:[ N:-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(token_text(c.text), c.tokens);
    }
}

TEST(TokenizeQuestion, NumbersLowerCaseAndSpacing) {
    const std::vector<QuestionToken> t = tokenize_question("X = 1E3 kg 5kg \u22125 1e999");
    ASSERT_EQ(token_text(t), "W:X S:= N:1E3 W:kg N:5 W:kg N:-5 N:1e999");
    EXPECT_EQ(t[0].lower, "x");
    // Tokens that are not numbers carry NaN as their number.
    EXPECT_TRUE(std::isnan(t[0].number));
    EXPECT_TRUE(std::isnan(t[1].number));
    EXPECT_EQ(t[2].lower, "1e3");
    EXPECT_EQ(t[2].number, 1000.0);
    EXPECT_TRUE(t[3].after_space);   // 1E3 kg
    EXPECT_FALSE(t[5].after_space);  // 5kg
    EXPECT_TRUE(t[4].after_space);
    EXPECT_EQ(t[6].number, -5.0);
    // A number beyond the double range reads as infinity rather than being refused.
    EXPECT_EQ(t[7].number, INFINITY);
    EXPECT_TRUE(t[0].after_space);  // the start of the text
}

TEST(TokenizeQuestion, ListTokensKeepOrLowerTheirText) {
    const std::vector<QuestionToken> t = tokenize_question("(1E3, 2) [1E3, 2] \u00C9T\u00C9");
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].lower, "(1E3, 2)");  // a rebuilt tuple is not lower-cased
    EXPECT_EQ(t[1].lower, "[1e3, 2]");
    // List tokens carry NaN as their number.
    EXPECT_TRUE(std::isnan(t[1].number));
    EXPECT_EQ(t[2].lower, "\u00E9t\u00E9");  // full Unicode lower-casing
}

TEST(TokenizeQuestion, ReadsAtMost2000CharactersAnd400Tokens) {
    // 250 words of ten characters: the first 2000 characters hold 200 of them.
    std::string words;
    // Each pass adds ten characters, 2500 in all.
    for (int i = 0; i < 250; ++i) words += "abcdefghi ";
    EXPECT_EQ(tokenize_question(words).size(), 200u);
    // One word of 2500 letters is cut after its 2000th.
    EXPECT_EQ(tokenize_question(std::string(2500, 'w')).at(0).text, std::string(2000, 'w'));

    // Multi-byte characters count as one each: 2000 of them, then a word that is not read.
    std::string greek;
    // Each alpha is two bytes, so the text holds 4000 bytes but only 2000 characters, and the
    // limit stops before " tail".
    for (int i = 0; i < 2000; ++i) greek += "\u03B1";
    const std::vector<QuestionToken> one = tokenize_question(greek + " tail");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].text, greek);

    std::string many;
    // 500 one-letter words in 1000 characters stay under the character limit, so only the token
    // cap applies.
    for (int i = 0; i < 500; ++i) many += "x ";
    EXPECT_EQ(tokenize_question(many).size(), kTokenizerMaxTokens);
}

TEST(TokenizeQuestion, TuplesOfNumbersOnly) {
    // 999 pieces fill 1999 characters and still make one token.
    std::string tuple = "(";
    // The opening parenthesis, 999 ones and 998 commas make 1998 characters, and the closing one
    // makes 1999.
    for (int i = 0; i < 999; ++i) tuple += i ? ",1" : "1";
    EXPECT_EQ(tokenize_question(tuple + ")").size(), 1u);
    // A piece that is not a number ("1e", "+-1") leaves symbols and numbers.
    EXPECT_EQ(token_text("(1e, 2)"), "S:( N:1 W:e S:, N:2 S:)");
    EXPECT_EQ(token_text("(+-1, 2)"), "S:( S:+ S:- N:1 S:, N:2 S:)");
}

}  // namespace
}  // namespace ov
