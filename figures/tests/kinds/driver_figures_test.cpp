// The kinds the driver draws itself: choice bars, matrix heat maps, letter shifts and prefix
// figures, on synthetic models.
#include "figures/kinds/driver_figures.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/solve.h"
#include "figures/driver/build_figures.h"
#include "harness/synthetic_model.h"
#include "harness/xml_check.h"
#include "json/json_read.h"

namespace ov::figures {
namespace {

// Its own model of a choice capability and a text capability; context_for and budget_for do what
// the shared harness does, but on this model.
class DriverFiguresTest : public ::testing::Test {
  protected:
    void SetUp() override {
        figtest::reset_counters();
        auto& p = figtest::procedures();
        // Absent inputs fall back to "fast" and switched on; switched off, the procedure gives no
        // outputs, which the hook reports as invalid inputs.
        p["t_choice"] = [](const KeywordMap& in) -> std::optional<figtest::Outputs> {
            const std::string mode = in.contains("mode") ? figtest::text(in, "mode") : "fast";
            const bool on = in.contains("on") ? in.find("on")->second.as_boolean() : true;
            if (!on) return std::nullopt;
            // fast gives 2, slow 1, and any other choice 3, or 2 while flat_choice is set.
            const double y = mode == "fast" ? 2.0 : mode == "slow" ? 1.0 : flat_choice ? 2.0 : 3.0;
            return figtest::outputs({{"y", JsonValue(y)}});
        };
        // n is 1.5 per letter of w plus the length of v, and code is w with each lower-case letter
        // moved 3 places along, wrapping after z: "hello" gives n = 7.5 and "khoor", "abc" gives n
        // = 4.5.
        p["t_text"] = [](const KeywordMap& in) -> std::optional<figtest::Outputs> {
            const std::string& w = figtest::text(in, "w");
            const double second =
                in.contains("v") ? static_cast<double>(figtest::text(in, "v").size()) : 0.0;
            std::string shifted = w;
            for (char& c : shifted) {
                if (c >= 'a' && c <= 'z') c = static_cast<char>('a' + (c - 'a' + 3) % 26);
            }
            return figtest::outputs({{"n", JsonValue(static_cast<double>(w.size()) * 1.5 + second)},
                                     {"code", JsonValue(shifted)}});
        };
    }
    // Static so that the capture-free lambda can read it; SetUp does not reset it, so a test that
    // sets it must clear it itself.
    static inline bool flat_choice = false;

    // mode lists three choices and on is a boolean written as yes/no; y has the kind length, whose
    // unit is m.
    Model model = figtest::make_model({
        figtest::capability("t_choice",
                            {{"mode", "number", "Running mode", "choice", {"fast", "slow", "idle"}},
                             {"on", "number", "switched on", "boolean", {"yes", "no"}}},
                            {{"y", "length", "Output"}}, "y"),
        figtest::capability(
            "t_text", {{"w", "number", "the word", "text"}, {"v", "number", "another", "text"}},
            {{"n", "number", "the score"}, {"code", "number", "the code"}}, "n"),
    });

