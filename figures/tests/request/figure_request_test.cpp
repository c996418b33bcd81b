// The figure entry: reading a request, the canonical request text, the thread's last answer.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <thread>

#include "engine/solve.h"
#include "figures/driver/figures_json.h"
#include "figures/driver/last_answer.h"
#include "harness/synthetic_model.h"
#include "harness/xml_check.h"
#include "json/json_read.h"

namespace ov::figures {
namespace {

// Tests the request layer. read_figure_request reads key, inputs, target, budget and time hint
// from request JSON, and figure_request_json writes the canonical text that same_request_text
// compares. remember_last_answer fills the thread's last-answer slot, which figures_json consults
// so the user's point is not solved twice. LastAnswerTest empties the slot around each test and
// registers a t_sq that squares x and refuses negatives. figures_json replies with a JSON array,
// "[]" whenever the request can't be read or solved.
JsonValue json(const std::string& text) {
    const Checked<JsonValue> r = read_json(text);
    // The offending text is reported before value() is taken.
    EXPECT_TRUE(r.ok()) << text;
    return r.value();
}

TEST(FigureRequest, InputsInBothForms) {
    std::string members;
    // Builds 70 members x0..x69 with x_i = i; only the first 64 are kept, in their order.
    for (int i = 0; i < 70; ++i)
        members +=
            (i ? "," : "") + std::string("\"x") + std::to_string(i) + "\":" + std::to_string(i);
    const FigureRequest many = read_figure_request(json("{\"inputs\":{" + members + "}}"));
    ASSERT_EQ(many.inputs.size(), 64u);
    EXPECT_EQ(many.inputs[63].first, "x63");
    EXPECT_EQ(many.inputs[63].second.as_integer(), 63);

    // Array form: each item is a [name, value] pair. A missing value reads as null, a non-array
    // item gives an empty name and null, and a non-text name becomes empty while its value is
    // kept.
    const FigureRequest pairs =
        read_figure_request(json(R"({"inputs":[["Q",2],["h"],5,[7,"x"]]})"));
    ASSERT_EQ(pairs.inputs.size(), 4u);
    EXPECT_EQ(pairs.inputs[0].first, "Q");
    EXPECT_EQ(pairs.inputs[0].second.as_integer(), 2);
    EXPECT_EQ(pairs.inputs[1].first, "h");
    EXPECT_TRUE(pairs.inputs[1].second.as_json().is_null());
    EXPECT_EQ(pairs.inputs[2].first, "");
    EXPECT_TRUE(pairs.inputs[2].second.as_json().is_null());
    EXPECT_EQ(pairs.inputs[3].first, "");
    EXPECT_EQ(pairs.inputs[3].second.as_text(), "x");

    // Inputs given as a string are ignored, not parsed.
    EXPECT_TRUE(read_figure_request(json(R"({"inputs":"Q=2"})")).inputs.empty());
    // A non-text key reads as empty and an array target counts as no target; a non-object request
    // keeps all defaults.
    const FigureRequest odd = read_figure_request(json(R"({"key":3,"target":["x"]})"));
    EXPECT_EQ(odd.key, "");
    EXPECT_FALSE(odd.target);
    const FigureRequest not_object = read_figure_request(json("[1]"));
    EXPECT_EQ(not_object.key, "");
    EXPECT_TRUE(not_object.inputs.empty());
}

TEST(FigureRequest, BudgetAndTimeHint) {
    struct Case {
        const char* member;
        std::optional<std::uint64_t> budget;
        std::optional<double> ms;
    };
    // budget is kept only as a plain non-negative integer that fits 64 bits. The maximum is kept
    // and one more is dropped, as are negatives, fractions, exponent spellings and strings. ms is
    // kept only when positive and finite, so 0, -1, 1e999 and strings give none.
    const Case cases[] = {
        {R"("budget":0)", 0, std::nullopt},
        {R"("budget":100000)", 100000, std::nullopt},
        {R"("budget":18446744073709551615)", std::numeric_limits<std::uint64_t>::max(),
         std::nullopt},
        {R"("budget":18446744073709551616)", std::nullopt, std::nullopt},
        {R"("budget":-3)", std::nullopt, std::nullopt},
        {R"("budget":2.5)", std::nullopt, std::nullopt},
        {R"("budget":1e2)", std::nullopt, std::nullopt},
        {R"("budget":"5")", std::nullopt, std::nullopt},
        {R"("ms":2.5)", std::nullopt, 2.5},
        {R"("ms":0)", std::nullopt, std::nullopt},
        {R"("ms":-1)", std::nullopt, std::nullopt},
        {R"("ms":1e999)", std::nullopt, std::nullopt},
        {R"("ms":"3")", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        const FigureRequest r = read_figure_request(json(std::string("{") + c.member + "}"));
        EXPECT_EQ(r.budget, c.budget);
        EXPECT_EQ(r.ms, c.ms);
    }
}

TEST(FigureRequest, CanonicalText) {
    // The canonical text is [key, inputs, target]. Inputs keep member order and number spelling
    // (2.50 stays 2.50), and ms is left out.
    EXPECT_EQ(figure_request_json(
                  json(R"({"target":null, "inputs": {"a": 2.50, "b": "x"}, "key": "k", "ms": 3})")),
              R"(["k",{"a":2.50,"b":"x"},null])");
    EXPECT_EQ(figure_request_json(json("[1, 2]")), "[null,null,null]");
    const std::string first = figure_request_json(json(R"({"key":"k","inputs":{"a":2.5,"b":1}})"));
    // Swapping input order or respelling 2.5 as 2.50 changes the text. Reordering top-level
    // members or adding a budget does not.
    EXPECT_NE(figure_request_json(json(R"({"key":"k","inputs":{"b":1,"a":2.5}})")), first);
    EXPECT_NE(figure_request_json(json(R"({"key":"k","inputs":{"a":2.50,"b":1}})")), first);
    EXPECT_EQ(figure_request_json(json(R"({"inputs":{"a":2.5,"b":1},"budget":1,"key":"k"})")),
              first);
    // An empty text is a writer failure: it matches nothing, not even another empty text.
    EXPECT_FALSE(same_request_text("", ""));
    EXPECT_TRUE(same_request_text(first, first));
}

class LastAnswerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The slot is emptied here and in TearDown so a remembered answer never carries into
        // another test on this thread; counters restart at zero.
        last_answer_slot().reset();
        figtest::reset_counters();
        figtest::procedures()["t_sq"] =
            [](const KeywordMap& in) -> std::optional<figtest::Outputs> {
            const double x = figtest::number(in, "x");
            // A negative x refuses to solve, which gives the INVALID_INPUT outcome used below.
            if (x < 0) return std::nullopt;
            return figtest::outputs({{"y", JsonValue(x * x)}});
        };
    }
    void TearDown() override { last_answer_slot().reset(); }
    Model model = figtest::make_model(
        {figtest::capability("t_sq", {{"x"}}, {{"y", "number", "the square"}}, "y")});
    const std::string request = R"({"key":"t_sq","inputs":{"x":"3"}})";
};

TEST_F(LastAnswerTest, SlotFilledBySolvedAnswersAndEmptiedByOthers) {
    Answer solved = solve(model, "t_sq", figtest::texts({{"x", "3"}}));
    ASSERT_EQ(solved.outcome, "SOLVED");
    remember_last_answer(json(request), solved, 1234);
    ASSERT_TRUE(last_answer_slot());
    EXPECT_EQ(last_answer_slot()->request_text, R"(["t_sq",{"x":"3"},null])");
    EXPECT_EQ(last_answer_slot()->work_used, 1234u);
    EXPECT_TRUE(remembered_answer(json(request)));
    // Matching is by canonical text, and x is text, so "3.0" misses "3".
    EXPECT_FALSE(remembered_answer(json(R"({"key":"t_sq","inputs":{"x":"3.0"}})")));

    const Answer refused = solve(model, "t_sq", figtest::texts({{"x", "-1"}}));
    ASSERT_EQ(refused.outcome, "INVALID_INPUT");
    // Remembering a refused answer empties the slot, dropping the earlier solved one too.
    remember_last_answer(json(R"({"key":"t_sq","inputs":{"x":"-1"}})"), refused, 10);
    EXPECT_FALSE(last_answer_slot());
    EXPECT_FALSE(remembered_answer(json(request)));
}

TEST_F(LastAnswerTest, RememberedAnswerSavesTheFirstSolve) {
    const std::string zero = R"({"key":"t_sq","inputs":{"x":"3"},"budget":0})";
    // Without a remembered answer the one allowed run solves the user's point: only the
    // fallback bars of the answer.
    const std::string alone = figures_json(model, zero, figtest::fake_clock);
    EXPECT_EQ(figtest::counters().solves, 1u);
    const JsonValue figures = json(alone);
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures.item(0)->find("title")->as_string(), "The square, as computed");

