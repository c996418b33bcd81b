// The complex roots figure: complex outputs as points of the complex plane, traced along the
// first sweep input, with the unit circle when an output speaks of a radius.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "figures/kinds/answer_structure_figures.h"
#include "harness/golden.h"
#include "harness/kind_fixture.h"
#include "harness/xml_check.h"
#include "json/json_read.h"

namespace ov::figures {
namespace {

// Builds the two-member object {"re", "im"} with numeric parts, which is the shape
// `quadratic_roots` returns for each complex root and the shape the figure draws as a point.
JsonValue complex_value(double re, double im) {
    return JsonValue::object({{"re", JsonValue(re)}, {"im", JsonValue(im)}});
}

// The roots of z^2 + a z + 1, on the unit circle while |a| < 2; a plain number past it.
std::optional<figtest::Outputs> quadratic_roots(const KeywordMap& in) {
    // The roots are -a/2 ± i·sqrt(1 - a²/4). For a = 0.5 that gives re = -0.25 and im =
    // sqrt(0.9375) ≈ 0.9682, the numbers the golden caption expects.
    const double a = figtest::number(in, "a");
    // When |a| >= 2 only z1 is returned, as a plain number, and z2 and rho are absent. So a run
    // past the boundary yields a single real output and no radius. For a = 2.5, z1 = -1.25.
    if (std::fabs(a) >= 2.0) return figtest::outputs({{"z1", JsonValue(-a / 2.0)}});
    const double im = std::sqrt(1.0 - a * a / 4.0);
    return figtest::outputs({{"z1", complex_value(-a / 2.0, im)},
                             {"z2", complex_value(-a / 2.0, -im)},
                             {"rho", JsonValue(1.0)}});
}

// This is the sweep input named a, with the label "damping", centred on `value`. The tests expect
// 0.5 to give a swept range of 0.125 to 0.875.
SweepInput sweep_of_a(double value) {
    SweepInput s;
    s.name = "a";
    s.label = "damping";
    s.value = value;
    return s;
}

// Every test starts from zeroed counters, with `quadratic_roots` registered under t_roots, so the
// solve counts the tests check come only from that test's own runs. The model declares one
// capability with input a and the outputs z1, z2 and rho. rho carries the "spectral radius" label.
class ComplexRootsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        figtest::reset_counters();
        figtest::procedures()["t_roots"] = quadratic_roots;
    }

    Model model = figtest::make_model({figtest::capability("t_roots", {{"a", "number", "damping"}},
                                                           {{"z1", "number", "first root"},
                                                            {"z2", "number", "second root"},
                                                            {"rho", "number", "spectral radius"}},
                                                           "z1")});

    // This builds a context straight from a JSON object instead of from a solve, so the values
    // need not be outputs t_roots could produce. Each member becomes a value with its key and JSON
    // value and two empty text fields. The inputs are always a = 0.5, whatever `values` holds.
    FigureContext context(const char* values) const {
        FigureContext c;
        const JsonValue object = read_json(values).value();
        for (const JsonMember& m : object.as_object()) {
            c.values.push_back({m.key, "", "", m.value});
        }
        c.inputs = figtest::texts({{"a", "0.5"}});
        return c;
    }
};

