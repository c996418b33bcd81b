// Which inputs the sweeps vary and how: candidates, probing against a synthetic model whose
// procedure records every value it is solved at, the winning sets and the order.
#include "figures/driver/sweep_inputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/solve.h"
#include "figures/driver/build_figures.h"
#include "harness/synthetic_model.h"

namespace ov::figures {
namespace {

// Every value of a the t_probe procedure is solved at; it is cleared after each base solve.
std::vector<double>& tried_inputs() {
    static thread_local std::vector<double> values;
    return values;
}

class SweepInputsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        figtest::reset_counters();
        tried_inputs().clear();
        // y follows a, b moves only z, c moves nothing, n is an integer, t a text.
        figtest::procedures()["t_probe"] =
            [](const KeywordMap& in) -> std::optional<figtest::Outputs> {
            const double a = figtest::number(in, "a");
            tried_inputs().push_back(a);
            // b defaults to 1 and n to 0 when not entered, so y = 2 a + n and z = b * b + 1 stay
            // defined either way.
            const double b = in.contains("b") ? figtest::number(in, "b") : 1.0;
            const double n =
                in.contains("n") ? static_cast<double>(in.find("n")->second.as_integer()) : 0.0;
            return figtest::outputs({{"y", JsonValue(2.0 * a + n)}, {"z", JsonValue(b * b + 1.0)}});
        };
        // t_text answers with the length of the text t.
        figtest::procedures()["t_text"] =
            [](const KeywordMap& in) -> std::optional<figtest::Outputs> {
            return figtest::outputs(
                {{"y", JsonValue(static_cast<double>(figtest::text(in, "t").size()))}});
        };
    }

    // c is declared with a name only, and t_text's t is declared as text.
    Model model = figtest::make_model({
        figtest::capability("t_probe",
                            {{"a", "length", "first length"},
                             {"b", "length", "second length"},
                             {"c"},
                             {"n", "number", "count", "integer"}},
                            {{"y", "length", "the result"}, {"z", "number", "the other result"}},
                            "y"),
        figtest::capability("t_text", {{"t", "number", "a text", "text"}}, {{"y"}}, "y"),
    });

    struct Prepared {
        std::vector<SweepInput> inputs;
        std::uint64_t runs = 0;
    };
    Prepared prepare(const char* key, const RequestInputs& inputs,
                     std::optional<std::uint64_t> runs = std::nullopt) {
        const Answer answer = solve(model, key, inputs);
        EXPECT_EQ(answer.outcome, "SOLVED");
        tried_inputs().clear();
        SweepBudget budget =
            make_sweep_budget(model, key, std::nullopt, runs, std::nullopt, figtest::fake_clock);
        adopt_base_answer(budget, 2000);
        const FigureContext context = make_figure_context(model, key, inputs, answer);
        // runs holds budget.runs as it stands after probing; the unprobed case below expects 0
        // there.
        Prepared p{prepare_sweep_inputs(budget, context), budget.runs};
        return p;
    }
};

TEST_F(SweepInputsTest, ProbingOrderAndWinner) {
    const Prepared zero = prepare("t_probe", figtest::texts({{"a", "0 m"}}));
    ASSERT_EQ(zero.inputs.size(), 1u);
    // A zero value is probed 0.5 either side of it.
    EXPECT_EQ(tried_inputs(), (std::vector<double>{-0.5, 0.5}));
    EXPECT_EQ(zero.inputs[0].curves, (std::vector<CurveRef>{CurveRef::whole("y")}));
    EXPECT_FALSE(zero.inputs[0].difference);

    const Prepared five = prepare("t_probe", figtest::texts({{"a", "5 m"}}));
    EXPECT_EQ(tried_inputs(), (std::vector<double>{3, 7}));  // 0.6 v and 1.4 v
    EXPECT_EQ(five.inputs[0].unit, "m");
    EXPECT_EQ(five.inputs[0].label, "first length");
}

