/*
 * Tests how route_question and shape_reply turn the question reader's JSON reply into either an
 * AskOutcome (a reading with its inputs, target and rivals) or a NoReading (a message and the
 * closest capabilities), and how read_input splits one input into value and unit. The fixture
 * swaps fakes for the reader and the search into the installed services, and the fakes count their
 * calls in globals. The search answer gives the scores and the fallback hits, so shape_reply must
 * consult the search for both kinds of result. A blank question must never reach the reader.
 */
#include "shell/search/route_question.h"

#include <gtest/gtest.h>

#include "json/json_read.h"
#include "shell/services/shell_services.h"

namespace ov::shell {
namespace {

// Times the fake reader was called; SetUp resets it before each test.
int asked = 0;
// Each query and limit the fake search received, in order.
std::vector<std::pair<std::string, std::size_t>> searched;

class RouteQuestion : public testing::Test {
  protected:
    // Starts from the default services so that only the reader and the search are replaced; the
    // search always answers with eight hits in which zz_read scores highest, at 12.5, and zz_s2 to
    // zz_s6 have no name.
    void SetUp() override {
        asked = 0;
        searched.clear();
        ShellServices s = default_services();
        s.ask_question = [](std::string_view) {
            ++asked;
            return JsonValue::object({{"outcome", "OUT_OF_SCOPE"}});
        };
        s.search_capabilities = [](std::string_view query, std::size_t limit) {
            searched.emplace_back(std::string(query), limit);
            return std::string(R"([{"key":"zz_other","name":"Other","score":4},)"
                               R"({"key":"zz_read","name":"Read","score":12.5},)"
                               R"({"key":"zz_s1","name":"S1","score":3},{"key":"zz_s2","score":2},)"
                               R"({"key":"zz_s3","score":1},{"key":"zz_s4","score":1},)"
                               R"({"key":"zz_s5","score":1},{"key":"zz_s6","score":1}])");
        };
        install_services(s);
    }
    // Restores the default services so later tests do not see these fakes.
    void TearDown() override { install_services(default_services()); }

