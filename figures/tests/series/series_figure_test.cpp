// The series figure: computed lists plotted against an increasing list, or every entry of a list
// (and up to two like it) as bars or a line.
#include <gtest/gtest.h>

#include <string>

#include "figures/kinds/answer_structure_figures.h"
#include "harness/golden.h"
#include "harness/kind_fixture.h"
#include "harness/xml_check.h"
#include "json/json_read.h"

namespace ov::figures {
namespace {

// Tests series_figure, which chooses between plotting computed lists against an increasing list
// and charting every entry of a list. The every-entry chart takes up to two more lists and draws
// bars, or a line past 40 entries. Golden tests run t_series through context_for, taking outputs
// from the thread_local series_answer() that SetUp clears. Table tests build contexts straight
// from one JSON object with context(), which needs no model. Assertions check titles and captions,
// count SVG classes and compare golden files.
figtest::Outputs& series_answer() {
    static thread_local figtest::Outputs outputs;
    return outputs;
}

// "[a, a + step, ...]" with n entries.
std::string ramp(std::size_t n, double first = 0.0, double step = 1.0) {
    std::string text = "[";
    for (std::size_t i = 0; i < n; ++i) {
        // std::to_string writes six decimals, so ramp(3, 0.5) gives "[0.500000, 1.500000,
        // 2.500000]".
        text += (i ? ", " : "") + std::to_string(first + step * static_cast<double>(i));
    }
    return text + "]";
}

// A context of answer values written as one JSON object, all without unit.
FigureContext context(const std::string& values) {
    FigureContext c;
    const JsonValue object = read_json(values).value();
    for (const JsonMember& m : object.as_object()) {
        // Members become values in the object's order, each with empty unit and empty third field.
        c.values.push_back({m.key, "", "", m.value});
    }
    c.answer_line = "y = 1";
    return c;
}

class SeriesFigureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        series_answer() = {};
        figtest::procedures()["t_series"] = [](const KeywordMap&) {
            return figtest::outputs(series_answer());
        };
    }

    Model model = figtest::make_model({figtest::capability("t_series", {{"n", "number", "steps"}},
                                                           {{"x", "time", "elapsed time"},
                                                            {"y1", "length", "water level"},
                                                            {"y2", "length", "sludge depth"},
                                                            {"flow_in", "flow_rate", "inflow"},
                                                            {"flow_out", "flow_rate", "outflow"},
                                                            {"station"}},
                                                           "x")});
};

TEST_F(SeriesFigureTest, XyPlotWithLegendGolden) {
    // x increases over five entries, so y1 and y2 are plotted against it.
    series_answer() = {{"x", read_json("[0, 1, 2, 3, 4]").value()},
                       {"y1", read_json("[0.5, 1.5, 2.5, 1.25, 0.75]").value()},
                       {"y2", read_json("[-0.5, 0.25, 1, 2, 3.5]").value()}};
    const std::optional<FigureBody> body =
        series_figure(figtest::context_for(model, "t_series", figtest::texts({{"n", "5"}})));
    ASSERT_TRUE(body);
    // With two y lists the title names x's description rather than a y list.
    EXPECT_EQ(body->title, "Value against elapsed time");
    EXPECT_EQ(body->caption,
              "The computed y1 and y2 plotted against x (5 points, from your inputs).");
    // One dot of radius 3.5 per point of each y list: 2 × 5 = 10.
    EXPECT_EQ(figtest::count_of(body->drawing, R"(r="3.5")"), 10u);
    EXPECT_EQ(figtest::count_of(body->drawing, R"(class="ovp-lt")"), 2u);
    figtest::expect_golden("series/golden/xy_with_legend.svg",
                           figtest::document_of(*body, " Your inputs: n = 5."));
}

TEST_F(SeriesFigureTest, EveryEntryBarsGolden) {
    // station is a text list as long as the flows, so its entries label the bars; flow_in comes
    // first.
    series_answer() = {{"station", read_json(R"(["north", "middle reach", "south"])").value()},
                       {"flow_in", read_json("[3.5, 1.25, 2]").value()},
                       {"flow_out", read_json("[2.5, 0.75, 1.5]").value()}};
    const std::optional<FigureBody> body =
        series_figure(figtest::context_for(model, "t_series", figtest::texts({{"n", "3"}})));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->title, "The computed flow_in, flow_out");
    EXPECT_EQ(body->caption,
              "Every entry of flow_in, flow_out as computed for your inputs (3 entries, flow_in "
              "first: 3.5, 1.25, 2).");
    // Long labels are cut and end in "...".
    EXPECT_NE(body->drawing.find(">middle ...</text>"), std::string::npos);
    figtest::expect_golden("series/golden/every_entry_bars.svg",
                           figtest::document_of(*body, " Your inputs: n = 3."));
}

