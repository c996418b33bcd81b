#include "engine/request.h"

#include <gtest/gtest.h>

namespace ov {
namespace {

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

TEST(ReadRequest, DeepNestingIsRefusedNotACrash) {
    std::string deep(100000, '[');
    RequestRead r = read_request(deep);
    EXPECT_FALSE(r.request);
    EXPECT_NE(r.reply.find("UNRECOGNIZED_FORMAT"), std::string::npos);
}

}  // namespace
}  // namespace ov
