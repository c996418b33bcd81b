// The driver on synthetic models: the fixed order of the figure kinds, the middle stage's limit,
// the fallbacks, the inputs sentence, and documents that stay well-formed whatever the names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figures/driver/build_figures.h"
#include "harness/synthetic_model.h"
#include "harness/xml_check.h"
#include "json/json_read.h"

namespace ov::figures {
namespace {

// This collects the figure titles in order, so a test can compare the whole list at once.
std::vector<std::string> titles(const std::vector<Figure>& figures) {
    std::vector<std::string> out;
    for (const Figure& f : figures) out.push_back(f.title);
    return out;
}

class DriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        figtest::reset_counters();
        auto& p = figtest::procedures();
        // The area is k·a·b, where b defaults to 1 and k is 2 only when m is "wide". cls is
        // "large" above 4. For a = 2 and b = 1.5, A = 3, so "narrow" gives 3 and "wide" gives 6,
        // the numbers the choice bars caption expects.
        p["t_area"] = [](const KeywordMap& in) -> std::optional<figtest::Outputs> {
            const double a = figtest::number(in, "a");
            const double b = in.contains("b") ? figtest::number(in, "b") : 1.0;
            const double k = in.contains("m") && figtest::text(in, "m") == "wide" ? 2.0 : 1.0;
            const double area = k * a * b;
            return figtest::outputs(
                {{"A", JsonValue(area)}, {"cls", JsonValue(area > 4 ? "large" : "small")}});
        };
        // This returns the same outputs whatever the input: a 2 by 2 matrix, an object of three
        // shares and a text.
        p["t_structure"] = [](const KeywordMap&) -> std::optional<figtest::Outputs> {
            return figtest::outputs({{"M", read_json("[[1, 2], [3, -4]]").value()},
                                     {"T", read_json(R"({"p": 1, "q": 2, "r": 3})").value()},
                                     {"w", JsonValue("bcd")}});
        };
        // Two numbers of one unit reach the side-by-side bars. t_many reuses this procedure, so
        // its only difference is its long list of inputs.
        p["t_two"] = [](const KeywordMap&) -> std::optional<figtest::Outputs> {
            return figtest::outputs({{"x", JsonValue(1.0)}, {"z", JsonValue(3.0)}});
        };
        p["t_many"] = p["t_two"];
        // t_one gives one number beside a text, which reaches the single-bar fallback. t_words
        // gives no number at all.
        p["t_one"] = [](const KeywordMap&) -> std::optional<figtest::Outputs> {
            return figtest::outputs({{"x", JsonValue(1.0)}, {"label", JsonValue("fine")}});
        };
        p["t_words"] = [](const KeywordMap&) -> std::optional<figtest::Outputs> {
            return figtest::outputs({{"label", JsonValue("fine")}});
        };
    }

    // t_many declares a, seven integer inputs and a vector input, so the inputs sentence can be
    // tested past its limit of eight.
    Model model = figtest::make_model({
        figtest::capability("t_area",
                            {{"a", "length", "width"},
                             {"b", "length", "depth"},
                             {"m", "number", "layout", "choice", {"narrow", "wide"}}},
                            {{"A", "area", "Plan area"}, {"cls", "number", "Size class"}}, "A"),
        figtest::capability("t_structure", {{"word", "number", "a word", "text"}},
                            {{"M", "number", "coefficients"},
                             {"T", "number", "the shares"},
                             {"w", "number", "shifted"}},
                            "M"),
        figtest::capability("t_two", {}, {{"x", "length", "first"}, {"z", "length", "second"}},
                            "x"),
        figtest::capability("t_many",
                            {{"a", "length"},
                             {"e0", "number", "", "integer"},
                             {"e1", "number", "", "integer"},
                             {"e2", "number", "", "integer"},
                             {"e3", "number", "", "integer"},
                             {"e4", "number", "", "integer"},
                             {"e5", "number", "", "integer"},
                             {"e6", "number", "", "integer"},
                             {"v", "length", "", "vector"}},
                            {{"x", "length", "first"}, {"z", "length", "second"}}, "x"),
        figtest::capability("t_one", {}, {{"x", "number", "the share"}, {"label"}}, "x"),
        figtest::capability("t_words", {}, {{"label"}}, "label"),
    });

