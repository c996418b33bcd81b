// Figures drawn from the answer's own values: keyed tables and plain numbers of one unit.
#include "figures/kinds/value_figures.h"

#include <gtest/gtest.h>

#include <string>

#include "harness/xml_check.h"
#include "json/json_read.h"

namespace ov::figures {
namespace {

ComputedValue value(const char* name, const char* unit, const char* meaning, const char* json) {
    // read_json's result is unwrapped with value(), so every JSON text the tests pass must parse.
    return {name, unit, meaning, read_json(json).value()};
}

// Only the values and the answer line are set; the context has no inputs.
FigureContext context_of(ComputedValues values) {
    FigureContext c;
    c.values = std::move(values);
    c.answer_line = "note";
    return c;
}

TEST(ComputedPhrase, TitlesOfComputedQuantities) {
    struct Case {
        const char* label;
        const char* phrase;
    };
    // A label beginning with "The" keeps its words and gets ", as computed"; others follow "The
    // computed", with "Removal" lowered but Q, BOD, Co-flow and X2 kept as written.
    const Case cases[] = {
        {"Removal efficiency", "The computed removal efficiency"},
        {"The flow", "The flow, as computed"},
        {"theory", "The computed theory"},
        {"Q", "The computed Q"},
        {"BOD load", "The computed BOD load"},
        {"Co-flow", "The computed Co-flow"},
        {"X2 ratio", "The computed X2 ratio"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(computed_phrase(c.label), c.phrase);
    }
    const std::string long_label(80, 'a');
    // 80 letters are cut to 67 and "..." is added, so the phrase is 13 + 67 + 3 = 83 characters
    // long.
    EXPECT_EQ(computed_phrase(long_label), "The computed " + std::string(67, 'a') + "...");
}

TEST(ValuesFigure, KeyedTablesOfNumbers) {
    const std::optional<FigureBody> two = values_figure(
        context_of({value("R", "%", "Removal efficiency", R"({"a": 1, "b": "x", "c": 2})")}), 2);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->title, "The computed removal efficiency");
    // The text "x" is left out, so the table shows the two numbers a and c.
    EXPECT_EQ(two->caption, "Removal efficiency for your inputs: a 1, c 2.");
    EXPECT_EQ(figtest::count_of(two->drawing, "<rect class=\"ovp-b\""), 2u);
    EXPECT_EQ(figtest::xml_fragment_error(two->drawing), "");

    // Too few numbers: the next table is tried; complex numbers are never tables.
    const std::optional<FigureBody> next =
        values_figure(context_of({value("z", "", "", R"({"re": 1, "im": 2})"),
                                  value("R", "", "", R"({"a": 1, "b": "x"})"),
                                  value("S", "", "the shares", R"({"p": 1, "q": 2})")}),
                      2);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->title, "The shares, as computed");
    // re beside a key other than im is not a complex number, so this is drawn as a table.
    EXPECT_TRUE(values_figure(context_of({value("h", "", "", R"({"re": 1, "x": 2})")}), 2));

    // Builds {"k0":0,"k1":1,...} with n entries.
    auto table_of = [](int n) {
        std::string json = "{";
        for (int i = 0; i < n; ++i)
            json += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
        return json + "}";
    };
    EXPECT_TRUE(values_figure(context_of({value("T", "", "", table_of(30).c_str())}), 2));
    // Thirty entries are drawn, thirty-one are not.
    EXPECT_FALSE(values_figure(context_of({value("T", "", "", table_of(31).c_str())}), 2));
}

TEST(AnswerBarsFigure, LargestGroupOfOneUnit) {
    // Two values in m (a and c) outnumber the one in s, so the m group is drawn.
    const std::optional<FigureBody> m = answer_bars_figure(
        context_of({value("a", "m", "", "1"), value("b", "s", "", "2"), value("c", "m", "", "3")}),
        2);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->title, "The computed values side by side");
    EXPECT_EQ(m->caption, "Every answer of one unit for your inputs: a (a) = 1; c (c) = 3.");
    EXPECT_NE(m->drawing.find(">Value (m)<"), std::string::npos);

    // A tie goes to the group of the earliest value.
    const std::optional<FigureBody> s =
        answer_bars_figure(context_of({value("a", "s", "", "1"), value("b", "s", "", "2"),
                                       value("c", "m", "", "3"), value("d", "m", "", "4")}),
                           2);
    ASSERT_TRUE(s);
    EXPECT_NE(s->drawing.find(">Value (s)<"), std::string::npos);

    // Fifteen numbers: 12 bars and items, and the count decides the title.
    ComputedValues many;
    for (int i = 0; i < 15; ++i)
        many.push_back(value(("v" + std::to_string(i)).c_str(), "kg", "", "1"));
    // Only 12 of the 15 get a bar and a caption item.
    const std::optional<FigureBody> twelve = answer_bars_figure(context_of(many), 2);
    ASSERT_TRUE(twelve);
    EXPECT_EQ(figtest::count_of(twelve->drawing, "<rect class=\"ovp-b\""), 12u);
    EXPECT_EQ(figtest::count_of(twelve->caption, ") = 1"), 12u);

    const std::optional<FigureBody> single = answer_bars_figure(
        context_of({value("x", "1", "", "0.5"), value("t", "", "", "\"text\"")}), 1);
    ASSERT_TRUE(single);
    EXPECT_EQ(single->caption, "The answer for your inputs: x (x) = 0.5.");
    EXPECT_NE(single->drawing.find(">Value<"), std::string::npos);
    // The same lone number with 2 instead of 1 as the last argument gives no figure.
    EXPECT_FALSE(answer_bars_figure(context_of({value("x", "1", "", "0.5")}), 2));
    // 1e999 lies beyond the range of a double, and no figure is drawn.
    EXPECT_FALSE(answer_bars_figure(context_of({value("x", "", "", "1e999")}), 1));
}

}  // namespace
}  // namespace ov::figures
