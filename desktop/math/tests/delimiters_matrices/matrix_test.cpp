// Matrices: a grid of text-style cells centred on the axis between drawn delimiters.
#include "harness/math_layout_fixture.h"

namespace ov::math {
namespace {

using namespace testing;

TEST(Matrix, TwoByTwoInParentheses) {
    // Cells at 20: a and c 10 wide with ascent 10.8; b and d tall (14.8). Each row is 14.8 + 4
    // high, 5.6 apart: 43.2 in all, its top 6 + 21.6 above the baseline.
    const MathBox box = lay(R"j(["m",[[["i","a"],["i","b"]],[["i","c"],["i","d"]]],"(",")"])j", 20.0f);
    const float left = 9 + 3.6f;
    struct Cell {
        const char* text;
        float x, baseline;
    };
    const Cell cells[] = {
        {"a", left, -12.8f}, {"b", left + 26, -12.8f}, {"c", left, 11.6f}, {"d", left + 26, 11.6f}};
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.text);
        const Point at = baseline_of(run(box, c.text));
        EXPECT_NEAR(at.x, c.x, TOL);
        EXPECT_NEAR(at.y, c.baseline, TOL);
    }
    EXPECT_NEAR(box.width, 9 + 3.6f + 36 + 3.6f + 9, TOL);
    const std::vector<const Polyline*> parens = items_of<Polyline>(box);
    ASSERT_EQ(parens.size(), 2u);
    EXPECT_NEAR(parens[0]->points.front().y, -(27.6f + 1.2f), TOL);
    EXPECT_NEAR(parens[0]->points.back().y, 15.6f + 1.2f, TOL);
    EXPECT_NEAR(parens[1]->points.front().x, 9 + 3.6f + 36 + 3.6f + 0.3f * 9, TOL);
    EXPECT_NEAR(box.ascent, 28.8f, TOL);
    EXPECT_NEAR(box.descent, 16.8f, TOL);
    EXPECT_FALSE(box.italic_letter);
}

TEST(Matrix, EmptyMatrixStillHasItsDelimiters) {
    const MathBox box = lay(R"j(["m",[],"(",")"])j", 20.0f);
    const std::vector<const Polyline*> parens = items_of<Polyline>(box);
    ASSERT_EQ(parens.size(), 2u);
    EXPECT_NEAR(parens[0]->points.front().y, -7.2f, TOL);  // 0.36 em above
    EXPECT_NEAR(parens[0]->points.back().y, 1.2f, TOL);    // 0.06 em below
    EXPECT_NEAR(box.width, 9 + 3.6f + 3.6f + 9, TOL);

    const MathBox bare = lay(R"j(["m",[],"",""])j", 20.0f);
    EXPECT_TRUE(bare.items.empty());
    EXPECT_NEAR(bare.width, 0.0f, TOL);
    EXPECT_NEAR(bare.ascent, 6.0f, TOL);
    EXPECT_NEAR(bare.descent, 0.0f, TOL);
}

TEST(Matrix, RaggedRowsLeaveHoles) {
    // Rows of 2 and 1 cells; "xyz" sets the first column's width, "w" only the second's.
    const MathBox box = lay(R"j(["m",[[["i","a"],["i","w"]],[["i","xyz"]]],"",""])j", 20.0f);
    EXPECT_NEAR(box.width, 30 + 16 + 10, TOL);
    EXPECT_NEAR(baseline_of(run(box, "a")).x, 10, TOL);
    EXPECT_NEAR(baseline_of(run(box, "w")).x, 46, TOL);
    EXPECT_NEAR(baseline_of(run(box, "xyz")).x, 0, TOL);
    // A row that is not an array is an empty row of nominal height.
    const MathBox odd = lay(R"j(["m",[[["i","a"]],5],"",""])j", 20.0f);
    EXPECT_NEAR(odd.ascent + odd.descent, 14 + 4 + 5.6f + 14 + 4, TOL);
}

TEST(Matrix, AlignmentsPlaceCellsAndGaps) {
    // Four columns of widths 20, 10, 20, 10 in one row with a second row of 10-wide cells.
    const char* rows = R"j([[["i","ab"],["i","c"],["i","de"],["i","f"]],[["i","g"],["i","h"],["i","k"],["i","m"]]])j";
    struct Case {
        const char* alignment;
        std::vector<float> second_row_x;
        float width;
    };
    const Case cases[] = {
        {"\"l\"", {0, 40, 70, 110}, 120},
        {"\"rl\"", {10, 40, 60, 90}, 100},  // right, left, right, left; gaps 1 em, 0, 1 em
        {"\"c\"", {5, 36, 67, 98}, 108},
        {"\"r\"", {5, 36, 67, 98}, 108},
        {"\"lr\"", {5, 36, 67, 98}, 108},
        {"\"L\"", {5, 36, 67, 98}, 108},
        {"7", {5, 36, 67, 98}, 108},  // not a text: the default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        const MathBox box = lay(std::string(R"j(["m",)j") + rows + R"j(,"","",)j" + c.alignment + "]", 20.0f);
        const char* second[] = {"g", "h", "k", "m"};
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(run(box, second[j]).pos.x, c.second_row_x[j], TOL) << j;
        EXPECT_NEAR(box.width, c.width, TOL);
    }
}

TEST(Matrix, CellsAreInTextStyleEvenInADisplayFormula) {
    const MathBox box = lay(R"j(["m",[[["f",["i","a"],["i","b"]]]],"[","]"])j", 20.0f, true);
    EXPECT_FLOAT_EQ(run(box, "a").text->size, 0.71f * 20.0f);
}

}  // namespace
}  // namespace ov::math
