// The genotype figures: bars for each genotype of each gene of the last genotype input, and a
// 3 x 3 map over the first gene of the first two.
#include <gtest/gtest.h>

#include <string>

#include "figures/kinds/text_input_figures.h"
#include "harness/golden.h"
#include "harness/kind_fixture.h"
#include "harness/xml_check.h"

namespace ov::figures {
namespace {

// The capital letters of an input's text; 0 without the input.
double capitals(const KeywordMap& in, const std::string& name) {
    // figtest::text looks the name up and dereferences the result without a check, so the presence
    // test has to come first; a missing parent then counts as no capitals.
    if (!in.contains(name)) return 0.0;
    const std::string& text = figtest::text(in, name);
    // Only ASCII A to Z count, so "AaBb" gives 2 and "aabb" gives 0.
    return static_cast<double>(
        std::count_if(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
}

// A chance that grows with the dominant letters of each parent.
double chance(const KeywordMap& in) {
    // With mother "AaBb" and father "aabb" this is 0.1 * 2 + 0.03 * 0 = 0.2, the p the captions
    // quote; each capital added to the father adds 0.03.
    return 0.1 * capitals(in, "mother") + 0.03 * capitals(in, "father");
}

// Each test gets freshly registered procedures and a model of two capabilities over the same three
// text inputs, one plotting a single number and one plotting a list.
class GenotypeFigureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Zeroes the solve count and the fake clock; with no step per solve given, the clock stays
        // at zero.
        figtest::reset_counters();
        figtest::procedures()["t_gene"] = [](const KeywordMap& in) {
            return figtest::outputs({{"p", JsonValue(chance(in))}});
        };
        // The list is [chance, 1 - chance], so mother "Aa" and father "aa" give [0.1, 0.9].
        figtest::procedures()["t_gene_list"] = [](const KeywordMap& in) {
            return figtest::outputs(
                {{"q", JsonValue::array({JsonValue(chance(in)), JsonValue(1 - chance(in))})}});
        };
    }

    // "note" is a text input too, so a test can give a text that is not a genotype.
    const std::vector<figtest::In> parents = {{"mother", "number", "the mother", "text"},
                                              {"father", "number", "the father", "text"},
                                              {"note", "number", "a remark", "text"}};
    Model model = figtest::make_model({
        figtest::capability("t_gene", parents, {{"p", "number", "Chance of the trait (fraction)"}},
                            "p"),
        figtest::capability("t_gene_list", parents, {{"q", "number", "Chances"}}, "q"),
    });

    // Solves first, then builds the budget, and keeps the budget in the fixture so a test can read
    // how many runs the figures spent.
    std::vector<FigureBody> draw(const char* key, const RequestInputs& inputs,
                                 std::optional<std::uint64_t> runs = std::nullopt) {
        const FigureContext c = figtest::context_for(model, key, inputs);
        budget = figtest::budget_for(model, key, runs);
        return genotype_figure(budget, c);
    }

    SweepBudget budget;
};

TEST_F(GenotypeFigureTest, BarsAndGridGolden) {
    const std::vector<FigureBody> bodies =
        draw("t_gene", figtest::texts({{"mother", "AaBb"}, {"father", "aabb"}}));
    ASSERT_EQ(bodies.size(), 2u);
    // Two genes of three genotypes make 6 bars, and the user's 2 come from the answer: 4 runs. The
    // 3 x 3 grid has 9 cells less the user's own: 8 runs.
    EXPECT_EQ(budget.runs, 4u + 8u);
    const FigureBody& bars = bodies[0];
    // The output's meaning appears in the title without its "(fraction)".
    EXPECT_EQ(bars.title, "Chance of the trait for each genotype of each gene of father");
    EXPECT_EQ(bars.caption,
              "Each bar: chance of the trait with one gene of father changed to the genotype "
              "under it, every other gene and input as you entered them. Highlighted: your "
              "father = aabb, which gives p = 0.2.");
    // The user's genotypes aa and bb stand out; the other four bars are grey.
    EXPECT_EQ(figtest::count_of(bars.drawing, R"(<rect class="ovp-b")"), 2u);
    // The closing quote in the earlier pattern keeps it from matching ovp-b4, so the highlighted
    // and grey counts do not overlap.
    EXPECT_EQ(figtest::count_of(bars.drawing, R"(<rect class="ovp-b4")"), 4u);
    const FigureBody& grid = bodies[1];
    EXPECT_EQ(grid.title,
              "Chance of the trait for every genotype of the first gene of mother and father");
    EXPECT_EQ(grid.caption,
              "Each cell: chance of the trait with the first gene of mother (row) and of father "
              "(column) as labelled, every other gene and input as you entered them (your mother "
              "= AaBb, father = aabb; p = 0.2).");
    const char* sentence = " Your inputs: mother = AaBb, father = aabb.";
    // expect_golden compares the document exactly with the committed file, or writes the file when
    // OV_UPDATE_GOLDEN is 1.
    figtest::expect_golden("genotypes/golden/bars.svg", figtest::document_of(bars, sentence));
    figtest::expect_golden("genotypes/golden/grid.svg", figtest::document_of(grid, sentence));
}

TEST_F(GenotypeFigureTest, AHeterozygoteKeepsTheLetterOrderWritten) {
    const std::vector<FigureBody> bodies =
        draw("t_gene", figtest::texts({{"mother", "AaBb"}, {"father", "aABb"}}));
    ASSERT_FALSE(bodies.empty());
    // The bar label is the father's "aA" as typed, not reordered to "Aa"; with Bb it is still one
    // of two highlighted bars.
    EXPECT_NE(bodies[0].drawing.find(">aA</text>"), std::string::npos);
    EXPECT_EQ(figtest::count_of(bodies[0].drawing, R"(<rect class="ovp-b")"), 2u);
}

TEST_F(GenotypeFigureTest, TheGridNeedsEightRunsAfterTheBars) {
    const std::vector<FigureBody> bodies =
        draw("t_gene", figtest::texts({{"mother", "AaBb"}, {"father", "aabb"}}), 9);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(budget.runs, 4u);
    EXPECT_NE(bodies[0].title.find("for each genotype"), std::string::npos);
}

TEST_F(GenotypeFigureTest, AListEntryIsNamedWithItsIndex) {
    const std::vector<FigureBody> bodies =
        draw("t_gene_list", figtest::texts({{"mother", "Aa"}, {"father", "aa"}}));
    ASSERT_FALSE(bodies.empty());
    // The expected 0.1 is the first entry of [0.1, 0.9], so the name counts entries from 1.
    EXPECT_NE(bodies[0].caption.find("which gives q[1] = 0.1."), std::string::npos)
        << bodies[0].caption;
}

TEST_F(GenotypeFigureTest, RefusalsCostNoRun) {
    struct Case {
        const char* name;
        RequestInputs inputs;
    };
    // Each case breaks one rule of a genotype pair: the parents' gene letters differ, "A1" is not
    // a genotype so only one input is, a letter is left without a partner, a pair holds two
    // different letters, or 18 letters pass 16.
    const Case cases[] = {
        {"different gene keys", figtest::texts({{"mother", "AaBb"}, {"father", "AaCc"}})},
        {"a single genotype input", figtest::texts({{"mother", "AaBb"}, {"note", "A1"}})},
        {"an odd number of letters", figtest::texts({{"mother", "AaB"}, {"father", "aa"}})},
        {"a pair of two letters", figtest::texts({{"mother", "Ab"}, {"father", "aa"}})},
        {"more than 16 letters",
         figtest::texts({{"mother", "AaBbCcDdEeFfGgHhIi"}, {"father", "aa"}})},
    };
    // draw rebuilds the budget each time, so runs are counted from zero for every case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(draw("t_gene", c.inputs).empty());
        EXPECT_EQ(budget.runs, 0u);
    }
    // Without a plotted output there is nothing to compare.
    FigureContext words =
        figtest::context_for(model, "t_gene", figtest::texts({{"mother", "Aa"}, {"father", "aa"}}));
    // Clearing the curves leaves no plotted output while the texts still pass as genotypes; since
    // the context is built here by hand, the budget is made here too.
    words.curves.clear();
    budget = figtest::budget_for(model, "t_gene");
    EXPECT_TRUE(genotype_figure(budget, words).empty());
    EXPECT_EQ(budget.runs, 0u);
}

}  // namespace
}  // namespace ov::figures
