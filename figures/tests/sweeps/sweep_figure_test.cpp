// The one-input sweep: which values it solves and in which order, the refinement pass, outward
// probing, and what its caption says about failed and slow points, against a synthetic model.
#include "figures/kinds/sweep_figure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/solve.h"
#include "figures/driver/build_figures.h"
#include "harness/synthetic_model.h"
#include "harness/xml_check.h"

namespace ov::figures {
namespace {

// Every value of a the procedure is solved at. It is cleared after the base solve, so it holds the
// sweep's runs alone.
std::vector<double>& tried() {
    static thread_local std::vector<double> values;
    return values;
}

// The answer for a: nothing (no answer), slow (spends far more work than allowed), or y and a
// class.
struct Behaviour {
    std::function<bool(double)> fails = [](double) { return false; };
    std::function<bool(double)> slow = [](double) { return false; };
    // With y = a * a, the user's a = 2 is reported as y = 4 in the captions below.
    std::function<double(double)> y = [](double a) { return a * a; };
    std::function<std::string(double)> cls = [](double) { return "one"; };
};
Behaviour& behaviour() {
    // SetUp resets it to the defaults by assigning an empty Behaviour.
    static thread_local Behaviour b;
    return b;
}

class SweepFigureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        figtest::reset_counters();
        tried().clear();
        behaviour() = {};
        figtest::procedures()["t_sweep"] =
            [](const KeywordMap& in) -> std::optional<figtest::Outputs> {
            // t_count declares a as an integer, so a arrives either as an integer or as a number;
            // both become a double here.
            const double a = in.find("a")->second.tag() == TypedInput::Tag::Integer
                                 ? static_cast<double>(in.find("a")->second.as_integer())
                                 : figtest::number(in, "a");
            tried().push_back(a);
            // A slow value asks to spend 100,000,000 units of work. When spend_work refuses, the
            // run gives no answer, and the captions below report such values apart from failed
            // ones.
            if (behaviour().slow(a) && !figtest::spend_work(100'000'000)) return std::nullopt;
            if (behaviour().fails(a)) return std::nullopt;
            return figtest::outputs(
                {{"y", JsonValue(behaviour().y(a))}, {"cls", JsonValue(behaviour().cls(a))}});
        };
    }

    Model model = figtest::make_model({
        figtest::capability("t_sweep", {{"a", "length", "the length"}},
                            {{"y", "area", "the area"}, {"cls", "number", "Size class (by area)"}},
                            "y"),
        figtest::capability("t_count", {{"a", "number", "the count", "integer"}},
                            {{"y", "number", "the total"}}, "y"),
    });

    // Solves the base answer first, then keeps budget and context as members so that a test can
    // call sweep_figure again with them.
    std::optional<FigureBody> sweep(const char* key, const char* a, SweepInput input, std::size_t n,
                                    std::optional<std::uint64_t> runs = std::nullopt) {
        const RequestInputs inputs = figtest::texts({{"a", a}});
        const Answer answer = solve(model, key, inputs);
        EXPECT_EQ(answer.outcome, "SOLVED");
        tried().clear();
        budget =
            make_sweep_budget(model, key, std::nullopt, runs, std::nullopt, figtest::fake_clock);
        adopt_base_answer(budget, 2000);
        context = make_figure_context(model, key, inputs, answer);
        return sweep_figure(budget, context, input, n);
    }

    static SweepInput length(double v) {
        SweepInput in;
        in.name = "a";
        in.label = "the length";
        in.unit = "m";
        in.value = v;
        in.curves = {CurveRef::whole("y")};
        return in;
    }

    SweepBudget budget;
    FigureContext context;
};

TEST_F(SweepFigureTest, CoarseToFineVisitingOrderWithoutTheUsersPoint) {
    const std::optional<FigureBody> body = sweep("t_sweep", "2 m", length(2), 9);
    // Nine points 0.375 apart span 0.5 to 3.5. The ends come first, then the quarters, then the
    // points between them. The middle point is the user's 2, which is not solved again, so 8 runs
    // give 9 solutions.
    EXPECT_EQ(tried(), (std::vector<double>{0.5, 3.5, 1.25, 2.75, 0.875, 1.625, 2.375, 3.125}));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->title, "The area as the length varies");
    EXPECT_EQ(
        body->caption,
        "The area as a runs from 0.5 to 3.5 m, every other input as you entered it (9 solutions). "
        "Marked: your a = 2 m gives y = 4.");
    EXPECT_NE(body->drawing.find(">y = 4 at a = 2<"), std::string::npos);
    // The axis title takes the output's label, with the unit of an area in metres.
    EXPECT_NE(body->drawing.find(">The area (m^2)<"), std::string::npos);
    EXPECT_EQ(figtest::xml_fragment_error(body->drawing), "");
}

