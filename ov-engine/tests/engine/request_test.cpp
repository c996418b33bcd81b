#include "engine/request.h"

#include <gtest/gtest.h>

#include <cmath>

#include "input_helpers.h"

namespace ov {
namespace {

using test::integer;
using test::json;
using test::real;
using test::text;

TEST(ReadRequest, TextThatIsNotJsonGivesTheUnrecognizedFormatReply) {
    RequestRead r = read_request("hello");
    EXPECT_FALSE(r.request);
    EXPECT_EQ(
        r.reply.rfind(R"({"outcome":"UNRECOGNIZED_FORMAT","message":"not a JSON request: )", 0), 0u)
        << r.reply;
    EXPECT_NE(r.reply.find("at line 1 column 1"), std::string::npos) << r.reply;
    EXPECT_EQ(r.reply.back(), '}');
    EXPECT_FALSE(read_request(R"({"key": "a"} x)").request);  // text after the document
}

TEST(ReadRequest, JsonOfAnotherShapeGivesAnEmptyRequest) {
    for (const char* doc : {"[]", "5", R"({"key": 5, "inputs": "x", "target": 1})"}) {
        SCOPED_TRACE(doc);
        RequestRead r = read_request(doc);
        ASSERT_TRUE(r.request);
        EXPECT_EQ(r.request->key, "");
        EXPECT_TRUE(r.request->inputs.empty());
        EXPECT_FALSE(r.request->target);
    }
}

TEST(ReadRequest, ReadsObjectAndArrayInputsInDocumentOrder) {
    RequestRead r = read_request(
        R"({"target": "C", "inputs": {"b": "3 m", "a": 5, "c": 5.0}, "key": "enveng_x"})");
    ASSERT_TRUE(r.request);
    EXPECT_EQ(r.request->key, "enveng_x");
    EXPECT_EQ(r.request->target, "C");
    ASSERT_EQ(r.request->inputs.size(), 3u);
    EXPECT_EQ(r.request->inputs[0].first, "b");
    EXPECT_EQ(r.request->inputs[1].first, "a");
    EXPECT_EQ(display_input_value(r.request->inputs[1].second), "5");
    EXPECT_EQ(display_input_value(r.request->inputs[2].second), "5.0");

    RequestRead a =
        read_request(R"({"inputs": [["Q", "3 m^3/s"], [5, 2], ["x"], 7, ["y", 1, 2], ["Q", 1]]})");
    ASSERT_TRUE(a.request);
    const RequestInputs& in = a.request->inputs;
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

TEST(InputValueFromJson, NumbersBecomeIntegersOnlyWhenTheyFit) {
    struct Case {
        const char* doc;
        const char* display;
        bool integer;
    };
    const Case cases[] = {
        {"9223372036854775807", "9223372036854775807", true},
        {"-9223372036854775808", "-9223372036854775808", true},
        {"9223372036854775808", "9.223372036854776e+18", false},
        {"1e400", "nan", false},
        {"5.0", "5.0", false},
        {"1e3", "1000.0", false},
        {"-0", "0", true},
        {R"("5")", "'5'", false},
        {"[1, 2.5, null, true, \"x\"]", "[1, 2.5, None, True, 'x']", false},
        {R"({"a": {"b": []}})", "{'a': {'b': []}}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc);
        InputValue v = input_value_from_json(read_json(c.doc).value);
        EXPECT_EQ(v.is_integer(), c.integer);
        EXPECT_EQ(display_input_value(v), c.display);
    }
}

TEST(DisplayInputValue, ShowsValuesAsPythonReprs) {
    EXPECT_EQ(display_input_value(text("7 lightyears")), "'7 lightyears'");
    EXPECT_EQ(display_input_value(text("it's")), "\"it's\"");
    EXPECT_EQ(display_input_value(text("'\"")), "'\\'\"'");
    EXPECT_EQ(display_input_value(text("a\tb")), "'a\\tb'");
    EXPECT_EQ(display_input_value(integer(-3)), "-3");
    EXPECT_EQ(display_input_value(real(1e16)), "1e+16");
    EXPECT_EQ(display_input_value(real(NAN)), "nan");
    EXPECT_EQ(display_input_value(json("false")), "False");
}

TEST(ReadRequest, DeepNestingIsRefusedNotACrash) {
    std::string deep(100000, '[');
    RequestRead r = read_request(deep);
    EXPECT_FALSE(r.request);
    EXPECT_NE(r.reply.find("UNRECOGNIZED_FORMAT"), std::string::npos);
}

}  // namespace
}  // namespace ov
