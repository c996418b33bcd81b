// The plane figure: the rows of a two-column matrix input as points (coloured, with squares,
// stars and a separating line), else the two-entry vectors of inputs and answer as arrows.
#include <gtest/gtest.h>

#include <string>

#include "figures/kinds/answer_structure_figures.h"
#include "harness/golden.h"
#include "harness/kind_fixture.h"
#include "harness/xml_check.h"
#include "json/json_read.h"

namespace ov::figures {
namespace {

// Checks plane_points_figure in its two forms: points from a two-column matrix input, and arrows
// from two-entry vectors. Each test builds its context in one of two ways. It either hands values
// straight to context(), which skips solving, or sets plane_points_answer() and lets
// figtest::context_for run the t_plane procedure that SetUp registers to return them. That answer
// store is thread_local and emptied in SetUp, so no test sees another's outputs. Assertions count
// SVG class names and compare whole documents with golden files.
figtest::Outputs& plane_points_answer() {
    static thread_local figtest::Outputs outputs;
    return outputs;
}

// value() is taken on the parse result unchecked, so the text must be valid JSON. Callers pass "1"
// for category lists and "s" to give an answer a unit other than the default.
ComputedValue value(const char* name, const char* json, const char* unit = "m") {
    return {name, unit, "", read_json(json).value()};
}

// Each row is its index then 1, so n = 3 gives "0 1; 1 1; 2 1". It is used where only the row
// count matters.
std::string rows_text(std::size_t n) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += (i ? "; " : "") + std::to_string(i) + " 1";
    return text;
}

class PlanePointsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plane_points_answer() = {};
        // The procedure ignores its keywords and returns whatever the test stored, so context_for
        // yields exactly those outputs.
        figtest::procedures()["t_plane"] = [](const KeywordMap&) {
            return figtest::outputs(plane_points_answer());
        };
    }

    // The one capability declares every input kind the figure examines. It has two length
    // matrices, number vectors and a scalar offset for the line, length vectors for arrows, and a
    // time vector and an edges input for the refusals.
    Model model = figtest::make_model(
        {figtest::capability("t_plane",
                             {{"P", "length", "points", "matrix"},
                              {"Q", "length", "more points", "matrix"},
                              {"w", "number", "normal", "vector"},
                              {"b", "number", "offset"},
                              {"p", "number", "probe", "vector"},
                              {"u", "length", "first vector", "vector"},
                              {"v", "length", "second vector", "vector"},
                              {"t", "time", "a time vector", "vector"},
                              {"g", "number", "a network", "edges"}},
                             {{"r", "length", "result"}, {"s", "length", "other result"}}, "r")});

    // No solve happens here: values are used as given and only the input descriptions come from
    // the model, so any answer can be paired with any inputs.
    FigureContext context(std::vector<ComputedValue> values, RequestInputs inputs) const {
        FigureContext c;
        c.values = std::move(values);
        c.input_descs = input_descriptions(model, "t_plane");
        c.inputs = std::move(inputs);
        return c;
    }
};

TEST_F(PlanePointsTest, VectorsWithAZeroVectorGolden) {
    // No P is entered, so the figure falls back to arrows from the two-entry vectors u, v and r.
    plane_points_answer() = {{"r", read_json("[0.5, 0.5]").value()}};
    const std::optional<FigureBody> body = plane_points_figure(
        figtest::context_for(model, "t_plane", figtest::texts({{"u", "1, 0"}, {"v", "0, 0"}})));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->title, "The vectors in the plane");
    EXPECT_EQ(body->caption,
              "Each vector drawn from the origin: u = (1, 0), r = (0.5, 0.5) (answers drawn "
              "bold). Zero (not drawn): v.");
    // The input is grey; the answer, second of the kept vectors, takes the second colour.
    EXPECT_EQ(figtest::count_of(body->drawing, R"(<line class="ovp-c4")"), 1u);
    EXPECT_EQ(figtest::count_of(body->drawing, R"(<line class="ovp-c2")"), 1u);
    EXPECT_EQ(figtest::count_of(body->drawing, R"(<circle class="ovp-d2")"), 1u);
    figtest::expect_golden("plane_points/golden/vectors_with_zero.svg",
                           figtest::document_of(*body, " Your inputs: u = 1, 0, v = 0, 0."));
}