    FigureContext context_for(const char* key, const RequestInputs& inputs) {
        const Answer answer = solve(model, key, inputs);
        EXPECT_EQ(answer.outcome, "SOLVED") << answer.message;
        // Zeroing after the solve leaves only the figure's own solves in the counts checked later.
        figtest::reset_counters();
        return make_figure_context(model, key, inputs, answer);
    }
    SweepBudget budget_for(const char* key, std::optional<std::uint64_t> runs = std::nullopt) {
        SweepBudget b =
            make_sweep_budget(model, key, std::nullopt, runs, std::nullopt, figtest::fake_clock);
        adopt_base_answer(b, 2000);
        return b;
    }
};

TEST_F(DriverFiguresTest, ChoiceBarsForEveryDeclaredChoice) {
    // " FAST " carries spaces and capitals, yet the caption still gives fast, the user's choice,
    // its value 2.
    const FigureContext context = context_for("t_choice", figtest::texts({{"mode", " FAST "}}));
    SweepBudget budget = budget_for("t_choice");
    const std::optional<FigureBody> body = choice_bars_figure(budget, context);
    ASSERT_TRUE(body);
    EXPECT_EQ(figtest::counters().solves, 2u);  // the user's choice comes from the answer
    EXPECT_EQ(body->title, "Output for each choice of running mode");
    EXPECT_EQ(
        body->caption,
        "Output for every choice of mode, every other input as you entered it (highlighted: your "
        "choice). fast: 2; slow: 1; idle: 3.");
    // One highlighted bar for the user's choice and two grey ones; the quote after ovp-b keeps the
    // first count from taking in ovp-b4.
    EXPECT_EQ(figtest::count_of(body->drawing, R"(<rect class="ovp-b")"), 1u);
    EXPECT_EQ(figtest::count_of(body->drawing, R"(<rect class="ovp-b4")"), 2u);
    // An empty message means the drawing, wrapped in one g element, parses as well-formed XML.
    EXPECT_EQ(figtest::xml_fragment_error(body->drawing), "");

    // Too few runs for the other choices: the input is passed over.
    SweepBudget small = budget_for("t_choice", 1);
    // One run cannot pay for the two other choices.
    EXPECT_FALSE(choice_bars_figure(small, context));
}

TEST_F(DriverFiguresTest, ChoiceBarsNeedTwoDifferentValues) {
    // The boolean's other choice gives no answer: one value only.
    const FigureContext boolean = context_for("t_choice", figtest::texts({{"on", "true"}}));
    SweepBudget budget = budget_for("t_choice");
    // Switching on to false gives no outputs, leaving the user's value as the only one.
    EXPECT_FALSE(choice_bars_figure(budget, boolean));
    // Every choice the same value: flat.
    flat_choice = true;
    const FigureContext flat = context_for("t_choice", figtest::texts({{"mode", "fast"}}));
    // The procedure is replaced after the solve, so the user's answer comes from the first lambda
    // and every other choice now also gives 2, making all the bars equal.
    figtest::procedures()["t_choice"] = [](const KeywordMap&) -> std::optional<figtest::Outputs> {
        return figtest::outputs({{"y", JsonValue(2.0)}});
    };
    EXPECT_FALSE(choice_bars_figure(budget, flat));
    // flat_choice is shared by every test in the process, so it is set back here.
    flat_choice = false;
}

TEST_F(DriverFiguresTest, MatrixHeatMap) {
    // A hand-made context holding only values; nothing is solved.
    FigureContext context;
    context.values = {{"K", "", "coefficients", read_json("[[1, 2]]").value()},
                      {"edges", "", "", read_json("[[1, 2], [3, 4]]").value()}};
    const std::optional<FigureBody> body = matrix_heat_figure(context);
    ASSERT_TRUE(body);
    // The title joins the value's meaning with its shape, one row of two columns.
    EXPECT_EQ(body->title, "The computed coefficients (1 x 2)");
    EXPECT_EQ(body->caption,
              "Each cell is one entry of K for your inputs (row by row; shade by size and sign).");
    context.values = {{"K", "", "", read_json("[[1]]").value()},
                      {"edge_list", "", "", read_json("[[1, 2]]").value()}};
    // Neither a 1 x 1 K nor the 1 x 2 value named edge_list gives a map.
    EXPECT_FALSE(matrix_heat_figure(context));
}

TEST_F(DriverFiguresTest, LetterShifts) {
    const FigureContext context = context_for("t_text", figtest::texts({{"w", "hello"}}));
    const std::optional<FigureBody> body = letter_shift_figure(context);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->title, "How far each letter of w moves");
    EXPECT_EQ(body->caption,
              "For each letter of w and the same position of code: how many places along the "
              "alphabet (A to Z, "
              "wrapping round) it moved.");
    // Every letter of "hello" moves 3 places, so the label 3 appears once for each of the five
    // letters.
    EXPECT_EQ(figtest::count_of(body->drawing, R"(text-anchor="middle">3</text>)"), 5u);
    // The text hk appears: h in w became k in code.
    EXPECT_NE(body->drawing.find(">hk<"), std::string::npos);

    const FigureContext long_word =
        context_for("t_text", figtest::texts({{"w", std::string(45, 'a').c_str()}}));
    const std::optional<FigureBody> forty = letter_shift_figure(long_word);
    ASSERT_TRUE(forty);
    EXPECT_TRUE(forty->caption.ends_with(" it moved (first 40 letters)."));
    // 40 bars, every third one labelled.
    EXPECT_EQ(figtest::count_of(forty->drawing, R"(<rect class="ovp-b")"), 40u);
    // Labels at positions 0, 3, ..., 39 make 14.
    EXPECT_EQ(figtest::count_of(forty->drawing, R"(y="298" text-anchor="middle">)"), 14u);
}

TEST_F(DriverFiguresTest, PrefixLineAndTable) {
    const FigureContext one = context_for("t_text", figtest::texts({{"w", "abc"}}));
    SweepBudget budget = budget_for("t_text");
    const std::optional<FigureBody> line = prefix_figures(budget, one);
    ASSERT_TRUE(line);
    EXPECT_EQ(figtest::counters().solves, 2u);  // lengths 1 and 2; 3 is the user's own
    EXPECT_EQ(line->title, "The score for growing prefixes of w");
    // n for the full "abc" is 3 * 1.5 = 4.5.
    EXPECT_EQ(line->caption,
              "The score for the first 1, 2, ... letters of w; the last point is your full input "
              "(n = 4.5).");

    // With two text inputs the prefixes of both are combined in a table instead of a line.
    const FigureContext two = context_for("t_text", figtest::texts({{"w", "abcd"}, {"v", "xyz"}}));
    SweepBudget small = budget_for("t_text", 8);
    EXPECT_FALSE(prefix_figures(small, two));  // floor(sqrt(8)) < 3
    SweepBudget enough = budget_for("t_text", 9);
    // Nine runs allow a side of 3.
    const std::optional<FigureBody> table = prefix_figures(enough, two);
    ASSERT_TRUE(table);
    EXPECT_EQ(figtest::counters().solves, 8u);  // 3 x 3 cells, the full one from the answer
    EXPECT_EQ(table->title, "The score for the prefixes of w and v");
    EXPECT_EQ(figtest::xml_fragment_error(table->drawing), "");
}

}  // namespace
}  // namespace ov::figures
