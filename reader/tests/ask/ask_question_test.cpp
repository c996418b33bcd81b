// The driver: refusals, the documented-form path, the reader path with its doubt at a word that
// changes the meaning, and the reply it writes, on a small model with a native hook.
#include "reader/ask/ask_question.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/ask_model.h"
#include "json/json_read.h"
#include "json/json_write.h"
#include "reader/ask/documented_forms.h"

namespace {

// The whole reply as one text, so member order is part of what each expected reply checks.
std::string ask(std::string_view question) {
    return ov::write_json(ov::ask_question(reader_test::ask_model(), question));
}

// The reply as JSON, for tests that check single members with find.
ov::JsonValue ask_json(std::string_view question) {
    return ov::ask_question(reader_test::ask_model(), question);
}

// n copies of the stop word "a": a text that passes the length checks still matches no capability.
std::string words(std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += "a ";
    return text;
}

TEST(AskQuestion, Refusals) {
    struct Case {
        const char* name;
        std::string question;
        const char* reply;
    };
    // Each limit is tested on both sides: 2001 characters and 400 tokens are refused with
    // INVALID_INPUT, while 2000 and 399 pass the checks and then match nothing, giving
    // UNRECOGNIZED_FORMAT. Blank text and a text of numbers only are both unrecognised, but with
    // different messages.
    const Case cases[] = {
        {"2001 characters", std::string(2001, 'a'),
         R"({"outcome":"INVALID_INPUT","capability":null,"inputs":{},"target":null,"message":"The question is longer than 2000 characters."})"},
        {"400 tokens", words(400),
         R"({"outcome":"INVALID_INPUT","capability":null,"inputs":{},"target":null,"message":"The question is too long to read."})"},
        {"white space", "  \t ",
         R"({"outcome":"UNRECOGNIZED_FORMAT","capability":null,"inputs":{},"target":null,"message":"Type a question, e.g. one of the documented examples."})"},
        {"numbers only", "12 34 56",
         R"({"outcome":"UNRECOGNIZED_FORMAT","capability":null,"inputs":{},"target":null,"message":"No capability of this model matches these words. Search the capabilities or use one of the documented examples."})"},
        {"2000 characters are read", std::string(2000, 'a'),
         R"({"outcome":"UNRECOGNIZED_FORMAT","capability":null,"inputs":{},"target":null,"message":"No capability of this model matches these words. Search the capabilities or use one of the documented examples."})"},
        {"399 tokens are read", words(399),
         R"({"outcome":"UNRECOGNIZED_FORMAT","capability":null,"inputs":{},"target":null,"message":"No capability of this model matches these words. Search the capabilities or use one of the documented examples."})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ask(c.question), c.reply);
    }
    // Characters, not bytes, are counted: 2000 two-byte characters are read.
    std::string two_bytes;
    // U+00E9 takes two bytes in UTF-8, so this text has 4000 bytes but 2000 characters.
    for (int i = 0; i < 2000; ++i) two_bytes += "\u00E9";
    EXPECT_EQ(ask_json(two_bytes).find("outcome")->as_string(), "UNRECOGNIZED_FORMAT");
    EXPECT_EQ(ask_json(two_bytes + "\u00E9").find("outcome")->as_string(), "INVALID_INPUT");
}

TEST(AskQuestion, DocumentedForms) {
    struct Case {
        const char* question;
        const char* reply;
    };
    // In the solved case the reply's target is theta_h, while the engine's answer solves for theta
    // and lists theta_h among its values: 1000 / 2 gives 500 s, and 500 / 3600 gives 0.13888… for
    // theta_h.
    const Case cases[] = {
        // A documented question without key: its outcome, or UNRECOGNIZED_FORMAT without one.
        {"Detention time: Q = 2 m^3/s",
         R"({"outcome":"NEEDS_INPUT","capability":null,"inputs":{},"target":null,"message":"This documented question is not answered by the package: see the capability's guide for what it computes.","reading":"form"})"},
        {"Please detention time: Q = 3 m^3/s?",
         R"({"outcome":"UNRECOGNIZED_FORMAT","capability":null,"inputs":{},"target":null,"message":"This documented question is not answered by the package: see the capability's guide for what it computes.","reading":"form"})"},
        // Documented for two capabilities: the keys as alternatives, in byte order.
        {"Tank time: V = 1000 m^3, Q = 2 m^3/s",
         R"({"outcome":"AMBIGUOUS","capability":null,"inputs":{},"target":null,"message":"This question matches documented questions of different capabilities, or reads its values differently: choose one.","alternatives":[{"capability":"enveng_detention_time","name":"Hydraulic detention time"},{"capability":"enveng_fill_time","name":"Tank filling time"}],"reading":"form"})"},
        // A documented answered question: the target is the one the question asks for; the
        // engine's request carries none.
        {"Detention time: V = 1000 m^3, Q = 2 m^3/s",
         R"({"capability":"enveng_detention_time","name":"Hydraulic detention time","kind":"procedure","inputs":{"Q":"2 m^3/s","V":"1000 m^3"},"target":"theta_h","request":{"key":"enveng_detention_time","inputs":{"Q":"2 m^3/s","V":"1000 m^3"},"target":null},"reading":"form","outcome":"SOLVED","message":"Hydraulic detention time.","answer":{"outcome":"SOLVED","message":"","value":500.0,"unit":"s","solved_for":"theta","si":[["Q",2.0],["V",1000.0]],"values":[["theta",500.0,"s"],["theta_h",0.1388888888888889,""]],"target":"theta","phrase":"detention time V/Q","name":"Hydraulic detention time"}})"},
        // A documented refusal worded like a template of its capability: the template's reading
        // goes to solve, which refuses it with its own message.
        {"Filling time: V = 9 m^3, Q = 0 m^3/s",
         R"({"capability":"enveng_fill_time","name":"Tank filling time","kind":"procedure","inputs":{"Q":"0 m^3/s","V":"9 m^3"},"target":"t","request":{"key":"enveng_fill_time","inputs":{"Q":"0 m^3/s","V":"9 m^3"},"target":null},"reading":"form","outcome":"INVALID_INPUT","message":"Tank filling time: t is not a finite number for these inputs.","answer":{"outcome":"INVALID_INPUT","message":"Tank filling time: t is not a finite number for these inputs.","value":null,"unit":null,"solved_for":"t","si":[["Q",0.0],["V",9.0]]}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        EXPECT_EQ(ask(c.question), c.reply);
    }
}

// Free wording, not a documented form, goes to the reader, which marks its reply with
// "reading":"reader".
TEST(AskQuestion, ReaderPath) {
    const ov::JsonValue solved = ask_json(
        "What is the detention time in hours of a tank volume of 1000 m^3 with a flow rate of "
        "2 m^3/s?");
    // Inputs are written as text in the order the reading gives them; this differs from the byte
    // order of the documented-form reply above.
    EXPECT_EQ(ov::write_json(*solved.find("inputs")), R"({"V":"1000 m^3","Q":"2 m^3/s"})");
    EXPECT_EQ(solved.find("reading")->as_string(), "reader");
    EXPECT_EQ(solved.find("outcome")->as_string(), "SOLVED");
    EXPECT_EQ(solved.find("target")->as_string(), "theta_h");

    // A value missing: the best reading says what it needs.
    const ov::JsonValue missing =
        ask_json("What is the detention time in hours of a tank volume of 1000 m^3?");
    EXPECT_EQ(missing.find("capability")->as_string(), "enveng_detention_time");
    EXPECT_EQ(missing.find("outcome")->as_string(), "NEEDS_INPUT");
    EXPECT_EQ(ov::write_json(*missing.find("needs")), R"(["Q"])");

    // A word that changes the meaning never lets a reading be complete; "counter-clockwise" is read
    // in pieces.
    const ov::JsonValue negated = ask_json(
        "What is the detention time in hours of a tank volume of 1000 m^3 with a flow rate of "
        "2 m^3/s, turning counter-clockwise?");
    EXPECT_EQ(negated.find("outcome")->as_string(), "NEEDS_INPUT");
    // Only part of the message is checked; on failure the whole reply is printed.
    EXPECT_NE(negated.find("message")->as_string().find(
                  "the word 'clockwise' changes the meaning in a way this reader does not read"),
              std::string::npos)
        << ov::write_json(negated);
}

TEST(QuestionWords, DistinctNormalisedWordsWithoutStopWords) {
    // "tank's", "tanks", "volume" and "volumes" collapse to two distinct terms, the number 12 is
    // not a word, and each term gets a score of 1.
    const auto query = ov::question_words(
        ov::tokenize_question("What is the tank's volume, the tanks and 12 volumes?"));
    std::vector<std::string> terms;
    for (const auto& list : query) {
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].score, 1.0f);
        terms.push_back(list[0].term);
    }
    EXPECT_EQ(terms, (std::vector<std::string>{"tank", "volume"}));
    // Seventy stop words leave an empty query.
    EXPECT_TRUE(ov::question_words(ov::tokenize_question(words(70))).empty());
    std::string many;
    // Seventy distinct words ("word0x" to "word69x") that are not stop words; the query keeps only
    // 60 of them.
    for (int i = 0; i < 70; ++i) many += "word" + std::to_string(i) + "x ";
    EXPECT_EQ(ov::question_words(ov::tokenize_question(many)).size(), 60u);
}

}  // namespace

namespace {

// Numbers compare by value, so "1e2" equals "100" and [1, [2]] equals [1.0, [2e0]]. A string never
// equals a number, true is not 1, arrays must have the same length, and objects must have the same
// keys.
TEST(SameJsonValue, NumbersByValue) {
    const auto json = [](const char* text) { return ov::read_json(text).value(); };
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"0", "0.0", true},
        {"1e2", "100", true},
        {"[1, [2]]", "[1.0, [2e0]]", true},
        {"[1, 2]", "[1]", false},
        {"\"1\"", "1", false},
        {"{\"a\": 1}", "{\"a\": 1.0}", true},
        {"{\"a\": 1}", "{\"b\": 1}", false},
        {"null", "null", true},
        {"true", "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(ov::same_json_value(json(c.a), json(c.b)), c.same);
    }
}

}  // namespace