TEST_F(PlanePointsTest, PointsColouredWithSquaresStarAndLine) {
    // cls has one entry per row of P, so it colours the points. Q's two rows become squares, the
    // two-entry p a star, and w with b the dashed line.
    const std::optional<FigureBody> body = plane_points_figure(context(
        {value("cls", "[0, 1, 1, 0, 2]", "1")}, figtest::texts({{"P", "0 0; 1 0; 0 1; 1 1; 2 2"},
                                                                {"Q", "3 3; 4 4"},
                                                                {"w", "1, -1"},
                                                                {"b", "0.5"},
                                                                {"p", "2, 3"}})));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->title, "The points of P in the plane");
    EXPECT_EQ(body->caption,
              "The 5 rows of P as points (first column across, second up), coloured by cls. "
              "Squares: Q (2 points). Star: p = (2, 3). Line: where w.x + b = 0.");
    const std::string& d = body->drawing;
    EXPECT_EQ(figtest::xml_fragment_error(d), "");
    // Categories 0, 1, 2 in the order the points meet them.
    const std::size_t first = d.find(R"(<circle class=")");
    std::string classes;
    // Collects each circle's class in drawing order. 15 is the length of <circle class=", so at +
    // 15 is the first character of the class name.
    for (std::size_t at = first; at != std::string::npos; at = d.find("<circle class=\"", at + 1)) {
        classes += d.substr(at + 15, d.find('"', at + 15) - at - 15) + " ";
    }
    // The first category met (0) takes plain ovp-d, then 1 takes ovp-d2 and 2 takes ovp-d3, and
    // repeats reuse their class.
    EXPECT_EQ(classes, "ovp-d ovp-d2 ovp-d2 ovp-d ovp-d3 ");
    EXPECT_EQ(figtest::count_of(d, R"(class="ovp-lt")"), 3u);
    EXPECT_NE(d.find(">cls 2</text>"), std::string::npos);
    EXPECT_EQ(figtest::count_of(d, R"(<rect class="ovp-k")"), 2u);
    EXPECT_EQ(figtest::count_of(d, R"(<path class="ovp-m")"), 1u);
    EXPECT_EQ(figtest::count_of(d, R"(stroke-dasharray="6 4")"), 1u);
    EXPECT_NE(d.find(R"(<clipPath id="CLIPID">)"), std::string::npos);
    figtest::expect_golden("plane_points/golden/points_squares_star_line.svg",
                           figtest::document_of(*body));
}

