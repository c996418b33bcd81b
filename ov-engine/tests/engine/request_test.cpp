/*
 * Tests read_request, which parses one JSON text into a capability key, an ordered input list and
 * an optional target. It also tests request_from_json, which does the same from an already parsed
 * value, keeping at most a given number of inputs. Text that is not JSON fails with a Failure
 * whose message unrecognized_format_reply wraps as a JSON reply. JSON of any other shape still
 * gives a request, only an empty one.
 */
#include "engine/request.h"

#include <gtest/gtest.h>

#include "json/json_read.h"

namespace ov {
namespace {

TEST(ReadRequest, TextThatIsNotJsonFailsWithTheReadersWords) {
    const Checked<Request> r = read_request("hello");
    ASSERT_FALSE(r);
    // rfind with position 0 can only match at the start, so this checks that the message begins
    // with the prefix.
    EXPECT_EQ(r.message().rfind("not a JSON request: ", 0), 0u) << r.message();
    EXPECT_NE(r.message().find("at line 1 column 1"), std::string::npos) << r.message();
    EXPECT_FALSE(read_request(R"({"key": "a"} x)"));  // text after the document

    // Parsing the reply back checks that it is valid JSON holding exactly the outcome and the same
    // message.
    const JsonValue reply = read_json(unrecognized_format_reply(r.error())).value();
    EXPECT_EQ(reply,
              JsonValue::object({{"outcome", "UNRECOGNIZED_FORMAT"}, {"message", r.message()}}));
    // Quotes and the newline in the message come out escaped.
    EXPECT_EQ(unrecognized_format_reply(Failure{"a \"quoted\"\n text"}),
              R"({"outcome":"UNRECOGNIZED_FORMAT","message":"a \"quoted\"\n text"})");
}

TEST(ReadRequest, JsonOfAnotherShapeGivesAnEmptyRequest) {
    // A key that is not a string, inputs that are neither an object nor an array, and a target
    // that is not a string are each dropped rather than refused.
    for (const char* doc :
         {"[]", "5", "null", R"(["key", "k"])", R"({"key": 5, "inputs": "x", "target": 1})"}) {
        SCOPED_TRACE(doc);
        const Checked<Request> r = read_request(doc);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->key, "");
        EXPECT_TRUE(r->inputs.empty());
        EXPECT_FALSE(r->target);
    }
}

TEST(ReadRequest, ReadsObjectAndArrayInputsInDocumentOrder) {
    const Checked<Request> r = read_request(
        R"({"target": "C", "inputs": {"b": "3 m", "a": 5, "c": 5.0}, "key": "enveng_x"})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->key, "enveng_x");
    EXPECT_EQ(r->target, "C");
    ASSERT_EQ(r->inputs.size(), 3u);
    EXPECT_EQ(r->inputs[0].first, "b");
    EXPECT_EQ(r->inputs[1].first, "a");
    // The display keeps the number as written: integer 5 shows as 5, and the float 5.0 as 5.0.
    EXPECT_EQ(display_input_value(r->inputs[1].second), "5");
    EXPECT_EQ(display_input_value(r->inputs[2].second), "5.0");

    // Each array entry gives its name and value by position. A name that is not a string becomes
    // "", a missing value or an entry that is not an array gives None, and entries past the second
    // are ignored.
    const Checked<Request> a =
        read_request(R"({"inputs": [["Q", "3 m^3/s"], [5, 2], ["x"], 7, ["y", 1, 2], ["Q", 1]]})");
    ASSERT_TRUE(a);
    const RequestInputs& in = a->inputs;
    ASSERT_EQ(in.size(), 6u);
    EXPECT_EQ(in[0].first, "Q");
    EXPECT_EQ(display_input_value(in[0].second), "'3 m^3/s'");
    EXPECT_EQ(in[1].first, "");
    EXPECT_TRUE(in[1].second.is_integer());
    EXPECT_EQ(in[2].first, "x");
    EXPECT_EQ(display_input_value(in[2].second), "None");
    EXPECT_EQ(in[3].first, "");
    EXPECT_EQ(display_input_value(in[3].second), "None");
    EXPECT_EQ(display_input_value(in[4].second), "1");
    EXPECT_EQ(in[5].first, "Q");  // an input given twice stays twice
}

TEST(ReadRequest, DeepNestingIsRefusedNotACrash) {
    // 100000 open brackets must end as an ordinary parse failure with the usual prefix.
    const std::string deep(100000, '[');
    const Checked<Request> r = read_request(deep);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.message().rfind("not a JSON request: ", 0), 0u) << r.message();
}

TEST(RequestFromJson, ReadsAtMostTheGivenNumberOfInputs) {
    struct Case {
        const char* name;
        const char* document;
        std::size_t max_inputs;
        std::vector<std::string> names;
    };
    // In the array case the bare 7 still counts toward the limit and keeps its empty name, so a
    // limit of 2 stops before ["c", 3].
    const Case cases[] = {
        {"object, cut", R"({"inputs": {"a": 1, "b": 2, "c": 3}})", 2, {"a", "b"}},
        {"array, cut", R"({"inputs": [["a", 1], 7, ["c", 3]]})", 2, {"a", ""}},
        {"fewer than the limit", R"({"inputs": {"a": 1}})", 2, {"a"}},
        {"no limit",
         R"({"inputs": [["a", 1], ["b", 2], ["c", 3]]})",
         kNoInputLimit,
         {"a", "b", "c"}},
        {"limit zero", R"({"inputs": {"a": 1}})", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Request r = request_from_json(read_json(c.document).value(), c.max_inputs);
        std::vector<std::string> names;
        for (const auto& [name, value] : r.inputs) names.push_back(name);
        EXPECT_EQ(names, c.names);
    }
}

}  // namespace
}  // namespace ov
