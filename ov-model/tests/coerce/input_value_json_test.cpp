/*
 * Checks how parsed JSON becomes an InputValue and how display_input_value renders values in the
 * Python-like repr that coercion messages quote.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "coerce/input_value.h"
#include "harness/input_values.h"
#include "json/json_read.h"

namespace ov {
namespace {

using test::integer;
using test::json;
using test::real;
using test::text;

// A JSON number becomes an integer only when written without a fraction or exponent and within
// int64. 2^63 turns into a float, and 1e400 shows as nan. "5.0" and "1e3" stay floats shown with
// ".0", and -0 is the integer 0.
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
        InputValue v = input_value_from_json(read_json(c.doc).value());
        EXPECT_EQ(v.is_integer(), c.integer);
        EXPECT_EQ(display_input_value(v), c.display);
    }
}

TEST(DisplayInputValue, ShowsValuesAsPythonReprs) {
    EXPECT_EQ(display_input_value(text("7 lightyears")), "'7 lightyears'");
    // Double quotes are used when the text holds a single quote and no double quote; with both,
    // the text gets single quotes and an escaped one inside.
    EXPECT_EQ(display_input_value(text("it's")), "\"it's\"");
    EXPECT_EQ(display_input_value(text("'\"")), "'\\'\"'");
    EXPECT_EQ(display_input_value(text("a\tb")), "'a\\tb'");
    EXPECT_EQ(display_input_value(integer(-3)), "-3");
    EXPECT_EQ(display_input_value(real(1e16)), "1e+16");
    EXPECT_EQ(display_input_value(real(NAN)), "nan");
    EXPECT_EQ(display_input_value(json("false")), "False");
}

}  // namespace
}  // namespace ov
