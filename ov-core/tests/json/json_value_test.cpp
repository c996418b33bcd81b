/*
 * Checks JsonValue as built and changed in code and written by write_json: conversions from C++
 * values, number readings, misuse that ends in FatalStop, look-ups that return null instead of
 * failing, objects that keep insertion order and their key index in step, deep copies, emptied
 * moves, structural equality, and trees too deep for per-level recursion. The writer's escaping
 * and its replacement of malformed UTF-8 come last, checked for both strings and keys.
 */
#include "json/json_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "json/json_write.h"
#include "lib/fatal.h"

namespace ov {
namespace {

TEST(JsonValue, BuildsFromCppValues) {
    const JsonValue v = JsonValue::object({
        {"null", nullptr},
        {"bool", true},
        {"int", -3},
        {"min", INT64_MIN},
        {"umax", UINT64_MAX},
        {"double", 2.5},
        {"whole", 3.0},
        {"tiny", 1e-6},
        {"big", 1e16},
        {"negzero", -0.0},
        {"nan", std::nan("")},
        {"inf", -INFINITY},
        {"text", "a"},
        {"list", JsonValue::array({1, "b", JsonValue::array()})},
        {"exact", JsonValue::number_text("2.50")},
    });
    // A whole double is written 3.0, unlike the int -3. Small and large doubles take exponents
    // (1e-6, 1e+16), -0.0 keeps its sign, NaN and infinity become null, and number_text keeps 2.50
    // as given.
    EXPECT_EQ(write_json(v),
              R"({"null":null,"bool":true,"int":-3,"min":-9223372036854775808,)"
              R"("umax":18446744073709551615,"double":2.5,"whole":3.0,"tiny":1e-6,"big":1e+16,)"
              R"("negzero":-0.0,"nan":null,"inf":null,"text":"a","list":[1,"b",[]],"exact":2.50})");
}

TEST(JsonValue, NumberReadings) {
    EXPECT_EQ(JsonValue(5).as_int64(), 5);
    // as_int64 answers only for an integer text that fits: a point, an exponent, or
    // 9223372036854775808 (one past INT64_MAX) all give nullopt.
    EXPECT_EQ(JsonValue::number_text("5.0").as_int64(), std::nullopt);
    EXPECT_EQ(JsonValue::number_text("1e3").as_int64(), std::nullopt);
    EXPECT_EQ(JsonValue::number_text("9223372036854775808").as_int64(), std::nullopt);
    EXPECT_EQ(JsonValue("5").as_int64(), std::nullopt);  // a string is not a number
    EXPECT_EQ(JsonValue::number_text("0.1").as_double(), 0.1);
    EXPECT_EQ(JsonValue::number_text("-1e400").as_double(), -INFINITY);
    // Twenty digits, beyond int64, are read as the nearest double.
    EXPECT_EQ(JsonValue::number_text("12345678901234567890").as_double(), 12345678901234567890.0);
}

TEST(JsonValue, MisuseIsAFatalStop) {
    EXPECT_THROW(JsonValue(1).as_string(), FatalStop);
    EXPECT_THROW(JsonValue("x").number_text(), FatalStop);
    EXPECT_THROW(JsonValue().as_array(), FatalStop);
    EXPECT_THROW(JsonValue::array().set("k", 1), FatalStop);
    EXPECT_THROW(JsonValue::object().push_back(1), FatalStop);
    // number_text accepts only a whole JSON number text. A plus sign, leading zeros, bare points,
    // missing exponent digits, words, trailing space and hex are all refused.
    for (const char* bad : {"", "+1", "01", "1.", ".5", "1e", "nan", "inf", "1 ", "0x1"})
        EXPECT_THROW(JsonValue::number_text(bad), FatalStop) << bad;
}

TEST(JsonValue, LookUpNeverFailsOnShape) {
    const JsonValue list = JsonValue::array({1});
    // An index past the end and item on a non-array both give nullptr, and size of a non-container
    // is 0.
    EXPECT_EQ(list.item(1), nullptr);
    EXPECT_EQ(JsonValue(1).item(0), nullptr);
    EXPECT_EQ(list.find("a"), nullptr);
    EXPECT_EQ(JsonValue("s").size(), 0u);
}

TEST(JsonValue, ObjectReplaceInPlaceAndEraseKeepOrder) {
    // A repeated key in the initializer keeps its first position and its last value, as in the
    // reader.
    JsonValue o = JsonValue::object({{"a", 1}, {"b", 2}, {"c", 3}, {"a", 4}});
    EXPECT_EQ(write_json(o), R"({"a":4,"b":2,"c":3})");
    // set on an existing key replaces its value in place, and on a new key it appends.
    o.set("b", "two");
    o.set("d", 5);
    *o.find("c") = JsonValue::array({3});
    EXPECT_EQ(write_json(o), R"({"a":4,"b":"two","c":[3],"d":5})");
    // erase reports whether the key was there, so the second call gives false.
    EXPECT_TRUE(o.erase("b"));
    EXPECT_FALSE(o.erase("b"));
    EXPECT_EQ(write_json(o), R"({"a":4,"c":[3],"d":5})");
}

TEST(JsonValue, LargeObjectKeepsIndexInStep) {
    JsonObject o;
    for (int i = 0; i < 1000; ++i) o.set("k" + std::to_string(i), i);
    // Erases the 334 keys k0, k3, and so on up to k999.
    for (int i = 0; i < 1000; i += 3) ASSERT_TRUE(o.erase("k" + std::to_string(i)));
    // Kept keys are replaced in place, and the erased ones come back at the end in loop order.
    for (int i = 0; i < 1000; ++i) o.set("k" + std::to_string(i), -i);  // re-adds at the end
    ASSERT_EQ(o.size(), 1000u);
    for (int i = 0; i < 1000; ++i) {
        const JsonValue* v = o.find("k" + std::to_string(i));
        ASSERT_NE(v, nullptr);
        ASSERT_EQ(v->as_int64(), -i);
    }
    // k0 was erased and re-added, so k1 now leads. k999, the last erased key, is the last
    // re-added.
    EXPECT_EQ(o.member(0).key, "k1");
    EXPECT_EQ(o.member(o.size() - 1).key, "k999");
    EXPECT_EQ(o.find("k1000"), nullptr);
    // A value built from the JsonObject must find members through its own copied index.
    const JsonValue copy = JsonValue(o);  // the copy's index must find the same members
    EXPECT_EQ(copy.find("k500")->as_int64(), -500);
}

TEST(JsonValue, CopiesAreDeepAndMovesEmpty) {
    JsonValue a =
        JsonValue::object({{"list", JsonValue::array({1, JsonValue::object({{"x", 2}})})}});
    JsonValue b = a;
    b.find("list")->as_array()[1].set("x", 3);
    b.find("list")->push_back("new");
    // The edits to b leave a unchanged, down to the nested object.
    EXPECT_EQ(write_json(a), R"({"list":[1,{"x":2}]})");
    EXPECT_EQ(write_json(b), R"({"list":[1,{"x":3},"new"]})");
    EXPECT_FALSE(a == b);

    JsonValue c = std::move(b);
    // A moved-from value is left null.
    EXPECT_TRUE(b.is_null());
    EXPECT_EQ(write_json(c), R"({"list":[1,{"x":3},"new"]})");

    // Assigning a part of a tree to the tree itself.
    JsonValue d = a;
    // The right side is part of d itself, and the result must be that part's content, {"x":2}.
    d = d.find("list")->as_array()[1];
    EXPECT_EQ(write_json(d), R"({"x":2})");
    JsonValue e = a;
    // The same with a move out of a part of e into e.
    e = std::move(*e.find("list"));
    EXPECT_EQ(write_json(e), R"([1,{"x":2}])");
}

TEST(JsonValue, EqualityIsStructuralAndOrdered) {
    EXPECT_EQ(JsonValue::object({{"a", 1}, {"b", 2}}), JsonValue::object({{"a", 1}, {"b", 2}}));
    // Member order counts for equality.
    EXPECT_NE(JsonValue::object({{"a", 1}, {"b", 2}}), JsonValue::object({{"b", 2}, {"a", 1}}));
    EXPECT_NE(JsonValue(1), JsonValue(1.0));  // "1" and "1.0" are different texts
    EXPECT_NE(JsonValue("1"), JsonValue(1));
    EXPECT_NE(JsonValue::array({1}), JsonValue::array({1, 2}));
    EXPECT_EQ(JsonValue(), JsonValue(nullptr));
}

// Trees far deeper than any reader allows, built in code: freeing, copying, comparing and
// writing them must not use the call stack per level.
TEST(JsonValue, DeepTreesNeedNoDeepStack) {
    constexpr int kDepth = 1'000'000;
    JsonValue root = JsonValue::array();
    JsonValue* tip = &root;
    for (int i = 0; i < kDepth; ++i) {
        // Odd steps add an array, and even steps add an object and then an array under its key
        // "k", so the tree is about 1.5 million levels below the root.
        tip = i % 2 ? &tip->push_back(JsonValue::array()) : &tip->push_back(JsonValue::object());
        if (i % 2 == 0) tip = &tip->set("k", JsonValue::array());
    }
    // Copying, comparing, writing and, at the end of the test, freeing all walk the whole depth.
    const JsonValue copy = root;
    EXPECT_TRUE(copy == root);
    const std::string text = write_json(copy);
    // Each level writes at least its two brackets, so the text is longer than 2 times kDepth.
    EXPECT_GT(text.size(), static_cast<std::size_t>(kDepth) * 2);
}

TEST(JsonWrite, EscapesWhatJsonRequires) {
    EXPECT_EQ(write_json(JsonValue("\"\\/\b\f\n\r\t\x01\x1f\x7f \u00e9\U0001F600")),
              "\"\\\"\\\\/\\b\\f\\n\\r\\t\\u0001\\u001f\x7f \u00e9\U0001F600\"");
    EXPECT_EQ(write_json(JsonValue(std::string("a\0b", 3))), "\"a\\u0000b\"");
    EXPECT_EQ(write_json(JsonValue::object({{"k\"ey\n", 1}})), "{\"k\\\"ey\\n\":1}");
}

TEST(JsonWrite, MalformedUtf8IsWrittenAsReplacementCharacters) {
    struct Case {
        std::string text;
        std::string written;  // between the quotes
    };
    const std::string fffd = "\xef\xbf\xbd";
    // Each byte that does not start a well-formed sequence becomes one replacement character, so
    // the three bytes of an encoded surrogate give three. A replacement character that is already
    // well-formed in the text stays as it is.
    const Case cases[] = {
        {"\xff", fffd},
        {"a\xe2\x82", "a" + fffd + fffd},                 // truncated sequence
        {"\xc0\xaf", fffd + fffd},                        // overlong encoding
        {"\xed\xa0\x80", fffd + fffd + fffd},             // a surrogate
        {"\x80x", fffd + "x"},                            // a lone continuation byte
        {"\xf4\x90\x80\x80", fffd + fffd + fffd + fffd},  // beyond U+10FFFF
        {"\"\xff\\", "\\\"" + fffd + "\\\\"},             // next to escapes
        {"\xc3\xa9\xef\xbf\xbd\xf0\x9f\x98\x80",
         "\xc3\xa9\xef\xbf\xbd\xf0\x9f\x98\x80"},  // well-formed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(write_json(JsonValue(c.text)), "\"" + c.written + "\"");
        // Keys go through the same replacement as values.
        EXPECT_EQ(write_json(JsonValue::object({{c.text, 1}})), "{\"" + c.written + "\":1}");
    }
}

}  // namespace
}  // namespace ov