// `context_for` solves t_roots at a = 0.5. The budget of 5 runs then limits how many swept solves
// the figure may make.
TEST_F(ComplexRootsTest, TracedRootsWithTheUnitCircleGolden) {
    const FigureContext c = figtest::context_for(model, "t_roots", figtest::texts({{"a", "0.5"}}));
    SweepBudget budget = figtest::budget_for(model, "t_roots", 5);
    const SweepInput sweep = sweep_of_a(0.5);
    const std::optional<FigureBody> body = complex_roots_figure(budget, c, &sweep);
    ASSERT_TRUE(body);
    // Five values from 0.125 to 0.875, the user's own among them and solved again.
    EXPECT_EQ(figtest::counters().solves, 5u);
    // The title gains "as a varies" only when a sweep is traced; the unswept cases below expect
    // the bare title.
    EXPECT_EQ(body->title, "The roots in the complex plane as a varies");
    EXPECT_EQ(body->caption,
              "Your inputs give z1 = -0.25 + 0.9682i, z2 = -0.25 - 0.9682i. The lines trace each "
              "root as a runs from 0.125 to 0.875 (the other inputs as entered). Dashed: the "
              "unit circle.");
    // There is one dashed element, the unit circle, drawn because rho is among the outputs.
    EXPECT_EQ(figtest::count_of(body->drawing, R"(stroke-dasharray="5 4")"), 1u);
    // There is one traced path per complex root, z1 and z2.
    EXPECT_EQ(figtest::count_of(body->drawing, R"(<path class="ovp-c)"), 2u);
    // There is one marker for each of the user's own roots.
    EXPECT_EQ(figtest::count_of(body->drawing, R"(<circle class="ovp-m")"), 2u);
    figtest::expect_golden("complex_roots/golden/unit_circle.svg",
                           figtest::document_of(*body, " Your inputs: a = 0.5."));
}

// In the table, an empty title means no figure is expected. The other cases pin the caption
// wording and the marker count.
TEST_F(ComplexRootsTest, RootsMarksAndCaptions) {
    struct Case {
        const char* name;
        const char* values;
        bool sweep;
        const char* title;  // empty: no figure
        const char* caption;
        std::size_t markers;
    };
    // The first case passes a sweep but has no complex output, so the figure must give up before
    // spending any run. The fifth case keeps only the first four complex outputs, in key order.
    const Case cases[] = {
        {"no complex output", R"({"x": 1.5, "y": [1, 2]})", true, "", "", 0},
        {"one root, no sweep", R"({"z": {"re": 1, "im": 2}})", false,
         "The roots in the complex plane", "Your inputs give z = 1 + 2i.", 1},
        {"an imaginary part of zero shows the real part alone", R"({"z": {"re": -3, "im": 0}})",
         false, "The roots in the complex plane", "Your inputs give z = -3.", 1},
        {"parts that are not finite numbers give no root", R"({"z": {"re": "x", "im": 2}})", false,
         "The roots in the complex plane", "Your inputs give .", 0},
        {"five complex outputs: the first four",
         R"({"a": {"re": 1, "im": 1}, "b": {"re": 2, "im": 1}, "c": {"re": 3, "im": 1},
             "d": {"re": 4, "im": 1}, "e": {"re": 5, "im": 1}})",
         false, "The roots in the complex plane",
         "Your inputs give a = 1 + 1i, b = 2 + 1i, c = 3 + 1i, d = 4 + 1i.", 4},
        {"names are escaped in the drawing", R"({"z<1>": {"re": 1, "im": -1}})", false,
         "The roots in the complex plane", "Your inputs give z<1> = 1 - 1i.", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        figtest::reset_counters();
        SweepBudget budget = figtest::budget_for(model, "t_roots");
        const SweepInput sweep = sweep_of_a(0.5);
        const std::optional<FigureBody> body =
            complex_roots_figure(budget, context(c.values), c.sweep ? &sweep : nullptr);
        if (std::string(c.title).empty()) {
            EXPECT_FALSE(body);
            // `budget.runs` staying at 0 shows the figure checked for complex outputs before it
            // solved anything.
            EXPECT_EQ(budget.runs, 0u);
            EXPECT_EQ(figtest::counters().solves, 0u);
            continue;
        }
        ASSERT_TRUE(body);
        EXPECT_EQ(body->title, c.title);
        EXPECT_EQ(body->caption, c.caption);
        EXPECT_EQ(figtest::count_of(body->drawing, R"(<circle class="ovp-m")"), c.markers);
        // The caption keeps "z<1>" as written, but the drawing must still parse as XML, so the
        // name has to be escaped there.
        EXPECT_EQ(figtest::xml_fragment_error(body->drawing), "");
    }
}

// Setting runs to max_runs leaves no runs. No solve and no path follow, yet the caption still
// names the range the sweep would have covered.
TEST_F(ComplexRootsTest, AClosedBudgetTracesNothingButNamesTheRange) {
    SweepBudget budget = figtest::budget_for(model, "t_roots", 3);
    budget.runs = budget.max_runs;
    const SweepInput sweep = sweep_of_a(0.5);
    const std::optional<FigureBody> body =
        complex_roots_figure(budget, context(R"({"z": {"re": 1, "im": 2}})"), &sweep);
    ASSERT_TRUE(body);
    EXPECT_EQ(figtest::counters().solves, 0u);
    EXPECT_EQ(body->drawing.find("<path"), std::string::npos);
    EXPECT_NE(body->caption.find(" The lines trace each root as a runs from 0.125 to 0.875"),
              std::string::npos);
}

// The context holds z1 as the complex value -1.25 + 0i. The three swept runs around 2.5 all lie at
// |a| >= 2, so every solve returns z1 as a plain number.
TEST_F(ComplexRootsTest, APlainNumberInARunIsARootOnTheRealAxis) {
    // Past a = 2 the capability gives z1 as a plain number: the path takes (-a/2, 0).
    SweepBudget budget = figtest::budget_for(model, "t_roots", 3);
    const SweepInput sweep = sweep_of_a(2.5);
    const std::optional<FigureBody> body =
        complex_roots_figure(budget, context(R"({"z1": {"re": -1.25, "im": 0}})"), &sweep);
    ASSERT_TRUE(body);
    EXPECT_EQ(figtest::counters().solves, 3u);
    // One path only, for z1: z2 never appears in the swept runs, so it has no trace.
    EXPECT_EQ(figtest::count_of(body->drawing, R"(<path class="ovp-c")"), 1u);
}

// The number of points per trace follows from the runs left. It is at least 2, even at 0 runs, and
// equals the runs from 2 to 9. Beyond that it grows slowly: 33 gives 9, 100 gives 30 and 400 gives
// 31.
TEST_F(ComplexRootsTest, TracePointsByRunsLeft) {
    const std::pair<std::uint64_t, std::size_t> cases[] = {{0, 2},  {2, 2},    {5, 5},   {9, 9},
                                                           {33, 9}, {100, 30}, {400, 31}};
    for (const auto& [runs, points] : cases) {
        SCOPED_TRACE(runs);
        EXPECT_EQ(complex_trace_points(runs), points);
    }
}

}  // namespace
}  // namespace ov::figures