    // No base answer is passed, so `build_figures` does its own solve. Each returned document is
    // checked for XML errors before the test looks at titles.
    std::vector<Figure> draw(const char* key, RequestInputs inputs,
                             std::optional<std::uint64_t> budget = std::nullopt) {
        FigureRequest request;
        request.key = key;
        request.inputs = std::move(inputs);
        request.budget = budget;
        std::vector<Figure> figures =
            build_figures(model, request, std::nullopt, figtest::fake_clock);
        for (const Figure& f : figures) EXPECT_EQ(figtest::xml_error(f.svg), "") << f.svg;
        return figures;
    }
};

// Without m, the order is: the sweep of a, the grid of cls over a and b, then the further sweep of
// b. The slug takes "t-area" with a hyphen in place of the underscore.
TEST_F(DriverTest, SweepGridAndFurtherSweepInOrder) {
    const std::vector<Figure> figures =
        draw("t_area", figtest::texts({{"a", "2 m"}, {"b", "1.5 m"}}));
    EXPECT_EQ(titles(figures), (std::vector<std::string>{
                                   "Plan area as width varies",
                                   "Size class over a and b",
                                   "Plan area as depth varies",
                               }));
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_EQ(figures[2].slug, "t-area-live-3");
}

// With m given, the choice bars take second place. The list then stops at three figures, so the
// grid comes third and the sweep of b is not drawn.
TEST_F(DriverTest, ChoiceBarsComeSecondAndThreeFiguresEndTheSweeps) {
    const std::vector<Figure> figures =
        draw("t_area", figtest::texts({{"a", "2 m"}, {"b", "1.5 m"}, {"m", "narrow"}}));
    EXPECT_EQ(titles(figures), (std::vector<std::string>{
                                   "Plan area as width varies",
                                   "Plan area for each choice of layout",
                                   "Size class over a and b",
                               }));
    ASSERT_EQ(figures.size(), 3u);
    EXPECT_NE(figures[1].caption.find("(highlighted: your choice). narrow: 3; wide: 6."),
              std::string::npos)
        << figures[1].caption;
}

TEST_F(DriverTest, MiddleStagePushesAtMostTwo) {
    // Heat map, values and letter shifts all apply: the first two in slot order are drawn.
    const std::vector<Figure> figures = draw("t_structure", figtest::texts({{"word", "abc"}}));
    // The heat map of M and the table of shares are drawn. The letter shifts of w would be third
    // and are left out.
    EXPECT_EQ(titles(figures), (std::vector<std::string>{"The computed coefficients (2 x 2)",
                                                         "The shares, as computed"}));
}

TEST_F(DriverTest, FallbackBarsAreOneCallEach) {
    // Two numbers of one unit: the side-by-side bars, once.
    EXPECT_EQ(titles(draw("t_two", {})),
              (std::vector<std::string>{"The computed values side by side"}));
    // One number: the single bar of the last fallback.
    const std::vector<Figure> one = draw("t_one", {});
    EXPECT_EQ(titles(one), (std::vector<std::string>{"The share, as computed"}));
    // The caption names the output, its label in brackets and its value.
    EXPECT_EQ(one[0].caption, "The answer for your inputs: x (the share) = 1.");
    // Nothing numeric: nothing at all.
    EXPECT_TRUE(draw("t_words", {}).empty());
}