TEST_F(SweepInputsTest, IntegerProbeSets) {
    struct Case {
        const char* value;
        std::vector<double> first_set;
    };
    // Integer probe sets: 3 becomes 2 and 4, 12 becomes 7 and 17, and -2 becomes -3 and -1.
    const Case cases[] = {{"3", {2, 4}}, {"12", {7, 17}}, {"-2", {-3, -1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        RequestInputs inputs = figtest::texts({{"a", "1 m"}});
        inputs.emplace_back("n", InputValue::make_text(c.value));
        // The replacement records n and answers y = n, so probing a changes nothing; SetUp
        // registers the original again for the next test.
        figtest::procedures()["t_probe"] =
            [](const KeywordMap& in) -> std::optional<figtest::Outputs> {
            tried_inputs().push_back(static_cast<double>(in.find("n")->second.as_integer()));
            return figtest::outputs(
                {{"y", JsonValue(static_cast<double>(in.find("n")->second.as_integer()))}});
        };
        const Prepared p = prepare("t_probe", inputs);
        // a moves nothing now; n wins with its first set.
        ASSERT_EQ(p.inputs.size(), 1u);
        EXPECT_EQ(p.inputs[0].name, "n");
        EXPECT_TRUE(p.inputs[0].integer);
        // Probing a records the unchanged n, so the last two records are n's probe set. Because n
        // wins with it, no further probes follow.
        EXPECT_TRUE(std::equal(c.first_set.begin(), c.first_set.end(), tried_inputs().end() - 2));
    }
}

TEST_F(SweepInputsTest, InputThatMovesNothingIsDropped) {
    RequestInputs inputs = figtest::texts({{"a", "2 m"}, {"b", "1 m"}, {"c", "4"}});
    const Prepared p = prepare("t_probe", inputs);
    std::vector<std::string> names;
    for (const SweepInput& in : p.inputs) names.push_back(in.name);
    // c moves no output and is dropped.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    // b moves z, not the main output y: its sweep plots z.
    EXPECT_EQ(p.inputs[1].curves, (std::vector<CurveRef>{CurveRef::whole("z")}));
}

TEST_F(SweepInputsTest, BudgetCapsTheCandidates) {
    // The three entered inputs, a, b and c, are the candidates, in that order.
    const RequestInputs inputs = figtest::texts({{"a", "2 m"}, {"b", "1 m"}, {"c", "4"}});
    // 25 runs left: only the first two candidates are probed.
    EXPECT_EQ(prepare("t_probe", inputs, 25).inputs.size(), 2u);
    // 9 or fewer: the first candidate alone, unprobed, with the answer's curves.
    const Prepared low = prepare("t_probe", inputs, 9);
    ASSERT_EQ(low.inputs.size(), 1u);
    EXPECT_EQ(low.runs, 0u);
    EXPECT_EQ(low.inputs[0].name, "a");
    EXPECT_EQ(low.inputs[0].curves, (std::vector<CurveRef>{CurveRef::whole("y")}));
    // No explicit points are set, so the sweep chooses its own values.
    EXPECT_FALSE(low.inputs[0].points);
    // 5 or fewer: explicit points at 0.7 v and 1.3 v.
    const Prepared five = prepare("t_probe", inputs, 5);
    ASSERT_TRUE(five.inputs[0].points);
    // Compared exactly, so the expected values are the same products of 2.
    EXPECT_EQ(*five.inputs[0].points, (std::vector<double>{0.7 * 2, 1.3 * 2}));
    // 2 or fewer, a whole integer of at least 16: fractions of it below it.
    RequestInputs counted = figtest::texts({{"a", "1 m"}});
    counted.emplace_back("n", InputValue::make_integer(20));
    // The swap puts n first, making it the first candidate.
    std::swap(counted[0], counted[1]);
    const Prepared two = prepare("t_probe", counted, 2);
    ASSERT_TRUE(two.inputs[0].points);
    EXPECT_EQ(*two.inputs[0].points, (std::vector<double>{10, 5, 15, 3, 8, 1, 18}));
}

TEST_F(SweepInputsTest, NumbersInsideATextBecomeCandidates) {
    auto candidates = [this](const char* text) {
        const RequestInputs inputs = figtest::texts({{"t", text}});
        const FigureContext context =
            make_figure_context(model, "t_text", inputs, solve(model, "t_text", inputs));
        // sweep_candidates reads the context alone, with no budget and no solves.
        return sweep_candidates(context);
    };
    const std::vector<SweepInput> glucose = candidates("C6H12O6");
    ASSERT_EQ(glucose.size(), 2u);
    // C6H12O6 holds three digit runs, yet two candidates come out: 6 and 12.
    EXPECT_EQ(glucose[0].value, 6);
    EXPECT_EQ(glucose[1].value, 12);
    // 12 sits at bytes 3 and 4 of the text, so digits_begin is 3 and digits_end, one past it, is
    // 5.
    EXPECT_EQ(glucose[1].digits_begin, 3u);
    EXPECT_EQ(glucose[1].digits_end, 5u);
    EXPECT_EQ(glucose[0].label, "the number 6 in t (C6H12O6)");
    // A decimal, a run of seven digits, the pair 1 and 0, and the numbers in x1 and x2 all give no
    // candidates. In pipe 3 of 8, no 9, two of the three numbers do.
    EXPECT_TRUE(candidates("pH 7.5").empty());
    EXPECT_TRUE(candidates("a1234567b").empty());
    EXPECT_TRUE(candidates("p=1, q=0").empty());
    EXPECT_TRUE(candidates("x1 and x2").empty());
    EXPECT_EQ(candidates("pipe 3 of 8, no 9").size(), 2u);
}

}  // namespace
}  // namespace ov::figures