TEST_F(SweepFigureTest, WideRuleProbesOutwardFromTheUsersValue) {
    SweepInput count;
    count.name = "a";
    count.label = "the count";
    count.value = 20;
    count.integer = true;
    count.wide = true;
    count.curves = {CurveRef::whole("y")};
    figtest::procedures()["t_count"] = figtest::procedures()["t_sweep"];
    const std::optional<FigureBody> body = sweep("t_count", "20", count, 9);
    // The values alternate below and above 20, moving out by 1 each time. 15 runs plus the user's
    // value give 16 solutions from 12 to 27, more than the 9 asked for.
    EXPECT_EQ(tried(),
              (std::vector<double>{19, 21, 18, 22, 17, 23, 16, 24, 15, 25, 14, 26, 13, 27, 12}));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->caption.rfind("The total as a runs from 12 to 27, every other input as you "
                                  "entered it (16 solutions).",
                                  0),
              0u);

    // Outside the declared bounds nothing is attempted.
    count.min = 18;
    // With bounds 18..21, the next values 22 and 17 fall outside, so probing ends after 18.
    count.max = 21;
    tried().clear();
    sweep("t_count", "20", count, 9);
    EXPECT_EQ(tried(), (std::vector<double>{19, 21, 18}));
}

TEST_F(SweepFigureTest, RefinementPassOnANarrowBand) {
    // Only 1.9 to 2.3 answer, so the first pass solves only the user's 2. 1.625 and 2.375 are its
    // nearest coarse points on each side. The second pass fills 25 steps of 0.03 between them,
    // starting with 1.655 and then 2.345.
    behaviour().fails = [](double a) { return a < 1.9 || a > 2.3; };
    const std::optional<FigureBody> body = sweep("t_sweep", "2 m", length(2), 9);
    // 8 runs of the first pass, then 24 between 1.625 and 2.375.
    ASSERT_EQ(tried().size(), 8u + 24u);
    EXPECT_DOUBLE_EQ(tried()[8], 1.625 + 0.75 / 25);
    EXPECT_DOUBLE_EQ(tried()[9], 1.625 + 24 * 0.75 / 25);
    // The answered points are 1.625 + 0.03 k for k = 10 to 22, that is 1.925 to 2.285. The failed
    // points outside that span are neither drawn nor counted.
    ASSERT_TRUE(body);
    // Failed points beyond the data and the user's value are dropped and not counted.
    EXPECT_NE(body->caption.find("runs from 1.925 to 2.285 m"), std::string::npos) << body->caption;
    EXPECT_EQ(body->caption.find("admit no answer"), std::string::npos);
}

TEST_F(SweepFigureTest, FailedAndSlowPointsInTheRangeAreCounted) {
    struct Case {
        const char* name;
        std::function<bool(double)> fails;
        std::function<bool(double)> slow;
        const char* sentence;
    };
    // 1.625, 2.375 and 1.25 are all points of the first pass in the visiting order above, so each
    // case hits exactly the points it names.
    const Case cases[] = {
        {"one failed point", [](double a) { return a == 1.625; }, [](double) { return false; },
         " Values in this range where the inputs admit no answer (1 of 9) are left out."},
        {"one slow point", [](double) { return false; }, [](double a) { return a == 2.375; },
         " 1 value that would take too long to compute here is left out."},
        {"two slow points", [](double) { return false; },
         [](double a) { return a == 2.375 || a == 1.25; },
         " 2 values that would take too long to compute here are left out."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        behaviour().fails = c.fails;
        behaviour().slow = c.slow;
        const std::optional<FigureBody> body = sweep("t_sweep", "2 m", length(2), 9);
        ASSERT_TRUE(body);
        // Failed points are counted against all 9 solutions, and the slow sentence switches
        // between singular and plural.
        EXPECT_NE(body->caption.find(c.sentence), std::string::npos) << body->caption;
    }
}

TEST_F(SweepFigureTest, FlatOutputDrawsOnlyItsShading) {
    // A constant y leaves no curve to draw, so the figure rests on the shading alone.
    behaviour().y = [](double) { return 5.0; };
    behaviour().cls = [](double a) { return a < 2 ? "small" : "large"; };
    SweepInput in = length(2);
    in.shade_output = "cls";
    const std::optional<FigureBody> body = sweep("t_sweep", "2 m", in, 9);
    ASSERT_TRUE(body);
    // The title and the shading sentence take the shade output's label, lower-cased in the
    // caption; the classes are listed as small, then large.
    EXPECT_EQ(body->title, "Size class as the length varies");
    EXPECT_EQ(body->drawing.find("<path"), std::string::npos);
    EXPECT_EQ(body->caption.find("Marked"), std::string::npos);
    EXPECT_NE(body->caption.find(" Shaded by size class (by area): small, large."),
              std::string::npos);

    // Flat without shading, or one single category: no figure.
    behaviour().cls = [](double) { return "same"; };
    // A flat output with only one class leaves nothing to show.
    EXPECT_FALSE(sweep("t_sweep", "2 m", in, 9));
}

TEST_F(SweepFigureTest, SpentBudgetLeavesOnlyTheUsersPoint) {
    // Zero runs left gives no figure, even though one sweep run is still made.
    EXPECT_FALSE(sweep("t_sweep", "2 m", length(2), 9, 0));
    EXPECT_EQ(tried().size(), 1u);  // the one run the budget allows
    // Setting the runs spent to run_cap leaves none, so sweep_figure solves nothing at all.
    budget.runs = run_cap(budget);
    tried().clear();
    EXPECT_FALSE(sweep_figure(budget, context, length(2), 9));
    EXPECT_TRUE(tried().empty());
    SweepInput nothing = length(2);
    // Without curves to plot, the sweep neither solves nor draws.
    nothing.curves.clear();
    EXPECT_FALSE(sweep("t_sweep", "2 m", nothing, 9));
    EXPECT_TRUE(tried().empty());
}

}  // namespace
}  // namespace ov::figures
