// The truth-table and Karnaugh writers, and the small functions of truth-table figures.
#include "figures/svg/truth_grids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "figures/truth_values.h"
#include "harness/xml_check.h"

namespace ov::figures {
namespace {

// truth_table_grid gets the variable names, one column y with four cells (0, 2, NaN and a missing
// value), ringed row index 2 and the title; the checks look for exact pieces of the written SVG.
TEST(TruthGridTest, TwoVariablesAndOneColumn) {
    std::string out;
    // Ringed row 2 sits below the 24-high header and two rows: 124 + 24 + 2 × 24 = 196, the y of
    // the ring frame checked below. That frame is 2 wider than the grid on each side: x 150 = 152
    // − 2 and width 220 = 3 × 72 + 4.
    truth_table_grid(out, {"A", "B"}, {{"y", {0.0, 2.0, std::nan(""), std::nullopt}}}, 2, "y = 1");
    // The empty expected text means the fragment parsed as XML with no error.
    EXPECT_EQ(figtest::xml_fragment_error(out), "");
    // h 24, w 72, top 124, left 152, font 14.
    EXPECT_EQ(out.rfind(R"(<text class="ovp-mt" x="96" y="20">y = 1</text>)", 0), 0u);
    // The A header is centred in the first 72-wide column: 152 + 72 / 2 = 188.
    EXPECT_NE(out.find(R"(<text class="ovp-bt" x="188.0" y="141.3" text-anchor="middle" )"
                       R"(font-size="14">A</text>)"),
              std::string::npos);
    // The vertical rule at x 296 = 152 + 2 × 72 parts the two variable columns from y and runs the
    // full height, 124 + 5 × 24 = 244. The horizontal one at y 148 closes the header across all
    // three columns, from 152 to 368.
    EXPECT_NE(out.find(R"(<line class="ovp-g" x1="296.0" y1="124.0" x2="296.0" y2="244.0"/>)"
                       R"(<line class="ovp-g" x1="152.0" y1="148.0" x2="368.0" y2="148.0"/>)"),
              std::string::npos);
    // Row 0 is all false; a zero cell is grey, 2 and NaN in colour, a missing value a dash.
    EXPECT_NE(out.find(R"(<rect class="ovp-b4" x="299.0" y="149.0" width="66.0" height="22.0"/>)"),
              std::string::npos);
    // The class prefix also matches ovp-b4, so this count of 2 includes the rect found just above.
    EXPECT_EQ(figtest::count_of(out, R"(<rect class="ovp-b")"), 2u);
    // Only the missing cell is written as a dash.
    EXPECT_EQ(figtest::count_of(out, ">-</text>"), 1u);
    // The ringed row frames the whole row.
    EXPECT_NE(out.find(R"(<rect class="ovp-k" x="150.0" y="196.0" width="220.0" height="24.0"/>)"),
              std::string::npos);
}

// No ring index and an empty title here; four variables give the grid 16 rows.
TEST(TruthGridTest, FourVariablesWriteTheExactFontSize) {
    std::string out;
    truth_table_grid(out, {"a", "b", "c", "d"}, {{"long column name", {}}}, std::nullopt, "");
    // The font size is written with the full digits of the double, unlike the one-decimal
    // coordinates.
    EXPECT_NE(out.find(R"(font-size="12.705882352941178")"), std::string::npos);
    // The column has no cells at all, so every one of the 16 rows shows a dash.
    EXPECT_EQ(figtest::count_of(out, ">-</text>"), 16u);
    // Without a ring index there is no ovp-k frame anywhere.
    EXPECT_EQ(out.find("ovp-k"), std::string::npos);
    // Names are cut to the column width: 72 / 6.8 gives 10 characters.
    EXPECT_NE(out.find(">long co...</text>"), std::string::npos);
}

// Five variables give 4 rows by 8 columns and six give 8 by 8. In both, the three column bits run
// in Gray code, so each label differs from the last in one bit.
TEST(TruthGridTest, KarnaughMapsFollowTheGrayCode) {
    struct Case {
        std::size_t variables;
        std::size_t rows;
        std::size_t columns;
        const char* cell;    // the third cell of the first row, which has no value
        const char* labels;  // the column labels in order
    };
    const Case cases[] = {
        {5, 4, 8, R"(<rect class="ovp-f" x="215.0" y="74.0" width="45.5" height="45.5"/>)",
         "000 001 011 010 110 111 101 100 "},
        {6, 8, 8, R"(<rect class="ovp-f" x="250.0" y="74.0" width="28.0" height="28.0"/>)",
         "000 001 011 010 110 111 101 100 "},
    };
    const std::vector<std::string> names = {"a", "b", "c", "d", "e", "f"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variables);
        std::string out;
        // Only the first two rows have values: the other cells stay empty.
        karnaugh_grid(out, {names.begin(), names.begin() + c.variables}, {0.0, 1.0}, 1, "");
        EXPECT_EQ(figtest::xml_fragment_error(out), "");
        // The two cells with values take other classes, so ovp-f marks only the rest.
        EXPECT_EQ(figtest::count_of(out, "<rect class=\"ovp-f\""), c.rows * c.columns - 2);
        EXPECT_NE(out.find(c.cell), std::string::npos);
        std::string labels;
        // Column labels are the only texts at y 68.0 with a middle anchor. Each match is followed
        // by its three bits, which are collected in drawing order.
        const std::string column_label = R"(y="68.0" text-anchor="middle">)";
        for (std::size_t at = out.find(column_label); at != std::string::npos;
             at = out.find(column_label, at + 1)) {
            labels += out.substr(at + column_label.size(), 3) + " ";
        }
        EXPECT_EQ(labels, c.labels);
        // There is one ring and one ovp-b4 cell, whatever the map size.
        EXPECT_EQ(figtest::count_of(out, R"(<rect class="ovp-k")"), 1u);
        EXPECT_EQ(figtest::count_of(out, R"(<rect class="ovp-b4")"), 1u);
    }
}

TEST(TruthGridTest, KarnaughTitlesNameTheRowAndColumnVariables) {
    std::string out;
    // With five names, the first two label the rows and the last three the columns. The < in "r<"
    // must come out escaped as &lt;.
    karnaugh_grid(out, {"p", "q", "r<", "s", "t"}, {}, std::nullopt, "");
    EXPECT_NE(
        out.find(R"(<text class="ovp-l" x="310.0" y="48" text-anchor="middle">r&lt; s t</text>)"
                 R"(<text class="ovp-l" x="80.0" y="68.0" text-anchor="end">p q</text>)"),
        std::string::npos);
}

// bits_text(value, width) writes the low width bits, most significant first: 5 in 3 bits is 101,
// and width 0 gives nothing. row_bits takes the width first, so row_bits(3, 6) gives 6 as 1, 1, 0.
TEST(TruthValuesTest, BitsAndLabels) {
    EXPECT_EQ(bits_text(5, 3), "101");
    EXPECT_EQ(bits_text(5, 0), "");
    EXPECT_EQ(row_bits(3, 6), (std::vector<std::uint8_t>{1, 1, 0}));
    // assignment_labels names the variables from index 1 up to, but not including, 3, each with
    // its bit.
    EXPECT_EQ(assignment_labels({"A", "B", "C"}, {1, 0, 1}, 1, 3),
              (std::vector<std::string>{"B = 0", "C = 1"}));
    // A name that is not among the variables reads as false.
    EXPECT_TRUE(row_value_of({"A", "B"}, {0, 1}, "B"));
    EXPECT_FALSE(row_value_of({"A", "B"}, {1, 1}, "C"));
    // Column b passes with two entries of which one is missing, while a column with two present
    // values fails.
    EXPECT_TRUE(columns_all_single({{"a", {1.0}}, {"b", {std::nullopt, 0.0}}}));
    EXPECT_FALSE(columns_all_single({{"a", {1.0, std::nullopt, 0.0}}}));
    EXPECT_EQ(empty_column(3).size(), 3u);
    // other_names keeps the first members of the pairs that differ from f, once each.
    EXPECT_EQ(other_names({{"f", "p"}, {"g", "q"}, {"f", "r"}}, "f"),
              (std::vector<std::string>{"g"}));
}

// Each use spans [begin, end) of the text and names a variable. The span is replaced by the first
// word when the variable is true and by the second when it is false, and the text between spans is
// kept.
TEST(TruthValuesTest, SubstitutionKeepsTheTextBetweenUses) {
    const std::vector<VariableUse> uses = {{0, 1, "A"}, {10, 11, "B"}};
    const auto truth = [](std::string_view name) { return name == "A"; };
    EXPECT_EQ(substitute_values("A and not B", uses, truth, {"1", "0"}), "1 and not 0");
    EXPECT_EQ(substitute_values("A and not B", uses, truth, {"true", "false"}),
              "true and not false");
}

}  // namespace
}  // namespace ov::figures
