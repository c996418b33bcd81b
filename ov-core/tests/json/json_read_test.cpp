/*
 * Checks the general reader through read_json: number texts kept as written, numbers beyond the
 * double range, every kind of value, key order with repeated keys, error messages that end in a
 * line and column counted in characters, the nesting limit of 512, and round trips through
 * write_json. read_ok gives the value of a read that must succeed. Most error cases pin only the
 * position at the end of the message, and a few pin the whole message.
 */
#include "json/json_read.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "json/json_write.h"
#include "text/unicode_text.h"

namespace ov {
namespace {

// On a failed read the EXPECT records the message, and value() on the failure side then throws
// FatalStop, which ends the test.
JsonValue read_ok(std::string_view text) {
    Checked<JsonValue> r = read_json(text);
    EXPECT_TRUE(r.ok()) << r.message();
    return std::move(r.value());
}

TEST(JsonRead, KeepsNumberTextsExactly) {
    struct Case {
        const char* text;
        const char* number_text;
    };
    const Case cases[] = {
        {"2.50", "2.50"},
        {"1E5", "1E5"},
        {"1e-400", "1e-400"},
        {"1e400", "1e400"},
        {"-1.5e+400", "-1.5e+400"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
        {"9223372036854775807", "9223372036854775807"},
        {"18446744073709551615", "18446744073709551615"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"-0", "0"},  // integers come back as values: the sign of -0 is not kept
        {"-0.0", "-0.0"},
        {" 7 ", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each number is read as a whole document, so white space around it, as in " 7 ", is
        // allowed and dropped.
        const JsonValue v = read_ok(c.text);
        ASSERT_TRUE(v.is_number());
        EXPECT_EQ(v.number_text(), c.number_text);
        // Writing gives back the kept text, not a reformatted double: "2.50" stays "2.50" and
        // "1E5" keeps its capital E.
        EXPECT_EQ(write_json(v), c.number_text);
    }
}

TEST(JsonRead, NumbersBeyondTheDoubleRangeInsideDocuments) {
    // The string "1e400" must stay a string beside the wide numbers.
    const JsonValue v = read_ok(R"({"a": [1e400, -1e999, 2.5], "b": 1e400, "c": "1e400"})");
    EXPECT_EQ(write_json(v), R"({"a":[1e400,-1e999,2.5],"b":1e400,"c":"1e400"})");
    // as_double of a number beyond the range gives infinity with its sign, while the written text
    // above stays exact.
    EXPECT_EQ(v.find("a")->item(0)->as_double(), INFINITY);
    EXPECT_EQ(v.find("a")->item(1)->as_double(), -INFINITY);
    EXPECT_EQ(v.find("b")->as_double(), INFINITY);
}

TEST(JsonRead, AllKinds) {
    const JsonValue v = read_ok(
        "{\"n\":null,\"t\":true,\"f\":false,\"s\":\"h\\u00e9\\n\\ud83d\\ude00\",\"a\":[],\"o\":{}"
        "}");
    EXPECT_TRUE(v.find("n")->is_null());
    EXPECT_TRUE(v.find("t")->as_bool());
    EXPECT_FALSE(v.find("f")->as_bool());
    EXPECT_EQ(v.find("s")->as_string(), "h\u00e9\n\U0001F600");
    EXPECT_EQ(v.find("a")->size(), 0u);
    EXPECT_TRUE(v.find("o")->is_object());
    EXPECT_EQ(v.find("missing"), nullptr);
}

TEST(JsonRead, KeyOrderAndRepeatedKeys) {
    // A repeated key keeps its first position and takes the last value.
    const JsonValue v = read_ok(R"({"b":1,"a":2,"b":{"x":[3]},"c":4,"a":5})");
    // b keeps its first position but takes the last value, and a takes 5. c, first seen after b
    // and a, comes last.
    EXPECT_EQ(write_json(v), R"({"b":{"x":[3]},"a":5,"c":4})");

    // The same with many members, where look-up goes through the index.
    std::string text = "{";
    // 2000 distinct keys, then the 1000 even ones repeated with -1, then "last": 2001 members in
    // all.
    for (int i = 0; i < 2000; ++i)
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    for (int i = 0; i < 2000; i += 2) text += "\"k" + std::to_string(i) + "\":-1,";
    text += "\"last\":true}";
    const JsonValue big = read_ok(text);
    ASSERT_EQ(big.size(), 2001u);
    for (int i = 0; i < 2000; ++i) {
        // member(i) goes by position, so this checks both that repeated keys kept their place and
        // that even keys took the later value.
        const JsonMember& m = big.as_object().member(i);
        ASSERT_EQ(m.key, "k" + std::to_string(i));
        ASSERT_EQ(m.value.as_int64(), i % 2 == 0 ? -1 : i);
    }
}

TEST(JsonRead, ErrorsNameLineAndColumn) {
    struct Case {
        std::string text;
        const char* where;  // the message ends with this
    };
    // Worked positions: "" and "   " fail at the end of input, columns 1 and 4. In "\"é\" x" the x
    // is column 5 because é counts as one character. In the case marked one well-formed character,
    // its three bytes take one column, which puts the ] after "1." at column 9.
    const Case cases[] = {
        {"hello", " at line 1 column 1"},
        {"", " at line 1 column 1"},
        {"   ", " at line 1 column 4"},
        {"{", " at line 1 column 2"},
        {"{} x", " at line 1 column 4"},  // text after the document
        {"1 2", " at line 1 column 3"},
        {"[1,\n 2,, 3]", " at line 2 column 4"},
        {"[1,2]\n\n  x", " at line 3 column 3"},
        {"\"\u00e9\" x", " at line 1 column 5"},  // columns count characters, not bytes
        {"[1e400, x]", " at line 1 column 9"},    // positions survive the wide-number path
        {"[1,]", " at line 1 column 4"},
        {"{\"a\":1,}", " at line 1 column 8"},
        {"{\"a\" 1}", " at line 1 column 6"},
        {"01", " at line 1 column 2"},
        {"[\"a\x01\"]", " at line 1 column 4"},
        {"\"a\xff\"", " at line 1 column 3"},
        // A sequence cut short: each of its bytes is a character of its own, as everywhere.
        {"[\"\xe2\x82\"]", " at line 1 column 5"},
        {"[\"\xe2\x82\xac\", 1.]", " at line 1 column 9"},  // one well-formed character
        {"nul", " at line 1 column 4"},
        {"NaN", " at line 1 column 1"},
        {"// c\n1", " at line 1 column 1"},
        {"[1.]", " at line 1 column 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Checked<JsonValue> r = read_json(c.text);
        ASSERT_FALSE(r.ok());
        // Only the suffix is pinned, and the size check makes sure some description comes before
        // it.
        EXPECT_TRUE(r.message().ends_with(c.where)) << r.message();
        EXPECT_GT(r.message().size(), std::string_view(c.where).size()) << "no description";
    }
    // One message pinned whole: the description, the text last read in quotes, what was expected,
    // then the position.
    EXPECT_EQ(read_json("{} x").message(),
              "syntax error while parsing value - invalid literal; last read: '{} x'; expected end "
              "of input at line 1 column 4");
}

// A malformed number is a syntax error of the document, also when the document holds a number
// beyond the double range, which takes a second pass of its own.
TEST(JsonRead, MalformedNumberBesideAWideOneIsASyntaxError) {
    struct Case {
        const char* text;
        const char* where;
    };
    // Worked positions: in "[1e400, -x]" the x is column 10, after the [, 1e400, the comma, the
    // space and the minus. In the 1.e999 case the error is at column 18, the e right after the
    // bare point.
    const Case cases[] = {
        {R"({"key":"enveng_box_model","inputs":{"q":1e400,"L":-01e999}})", " at line 1 column 57"},
        {R"({"q":1e400,"L":02e999})", " at line 1 column 21"},
        {R"({"q":1e400,"L":1.e999})", " at line 1 column 18"},
        {"[-1e400, 1e999.5]", " at line 1 column 15"},
        {"[1e400, -x]", " at line 1 column 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Checked<JsonValue> r = read_json(c.text);
        ASSERT_FALSE(r.ok());
        // The pass for wide numbers must not turn these into another kind of message.
        EXPECT_TRUE(r.message().starts_with("syntax error")) << r.message();
        EXPECT_TRUE(r.message().ends_with(c.where)) << r.message();
    }
}

// The reader's description quotes what it last read, malformed bytes included; written into a
// reply it comes out as valid UTF-8.
TEST(JsonRead, ErrorAboutMalformedUtf8WritesAsValidUtf8) {
    const Checked<JsonValue> r = read_json("\"\xff\"");
    ASSERT_FALSE(r.ok());
    // The message becomes a JSON string value, so write_json's replacement of malformed bytes
    // applies to it.
    const std::string written = write_json(JsonValue(r.message()));
    EXPECT_TRUE(is_valid_utf8(written)) << written;
    // The quoted text last read appears with its quote escaped and the 0xFF byte written as one
    // replacement character.
    EXPECT_NE(written.find("'\\\"\xef\xbf\xbd'"), std::string::npos) << written;
    // Reading the written reply back proves it is a well-formed document.
    EXPECT_TRUE(read_json(written).ok());
}

// Even levels are arrays and odd levels are objects under key "k": depth 3 gives [{"k":[0]}].
std::string nested_arrays(std::size_t depth) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += i % 2 ? "{\"k\":" : "[";
    text += "0";
    for (std::size_t i = depth; i-- > 0;) text += i % 2 ? "}" : "]";
    return text;
}

TEST(JsonRead, NestingLimit) {
    // Exactly 512 levels are accepted and written back unchanged.
    const Checked<JsonValue> at_limit = read_json(nested_arrays(512));
    ASSERT_TRUE(at_limit.ok()) << at_limit.message();
    EXPECT_EQ(write_json(at_limit.value()), nested_arrays(512));

    // 513 openers: the 513th, at column 513, is the level past the limit, and no closing brackets
    // are needed for the error.
    EXPECT_EQ(read_json(std::string(513, '[')).message(),
              "nesting deeper than 512 levels at line 1 column 513");
    // Brackets inside strings do not count, and the position is that of the opening bracket.
    const std::string text = "[\"[[{\\\"\",\n" + std::string(600, '[');
    EXPECT_EQ(read_json(text).message(), "nesting deeper than 512 levels at line 2 column 512");
    // Openers alternate between 1 and 5 characters ([ and {"k":), so 512 levels take 256 + 1280 =
    // 1536 columns and the 513th opener starts at column 1537.
    EXPECT_EQ(read_json(nested_arrays(600)).message(),
              "nesting deeper than 512 levels at line 1 column 1537");

    // A text of 200000 levels must come back as a failure.
    const Checked<JsonValue> huge = read_json(std::string(200000, '[') + std::string(200000, ']'));
    EXPECT_FALSE(huge.ok());
}

TEST(JsonRead, RoundTripsThroughTheWriter) {
    const char* docs[] = {
        R"({"key":"enveng_so2","inputs":{"Q":"3 m^3/s","n":[1,2.50,-0.0,1e-7]},"target":null})",
        R"([[],{},[[]],{"":""},"\\\"\u0001\u001f",true,false,null])",
        R"({"é":"😀","x":{"y":{"z":[0.1,1E+2]}}})",
    };
    for (const char* d : docs) {
        SCOPED_TRACE(d);
        const JsonValue v = read_ok(d);
        // Writing gives back the same bytes: key order, number texts such as 2.50, -0.0 and 1E+2,
        // escapes and UTF-8 are all kept. Reading the output again then gives an equal tree.
        EXPECT_EQ(write_json(v), d);
        EXPECT_EQ(read_ok(write_json(v)), v);
    }
}

}  // namespace
}  // namespace ov
