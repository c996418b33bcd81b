// The two-input grid: its size from the runs left, when it gives up, and its caption.
#include "figures/kinds/grid_sweep.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/solve.h"
#include "figures/driver/build_figures.h"
#include "harness/synthetic_model.h"
#include "harness/xml_check.h"

namespace ov::figures {
namespace {

// The class of a cell from its inputs and the number of the solve (from 1).
std::function<std::optional<std::string>(double, double, std::uint64_t)>& classify() {
    // thread_local storage lets each test swap the classification while the registered procedure
    // keeps calling through this one object.
    static thread_local std::function<std::optional<std::string>(double, double, std::uint64_t)> f;
    return f;
}

class GridSweepTest : public ::testing::Test {
  protected:
    void SetUp() override {
        figtest::reset_counters();
        // At the user's inputs a + b is exactly 4, not above it, so the marked cell is low, as the
        // caption below expects.
        classify() = [](double a, double b, std::uint64_t) -> std::optional<std::string> {
            return a + b > 4 ? "high" : "low";
        };
        figtest::procedures()["t_grid"] =
            [](const KeywordMap& in) -> std::optional<figtest::Outputs> {
            // The third argument is the solve count so far, so a classifier can vary with the
            // order of the solves.
            const std::optional<std::string> cls = classify()(
                figtest::number(in, "a"), figtest::number(in, "b"), figtest::counters().solves);
            // No class means no answer for that cell, and the drawing leaves such a cell blank.
            if (!cls) return std::nullopt;
            return figtest::outputs({{"cls", JsonValue(*cls)}});
        };
    }

    // One capability with two length inputs, a and b, and the output cls, which is also given as
    // its main output.
    Model model = figtest::make_model(
        {figtest::capability("t_grid", {{"a", "length", "width"}, {"b", "length", "depth"}},
                             {{"cls", "number", "the class"}}, "cls")});

    std::optional<FigureBody> grid(std::uint64_t runs) {
        const RequestInputs inputs = figtest::texts({{"a", "2 m"}, {"b", "2 m"}});
        // Counters are reset before the base solve and again after it, so the solves a test
        // checks, and the numbers passed to classify, cover only the sweep.
        figtest::reset_counters();
        const Answer answer = solve(model, "t_grid", inputs);
        EXPECT_EQ(answer.outcome, "SOLVED");
        figtest::reset_counters();
        SweepBudget budget = make_sweep_budget(model, "t_grid", std::nullopt, runs, std::nullopt,
                                               figtest::fake_clock);
        adopt_base_answer(budget, 2000);
        const FigureContext context = make_figure_context(model, "t_grid", inputs, answer);
        SweepInput a;
        a.name = "a";
        a.label = "width";
        a.unit = "m";
        a.value = 2;
        a.shade_output = "cls";
        // b copies a's unit, value and shading, then drops the shading so that only a carries it.
        SweepInput b = a;
        b.name = "b";
        b.label = "depth";
        b.shade_output.reset();
        return grid_sweep_figure(budget, context, a, b);
    }
};

TEST_F(GridSweepTest, SizeFromTheRunsLeft) {
    struct Case {
        std::uint64_t runs;
        std::uint64_t solves;
        const char* size;
    };
    // The side of the grid grows with the runs left, but not to the largest square that fits: 59
    // runs would hold 7 x 7 = 49 cells yet give 5 x 5. Below 25 runs no cell is solved and there
    // is no figure. The spaces around each size keep it from matching inside a larger size.
    const Case cases[] = {{24, 0, nullptr},
                          {25, 25, " 5 x 5 "},
                          {59, 25, " 5 x 5 "},
                          {100, 49, " 7 x 7 "},
                          {400, 121, " 11 x 11 "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runs);
        const std::optional<FigureBody> body = grid(c.runs);
        EXPECT_EQ(figtest::counters().solves, c.solves);
        EXPECT_EQ(body.has_value(), c.size != nullptr);
        if (body) {
            EXPECT_NE(body->caption.find(c.size), std::string::npos) << body->caption;
        }
    }
}

TEST_F(GridSweepTest, GivesUpOnFiveCategoriesOneCategoryOrFewCells) {
    classify() = [](double, double, std::uint64_t n) -> std::optional<std::string> {
        // Counting from 1, the classes go c1, c2, c3, c4, c0, so the fifth solve brings a fifth
        // class.
        return "c" + std::to_string(n % 5);
    };
    EXPECT_FALSE(grid(25));
    EXPECT_EQ(figtest::counters().solves, 5u);  // stops at the fifth category

    classify() = [](double, double, std::uint64_t) -> std::optional<std::string> { return "same"; };
    EXPECT_FALSE(grid(25));

    // Only the first 7 or 8 solves answer, alternating odd and even. 7 answered cells out of 25
    // give no figure; 8 give one.
    for (std::uint64_t answered : {7u, 8u}) {
        SCOPED_TRACE(answered);
        classify() = [answered](double, double, std::uint64_t n) -> std::optional<std::string> {
            if (n > answered) return std::nullopt;
            return n % 2 ? "odd" : "even";
        };
        EXPECT_EQ(grid(25).has_value(), answered == 8);
    }
}

TEST_F(GridSweepTest, TitleCaptionAndDrawing) {
    const std::optional<FigureBody> body = grid(25);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->title, "The class over a and b");
    EXPECT_EQ(body->caption,
              "The class for 25 5 x 5 combinations of a and b around your inputs (the other inputs "
              "as entered); "
              "the ring marks your inputs, which give low. Blank cells admit no answer.");
    // One ring of class ovp-k marks the user's cell, and both classes appear as text.
    EXPECT_EQ(figtest::count_of(body->drawing, R"(<circle class="ovp-k")"), 1u);
    EXPECT_NE(body->drawing.find(">low<"), std::string::npos);
    EXPECT_NE(body->drawing.find(">high<"), std::string::npos);
    EXPECT_EQ(figtest::xml_fragment_error(body->drawing), "");
}

}  // namespace
}  // namespace ov::figures