TEST_F(PlanePointsTest, WhatThePointsFormDraws) {
    struct Case {
        const char* name;
        std::vector<ComputedValue> values;
        RequestInputs inputs;
        const char* caption_tail;  // the caption after the points sentence
        std::size_t legend_items;
    };
    // Each case varies one thing beside the points. Five categories exceed the legend. A vertical
    // line is w = (2, 0), b = -1, i.e. x = 0.5, and is still drawn. A 21-row Q is not drawn as
    // squares. A three-entry p, as long as P, colours the points by its two values instead of
    // becoming a star.
    const Case cases[] = {
        {"five categories: the fifth repeats the first colour and no legend is drawn",
         {value("cls", R"(["a", "b", "c", "d", "e"])", "1")},
         figtest::texts({{"P", "0 0; 1 0; 0 1; 1 1; 2 2"}}),
         "",
         0},
        {"a normal of zero draws no line",
         {},
         figtest::texts({{"P", rows_text(3).c_str()}, {"w", "0, 0"}, {"b", "1"}}),
         "",
         0},
        {"a normal without an offset draws no line",
         {},
         figtest::texts({{"P", rows_text(3).c_str()}, {"w", "1, 1"}}),
         "",
         0},
        {"a vertical line",
         {},
         figtest::texts({{"P", rows_text(3).c_str()}, {"w", "2, 0"}, {"b", "-1"}}),
         " Line: where w.x + b = 0.",
         0},
        {"an answer table of points",
         {value("centres", "[[1, 2], [3, 4]]")},
         figtest::texts({{"P", rows_text(3).c_str()}}),
         " Squares: centres (2 points).",
         0},
        {"a second matrix of more than 20 rows is no point set",
         {},
         figtest::texts({{"P", rows_text(3).c_str()}, {"Q", rows_text(21).c_str()}}),
         "",
         0},
        {"colouring by a vector input",
         {},
         figtest::texts({{"P", rows_text(3).c_str()}, {"p", "1, 2, 1"}}),
         "",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<FigureBody> body = plane_points_figure(context(c.values, c.inputs));
        ASSERT_TRUE(body);
        const std::string& caption = body->caption;
        // The tail starts after the first period following "second up)". For "...second up),
        // coloured by cls. Line: where w.x + b = 0." it is " Line: where w.x + b = 0.".
        EXPECT_EQ(caption.substr(caption.find('.', caption.find("second up)")) + 1),
                  c.caption_tail);
        EXPECT_EQ(figtest::count_of(body->drawing, R"(class="ovp-lt")"), c.legend_items);
    }
}

TEST_F(PlanePointsTest, Refusals) {
    struct Case {
        const char* name;
        std::vector<ComputedValue> values;
        RequestInputs inputs;
    };
    // Each case leaves nothing drawable: 401 rows with no answer vector, too few rows or not two
    // columns, any edges input, no answer vector, one vector left once zero ones drop, or vectors
    // of mixed units.
    const Case cases[] = {
        {"401 rows and no answer vector", {}, figtest::texts({{"P", rows_text(401).c_str()}})},
        {"2 rows", {value("r", "[1, 2]")}, figtest::texts({{"P", "0 0; 1 1"}})},
        {"3 columns", {value("r", "[1, 2]")}, figtest::texts({{"P", "0 0 0; 1 1 1; 2 2 2"}})},
        {"an edges input",
         {value("r", "[1, 2]")},
         figtest::texts({{"P", rows_text(3).c_str()}, {"g", "a-b"}})},
        {"only input vectors", {}, figtest::texts({{"u", "1, 0"}, {"v", "0, 1"}})},
        {"a single vector after the zero vectors",
         {value("r", "[1, 2]")},
         figtest::texts({{"v", "0, 0"}})},
        {"an input vector of another unit",
         {value("r", "[1, 2]")},
         figtest::texts({{"t", "1, 0"}})},
        {"an answer vector of another unit", {value("r", "[1, 2]"), value("s", "[2, 1]", "s")}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(plane_points_figure(context(c.values, c.inputs)));
    }
}

TEST_F(PlanePointsTest, TheAnswerTestComesBeforeTheCutToFive) {
    // Five input vectors come first; the only answer vector, sixth, lets the figure be drawn and
    // is then cut.
    const std::optional<FigureBody> body = plane_points_figure(
        context({value("r", "[3, 3]")},
                figtest::texts(
                    {{"u", "1, 0"}, {"v", "0, 1"}, {"u", "2, 0"}, {"v", "0, 2"}, {"u", "3, 0"}})));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->caption.find("r = "), std::string::npos) << body->caption;
    // Every drawn vector is an input, each a grey line with a grey end dot.
    EXPECT_EQ(figtest::count_of(body->drawing, R"(<line class="ovp-c4")"), 5u);
    EXPECT_EQ(figtest::count_of(body->drawing, R"(<circle class="ovp-d4")"), 5u);
}

}  // namespace
}  // namespace ov::figures
