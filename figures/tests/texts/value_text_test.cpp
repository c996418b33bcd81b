// An answer as the figures see it: values with meanings, their texts, curve values and labels.
#include <gtest/gtest.h>

#include <string>

#include "figures/computed_values.h"
#include "figures/read_matrix.h"
#include "harness/synthetic_model.h"
#include "json/json_read.h"

namespace ov::figures {
namespace {

// Parses a JSON literal and takes its value directly; every literal in this file is expected to
// parse.
JsonValue json(const char* text) {
    return read_json(text).value();
}

TEST(ValueText, EveryKindOfValue) {
    struct Case {
        const char* name;
        const char* unit;
        const char* value;
        std::optional<std::string> text;
    };
    // Expected texts show these rules. The unit "1" is dropped. Large numbers use exponent form
    // with four significant digits. A non-finite number gives no text. Arrays longer than four end
    // in "..." with the unit after the bracket, and mixed arrays give no text. A re/im object is
    // written as a complex number. true is written as "yes". Strings appear bare, except that an
    // empty string or the 49-character one gives no text. null gives no text.
    const Case cases[] = {
        {"L", "kg/d", "12.5", "L = 12.5 kg/d"},
        {"X", "1", "0.25", "X = 0.25"},
        {"X", "", "1234567", "X = 1.235e+06"},
        {"big", "m", "1e999", std::nullopt},
        {"c", "mg/L", "[1, 2, 3, 4, 5, 6]", "c = [1, 2, 3, 4, ...] mg/L"},
        {"c", "mg/L", "[1, 2, 3]", "c = [1, 2, 3] mg/L"},
        {"mixed", "", "[1, 2, \"a\"]", std::nullopt},
        {"z", "m", R"({"re": 2, "im": -0.5})", "z = 2 - 0.5i"},
        {"ok", "", "true", "ok = yes"},
        {"cls", "", "\"moderately hard\"", "cls = moderately hard"},
        {"long", "", "\"0123456789012345678901234567890123456789012345678\"", std::nullopt},
        {"empty", "", "\"\"", std::nullopt},
        {"none", "", "null", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(value_text({c.name, c.unit, "", json(c.value)}), c.text);
    }
    // An array of 401 numbers gives no text, even though every entry is a number.
    JsonArray many(401, JsonValue(1));
    EXPECT_EQ(value_text({"many", "", "", JsonValue(many)}), std::nullopt);
}

TEST(ValueText, CurveValuesAndLabels) {
    const ComputedValues values = {
        {"C", "mg/L", "concentration profile", json("[1, 2, 3]")},
        {"Q", "m^3/s", "", json("2.5")},
        {"S", "1", "settled share", json("\"x\"")},
    };
    // Entry indices start at 0, so C entry 2 is 3. An index past the end, an entry of a scalar, or
    // a whole string value gives nothing.
    EXPECT_EQ(curve_value(values, CurveRef::entry("C", 2)), 3.0);
    EXPECT_EQ(curve_value(values, CurveRef::entry("C", 3)), std::nullopt);
    EXPECT_EQ(curve_value(values, CurveRef::entry("Q", 0)), std::nullopt);
    EXPECT_EQ(curve_value(values, CurveRef::whole("Q")), 2.5);
    EXPECT_EQ(curve_value(values, CurveRef::whole("S")), std::nullopt);
    // A label uses the meaning with its first letter raised, and numbers the entry from 1. It adds
    // the unit in parentheses unless the unit is "1", and falls back on the name when there is no
    // meaning.
    EXPECT_EQ(curve_label(values, CurveRef::entry("C", 0)),
              "Concentration profile, entry 1 (mg/L)");
    EXPECT_EQ(curve_label(values, CurveRef::whole("Q")), "Q (m^3/s)");
    EXPECT_EQ(curve_label(values, CurveRef::whole("S")), "Settled share");
    EXPECT_EQ(curve_label(values, CurveRef::whole("absent")), "Absent");
    EXPECT_EQ(curve_name(CurveRef::entry("C", 0)), "C[1]");
    // An output label is the meaning as written, or the name when there is none. The category is
    // the string value itself.
    EXPECT_EQ(output_label(values, "S"), "settled share");
    EXPECT_EQ(output_label(values, "Q"), "Q");
    EXPECT_EQ(output_category(values, std::string("S")), "x");
    EXPECT_EQ(output_category(values, std::nullopt), std::nullopt);
}

TEST(ReadMatrix, RectangularArraysOfFiniteNumbers) {
    auto rows_of = [](std::size_t rows, std::size_t cols) {
        JsonArray m(rows, JsonValue(JsonArray(cols, JsonValue(1.5))));
        return JsonValue(m);
    };
    const std::optional<Matrix> m = read_matrix(json("[[1, 2, 3], [4, 5, 6]]"));
    ASSERT_TRUE(m);
    EXPECT_EQ((*m)[1][2], 6);
    // 40 by 40 is accepted, while 41 in either dimension is refused below.
    EXPECT_TRUE(read_matrix(rows_of(40, 40)));
    // Refused shapes include ragged rows, an empty row, an empty array, a flat list, a non-number,
    // an overflowing number and an object.
    const char* refused[] = {"[[1, 2, 3], [4, 5]]", "[[], [1]]", "[]", "[1, 2]",
                             "[[1, \"a\"]]",        "[[1e999]]", "{}"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(read_matrix(json(text)));
    }
    EXPECT_FALSE(read_matrix(rows_of(41, 2)));
    EXPECT_FALSE(read_matrix(rows_of(2, 41)));
}

TEST(AnswerValues, MeaningsFromTheDeclaredOutputs) {
    // The capability "t_two" declares X and L with meanings, and the answer also carries an
    // undeclared "extra".
    const Model model = figtest::make_model({figtest::capability(
        "t_two", {}, {{"X", "number", "a share"}, {"L", "length", "a length"}}, "X")});
    Answer answer;
    answer.outcome = "SOLVED";
    answer.values = {
        {"X", JsonValue(0.5), "1"}, {"L", JsonValue(3.0), "kg/d"}, {"extra", JsonValue(1), ""}};
    const ComputedValues values = answer_values(model, "t_two", answer);
    // Values keep the answer's order and units. The meanings come from the declared outputs, and
    // an undeclared value keeps an empty meaning.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].meaning, "a share");
    EXPECT_EQ(values[1].unit, "kg/d");
    EXPECT_EQ(values[2].meaning, "");
    EXPECT_EQ(*value_text(values[0]), "X = 0.5");
    // 3.0 is written as 3.
    EXPECT_EQ(*value_text(values[1]), "L = 3 kg/d");
    // A key that names no procedure: the primary value alone, or nothing without one.
    answer.value = 7.0;
    answer.target = "y";
    answer.unit = "m";
    const ComputedValues primary = answer_values(model, "no_such_key", answer);
    ASSERT_EQ(primary.size(), 1u);
    EXPECT_EQ(primary[0].name, "y");
    EXPECT_EQ(*finite_number(primary[0].value), 7.0);
    answer.value.reset();
    // With neither a procedure nor a primary value there is nothing to show.
    EXPECT_TRUE(answer_values(model, "no_such_key", answer).empty());
}

}  // namespace
}  // namespace ov::figures