TEST_F(SeriesFigureTest, WhichFigureTheListsGive) {
    struct Case {
        const char* name;
        std::string values;
        const char* title;  // empty: no figure
        const char* caption_part;
    };
    // Lists of one entry or of 401 give no figure, as do lists holding null, text or an
    // overflowing number. An increasing [1, 2, 3] is charted on its own, while a four-entry x
    // carries y. Only the first three of four y lists are plotted. Captions quote at most 8
    // entries, then "...". An every-entry chart stops at three lists.
    const Case cases[] = {
        {"a list of one entry", R"({"a": [1.5]})", "", ""},
        {"a list of 401 entries", R"({"a": )" + ramp(401, 0.5) + "}", "", ""},
        {"a list holding null", R"({"a": [1.5, null, 2]})", "", ""},
        {"a list holding text", R"({"a": [1.5, "x", 2]})", "", ""},
        {"a list holding a number beyond the doubles", R"({"a": [1.5, 1e999, 2]})", "", ""},
        {"an increasing list of 3 entries is no x list",
         R"({"x": [1, 2, 3], "y": [0.5, 0.25, 0.125]})", "The computed X", "(3 entries: 1, 2, 3)"},
        {"two increasing whole lists are drawn side by side",
         R"({"x": [1, 2, 3, 4, 5], "k": [2, 4, 6, 8, 10]})", "The computed x, k",
         "(5 entries, x first: 1, 2, 3, 4, 5)"},
        {"one y list", R"({"x": [1, 2, 3, 4], "y": [0.5, 0.25, 0.125, 0]})", "Y against X",
         "The computed y plotted against x (4 points"},
        {"four y lists: the first three", R"({"x": [1, 2, 3, 4], "a": [0.5, 1, 1, 1],
          "b": [1.5, 1, 1, 1], "c": [2.5, 1, 1, 1], "d": [3.5, 1, 1, 1]})",
         "Value against X", "The computed a and b and c plotted"},
        {"a 9-entry caption quotes 8", R"({"v": )" + ramp(9, 1, 1) + "}", "The computed V",
         "(9 entries: 1, 2, 3, 4, 5, 6, 7, 8, ...)."},
        {"an 8-entry caption quotes all", R"({"v": )" + ramp(8, 1, 1) + "}", "The computed V",
         "(8 entries: 1, 2, 3, 4, 5, 6, 7, 8)."},
        {"a third like list joins, a fourth does not",
         R"({"flow_a": [0.5, 1], "flow_b": [1.5, 2], "flow_c": [2.5, 3], "flow_d": [3.5, 4]})",
         "The computed flow_a, flow_b, flow_c", "flow_a first: 0.5, 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<FigureBody> body = series_figure(context(c.values));
        // An empty title marks a case that must give no figure.
        if (std::string(c.title).empty()) {
            EXPECT_FALSE(body);
            continue;
        }
        ASSERT_TRUE(body);
        EXPECT_EQ(body->title, c.title);
        EXPECT_NE(body->caption.find(c.caption_part), std::string::npos) << body->caption;
        EXPECT_EQ(figtest::xml_fragment_error(body->drawing), "");
    }
}

TEST_F(SeriesFigureTest, StemsDotsBarsAndLines) {
    struct Case {
        const char* name;
        std::string values;
        std::size_t stems;  // zero-line stems of the points
        std::size_t dots;
        std::size_t bars;
        bool line;  // drawn by the line chart of every entry, clipped to the plot
    };
    const std::string fractions41 = ramp(41, 0.5, 0.25);
    const std::string fractions201 = ramp(201, 0.5, 0.25);
    // Stems appear up to 40 points and vanish at 41, and dots stop after 200 points. A list of 40
    // entries is drawn as bars, while 41 become a clipped line with a dot per entry.
    const Case cases[] = {
        {"40 points have stems", R"({"x": )" + ramp(40) + R"(, "y": )" + ramp(40, 0.5) + "}", 40,
         40, 0, false},
        {"41 points have none", R"({"x": )" + ramp(41) + R"(, "y": )" + fractions41 + "}", 0, 41, 0,
         false},
        {"dots only on the first 200 points",
         R"({"x": )" + ramp(201) + R"(, "y": )" + fractions201 + "}", 0, 200, 0, false},
        {"every entry of 40 as bars", R"({"v": )" + ramp(40, 40, -1) + "}", 0, 0, 40, false},
        {"every entry of 41 as a line", R"({"v": )" + ramp(41, 41, -1) + "}", 0, 41, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<FigureBody> body = series_figure(context(c.values));
        ASSERT_TRUE(body);
        const std::string& d = body->drawing;
        EXPECT_EQ(figtest::count_of(d, R"(<circle class="ovp-d")"), c.dots);
        // Stems run from the zero line, grid lines from the frame's edges.
        EXPECT_EQ(figtest::count_of(d, R"(<line class="ovp-g")") -
                      figtest::count_of(d, R"(y1="44" x2=)") -
                      figtest::count_of(d, R"(<line class="ovp-g" x1="96")"),
                  c.stems);
        EXPECT_EQ(figtest::count_of(d, R"(<rect class="ovp-b)"), c.bars);
        // A clip path appears exactly when the line chart is drawn.
        EXPECT_EQ(d.find("CLIPID") != std::string::npos, c.line);
    }
}

TEST_F(SeriesFigureTest, BarLabelsFromATextListOfTheSameLength) {
    // name matches v's length, so it labels the bars, cut to "a very ..."; other has three entries
    // and is ignored.
    const std::optional<FigureBody> labelled =
        series_figure(context(R"({"name": ["a very long name", "b"], "other": ["p", "q", "r"],
                   "v": [1.5, 2.5]})"));
    ASSERT_TRUE(labelled);
    EXPECT_NE(labelled->drawing.find(">a very ...</text>"), std::string::npos);
    const std::optional<FigureBody> numbered =
        series_figure(context(R"({"other": ["p", "q", "r"], "v": [1.5, 2.5]})"));
    ASSERT_TRUE(numbered);
    EXPECT_NE(numbered->drawing.find(">2</text>"), std::string::npos);
    EXPECT_EQ(numbered->drawing.find(">q</text>"), std::string::npos);
}

}  // namespace
}  // namespace ov::figures