    // With it, that one run is a re-solve and the user's point is never solved again.
    remember_last_answer(json(zero), solve(model, "t_sq", figtest::texts({{"x", "3"}})), 10);
    // Counters are cleared after filling the slot so the solve made there is not counted.
    figtest::reset_counters();
    figures_json(model, zero, figtest::fake_clock);
    EXPECT_EQ(figtest::counters().solves, 1u);
}

TEST_F(LastAnswerTest, RepliesAreArraysAndEmptyOnAnyProblem) {
    // Empty text, non-JSON text, a refused point and an unknown key all reply "[]".
    EXPECT_EQ(figures_json(model, ""), "[]");
    EXPECT_EQ(figures_json(model, "not json"), "[]");
    EXPECT_EQ(figures_json(model, R"({"key":"t_sq","inputs":{"x":"-1"}})"), "[]");
    EXPECT_EQ(figures_json(model, R"({"key":"no_such_key"})"), "[]");
    const std::string reply = figures_json(model, request, figtest::fake_clock);
    const JsonValue figures = json(reply);
    ASSERT_TRUE(figures.is_array());
    ASSERT_GE(figures.size(), 1u);
    // The reply is a single line, and each figure object has exactly slug, title, svg and caption
    // in that order.
    EXPECT_EQ(reply.find('\n'), std::string::npos);
    const JsonObject& first = figures.item(0)->as_object();
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first.member(0).key, "slug");
    EXPECT_EQ(first.member(1).key, "title");
    EXPECT_EQ(first.member(2).key, "svg");
    EXPECT_EQ(first.member(3).key, "caption");
    EXPECT_EQ(figtest::xml_error(first.member(2).value.as_string()), "");

    // Another thread has its own, empty slot and still draws, solving the point itself.
    remember_last_answer(json(request), solve(model, "t_sq", figtest::texts({{"x", "3"}})), 10);
    std::string elsewhere;
    std::thread([&] {
        // The new thread registers its own t_sq, returning x unsquared, before drawing; join()
        // finishes it before elsewhere is read.
        figtest::procedures() = {
            {"t_sq", [](const KeywordMap& in) -> std::optional<figtest::Outputs> {
                 return figtest::outputs({{"y", JsonValue(figtest::number(in, "x"))}});
             }}};
        EXPECT_FALSE(last_answer_slot());
        elsewhere = figures_json(model, request);
    }).join();
    EXPECT_NE(elsewhere, "[]");
}

}  // namespace
}  // namespace ov::figures