// The inputs sentence lists at most eight inputs in order: a and e0 to e6 fill it, and v is
// dropped. A budget of 0 allows no sweep, so a single fallback figure is drawn.
TEST_F(DriverTest, InputsSentenceListsTheFirstEight) {
    RequestInputs inputs = figtest::texts({{"a", "2 m"}});
    for (int i = 0; i < 7; ++i)
        inputs.emplace_back("e" + std::to_string(i), InputValue::make_integer(i));
    inputs.emplace_back("v", InputValue::make_json(read_json("[1, 2]").value()));
    const std::vector<Figure> figures = draw("t_many", inputs, 0);
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_TRUE(figures[0].caption.ends_with(
        " Your inputs: a = 2 m, e0 = 0, e1 = 1, e2 = 2, e3 = 3, e4 = 4, e5 = 5, e6 = 6."))
        << figures[0].caption;
    // Removing e0 makes v the eighth input. A vector value is shown as "(list)".
    inputs.erase(inputs.begin() + 1);
    EXPECT_TRUE(draw("t_many", inputs, 0)[0].caption.ends_with(", e6 = 6, v = (list)."))
        << figures[0].caption;
    EXPECT_TRUE(
        draw("t_two", {})[0].caption.ends_with("z (second) = 3."));  // no inputs, no sentence
}

// The base answer's outcome is INVALID_INPUT. With that answer, the driver returns no figures and
// runs no procedure.
TEST_F(DriverTest, RemembersNothingAndDrawsNothingWithoutASolvedAnswer) {
    FigureRequest request;
    request.key = "t_area";
    request.inputs = figtest::texts({{"a", "-"}});
    BaseAnswer refused;
    refused.answer.outcome = "INVALID_INPUT";
    EXPECT_TRUE(build_figures(model, request, refused, figtest::fake_clock).empty());
    EXPECT_EQ(figtest::counters().solves, 0u);  // the input does not read: no procedure ran
}

// Every name, label, choice, output and object key carries the characters < & " >. Each caption
// must keep them as written, and no document may contain them unescaped.
TEST(DriverEscaping, EveryTextThatReachesADocumentIsEscaped) {
    const std::string odd = R"(<&">)";
    figtest::procedures()["t_odd"] = [](const KeywordMap& in) -> std::optional<figtest::Outputs> {
        const double a = figtest::number(in, R"(a<&">)");
        const std::string& m = figtest::text(in, R"(m<&">)");
        const double k = m == R"(c<&">1)" ? 1.0 : 3.0;
        return figtest::outputs(
            {{R"(y<&">)", JsonValue(k * a)},
             {R"(z<&">)", JsonValue(2.0 * k * a)},
             {R"(cls<&">)", JsonValue(a * k > 2 ? R"(big<&">)" : R"(small<&">)")},
             {R"(t<&">)", read_json(R"({"p<&\">": 1, "q<&\">": 2})").value()}});
    };
    const Model model = figtest::make_model({figtest::capability(
        "t_odd",
        {{R"(a<&">)", "length", R"(the <&"> length)"},
         {R"(b<&">)", "length", R"(other <&">)"},
         {R"(m<&">)", "number", R"(mode <&">)", "choice", {R"(c<&">1)", R"(c<&">2)"}}},
        {{R"(y<&">)", "length", R"(Result <&"> (m))"},
         {R"(z<&">)", "length", R"(<&"> twice)"},
         {R"(cls<&">)", "number", R"(Class <&">)"},
         {R"(t<&">)", "number", R"(table <&">)"}},
        R"(y<&">)")});
    RequestInputs inputs =
        figtest::texts({{R"(a<&">)", "1.5 m"}, {R"(b<&">)", "1 m"}, {R"(m<&">)", R"(c<&">1)"}});
    // Only the key and the inputs are set; the remaining request fields are left empty.
    FigureRequest request{"t_odd", inputs, std::nullopt, std::nullopt, std::nullopt};
    const std::vector<Figure> figures =
        build_figures(model, request, std::nullopt, figtest::fake_clock);
    ASSERT_GE(figures.size(), 3u);
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.title);
        EXPECT_EQ(figtest::xml_error(f.svg), "") << f.svg;
        EXPECT_NE(f.caption.find(odd), std::string::npos);
        EXPECT_EQ(figtest::count_of(f.svg, odd), 0u);
    }
    // The middle stage's table of odd keys, drawn when too little else is.
    request.budget = 0;
    for (const Figure& f : build_figures(model, request, std::nullopt, figtest::fake_clock)) {
        EXPECT_EQ(figtest::xml_error(f.svg), "") << f.svg;
    }
}

}  // namespace
}  // namespace ov::figures