    // A reply that fails to parse is recorded as a test failure and replaced by an empty
    // JsonValue, so the test goes on to report its other checks.
    static JsonValue reply(const char* text) {
        Checked<JsonValue> r = read_json(text);
        EXPECT_TRUE(r) << (r ? "" : r.message());
        return r ? *r : JsonValue();
    }
};

TEST_F(RouteQuestion, AReadingCarriesItsValuesRivalsAndScore) {
    // The alternatives repeat the reading's own key, repeat zz_a1, include one entry with no
    // capability and name seven other capabilities, zz_a1 to zz_a7.
    const JsonValue r = reply(
        R"({"capability":"zz_read","name":"Read","outcome":"SOLVED","answer":{"value":1},)"
        R"("request":{"inputs":{"m":"3 kg","v":4,"on":true,"n":null},"target":"E"},)"
        R"("inputs":{"ignored":"1"},"needs":["x",2,"y"],"message":"fine",)"
        R"("alternatives":[{"capability":"zz_read","name":"Read"},{"capability":"zz_a1"},)"
        R"({"capability":"zz_a1"},{"name":"no capability"},{"capability":"zz_a2"},{"capability":"zz_a3"},)"
        R"({"capability":"zz_a4"},{"capability":"zz_a5"},{"capability":"zz_a6"},{"capability":"zz_a7"}]})");
    auto routed = shape_reply(r, "the question");
    ASSERT_TRUE(std::holds_alternative<AskOutcome>(routed));
    const AskOutcome& out = std::get<AskOutcome>(routed);
    EXPECT_EQ(out.reading.key, "zz_read");
    EXPECT_EQ(out.reading.title, "Read");
    // The score 12.5 is not in the reply; it comes from the search hit with the same key.
    EXPECT_EQ(out.reading.score, 12.5f);
    EXPECT_EQ(out.reading.model_id, "environmental_engineering");
    ASSERT_EQ(searched.size(), 1u);
    // The question is searched once, with a limit of 20.
    EXPECT_EQ(searched[0], (std::pair<std::string, std::size_t>{"the question", 20}));
    // The request's inputs are used and the reply's top-level "inputs" are ignored; "3 kg" splits
    // at the space, the number 4 and true become text, and null gives an empty value.
    EXPECT_EQ(out.inputs,
              (std::vector<ReadInput>{
                  {"m", "3", "kg"}, {"v", "4", ""}, {"on", "true", ""}, {"n", "", ""}}));
    EXPECT_EQ(out.target, "E");
    std::vector<std::string> rivals;
    for (const SearchHit& h : out.alternatives) rivals.push_back(h.key);
    // The reading's own key, the repeated zz_a1 and the entry without a capability are dropped,
    // and the rest are cut at six, so zz_a7 is left out.
    EXPECT_EQ(rivals,
              (std::vector<std::string>{"zz_a1", "zz_a2", "zz_a3", "zz_a4", "zz_a5", "zz_a6"}));
    EXPECT_EQ(out.outcome, "SOLVED");
    EXPECT_TRUE(out.answered);
    EXPECT_EQ(out.message, "fine");
    // The number 2 in "needs" is dropped, so only text entries remain.
    EXPECT_EQ(out.needs, (std::vector<std::string>{"x", "y"}));
}

TEST_F(RouteQuestion, ReadingsWithoutAnAnswerOrAmbiguous) {
    struct Case {
        const char* name;
        const char* reply;
        bool answered;
        std::optional<std::string> target;
        std::size_t inputs;
    };
    // An AMBIGUOUS outcome or a null answer is never answered; an answer with no outcome is
    // answered; request inputs that are not an object fall back to the reply's own inputs; and a
    // target is kept only when it is text, even if empty.
    const Case cases[] = {
        {"ambiguous with an answer", R"({"capability":"zz_x","outcome":"AMBIGUOUS","answer":{}})",
         false, std::nullopt, 0},
        {"null answer", R"({"capability":"zz_x","outcome":"NEEDS_INPUT","answer":null})", false,
         std::nullopt, 0},
        {"no outcome, an answer", R"({"capability":"zz_x","answer":1})", true, std::nullopt, 0},
        {"inputs of the reply when the request has none",
         R"({"capability":"zz_x","request":{"inputs":[1],"target":""},"inputs":{"a":"1"}})", false,
         "", 1},
        {"a target that is not text", R"({"capability":"zz_x","request":{"target":3}})", false,
         std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto routed = shape_reply(reply(c.reply), "q");
        ASSERT_TRUE(std::holds_alternative<AskOutcome>(routed));
        const AskOutcome& out = std::get<AskOutcome>(routed);
        EXPECT_EQ(out.answered, c.answered);
        EXPECT_EQ(out.target, c.target);
        EXPECT_EQ(out.inputs.size(), c.inputs);
        EXPECT_EQ(out.reading.score, 0.0f);  // not among the search's hits
        // A key that is not among the search hits has no name, so the key itself is the title.
        EXPECT_EQ(out.reading.title, "zz_x");
    }
}

TEST_F(RouteQuestion, NoReadingGivesTheClosestCapabilities) {
    struct Case {
        const char* name;
        const char* reply;
        const char* message;
        std::vector<std::string> closest;
    };
    const std::string fixed(kNoReadingMessage);
    // AMBIGUOUS keeps the reader's own alternatives in order, with repeats, dropping those that
    // are not text. Any other case ranks the search's hits: zz_read 12.5, zz_other 4, zz_s1 3,
    // zz_s2 2, then four ties at 1 ordered by key, of which only zz_s3 and zz_s4 fit in the six.
    const Case cases[] = {
        {"ambiguous keeps the reader's message",
         R"({"outcome":"AMBIGUOUS","message":"Which one?","alternatives":[{"capability":"zz_1"},)"
         R"({"capability":"zz_1"},{"capability":2},{"capability":"zz_2"}]})",
         "Which one?",
         {"zz_1", "zz_1", "zz_2"}},
        {"ambiguous without a message",
         R"({"outcome":"AMBIGUOUS","message":"","alternatives":[{"capability":"zz_1"}]})",
         fixed.c_str(),
         {"zz_1"}},
        {"other outcomes get the fixed message",
         R"({"outcome":"OUT_OF_SCOPE","message":"no"})",
         fixed.c_str(),
         {"zz_read", "zz_other", "zz_s1", "zz_s2", "zz_s3", "zz_s4"}},
        {"a capability that is not text",
         R"({"capability":7})",
         fixed.c_str(),
         {"zz_read", "zz_other", "zz_s1", "zz_s2", "zz_s3", "zz_s4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case asks a different question, so a search remembered from one case cannot stand
        // in for another's.
        auto routed = shape_reply(reply(c.reply), std::string("question for ") + c.name);
        ASSERT_TRUE(std::holds_alternative<NoReading>(routed));
        const NoReading& out = std::get<NoReading>(routed);
        EXPECT_EQ(out.message, c.message);
        std::vector<std::string> keys;
        for (const SearchHit& h : out.closest) keys.push_back(h.key);
        EXPECT_EQ(keys, c.closest);
    }
}

TEST_F(RouteQuestion, ABlankQuestionAsksNothing) {
    // The ideographic space U+3000 counts as blank together with the space and the tab.
    auto routed = route_question(" \t\u3000 ");
    ASSERT_TRUE(std::holds_alternative<NoReading>(routed));
    EXPECT_EQ(std::get<NoReading>(routed).message, kEmptyQuestionMessage);
    EXPECT_TRUE(std::get<NoReading>(routed).closest.empty());
    EXPECT_EQ(asked, 0);
    // Spaces around real words do not make the question blank, so the reader is asked.
    route_question("  some question  ");
    EXPECT_EQ(asked, 1);
}

TEST(ReadInput, ValuesAsTheFormTakesThem) {
    struct Case {
        const char* json;
        const char* value;
        const char* unit;
    };
    // A leading number separated from the rest by white space (a plain space or a no-break space)
    // becomes the value and the rest the unit; text with no such split stays whole as the value.
    // Flat arrays of scalars are joined with ", " and keep their number text, such as 2.50. Nested
    // arrays and objects stay as JSON text, and an empty array gives an empty value.
    const Case cases[] = {
        {R"("3 kg")", "3", "kg"},
        {R"("3kg")", "3kg", ""},
        {R"("-2.5e3 m/s")", "-2.5e3", "m/s"},
        {R"("e5 m")", "e5 m", ""},
        {R"("  +.5   mg / L ")", "+.5", "mg / L"},
        {R"("2e m")", "2e m", ""},  // the number part ends before an "e" without digits
        {R"("2e+ m")", "2e+ m", ""},
        {R"("1.2.3 m")", "1.2.3", "m"},
        {R"(". m")", ". m", ""},
        {R"("3\u00a0kg")", "3", "kg"},
        {R"("rural")", "rural", ""},
        {R"(" 12 ")", "12", ""},
        {"[1,2,3]", "1, 2, 3", ""},
        {R"(["a",true,null,2.50])", "a, true, null, 2.50", ""},
        {"[[1,2],[3,4]]", "[[1,2],[3,4]]", ""},
        {R"([1,{"a":2}])", R"([1,{"a":2}])", ""},
        {"[]", "", ""},
        {R"({"re":1})", R"({"re":1})", ""},
        {"1e400", "1e400", ""},
        {"false", "false", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Checked<JsonValue> r = read_json(c.json);
        ASSERT_TRUE(r) << r.message();
        EXPECT_EQ(read_input("x", *r), (ReadInput{"x", c.value, c.unit}));
    }
}

}  // namespace
}  // namespace ov::shell
