/*
 * Tests solve on the formula path, using formula_model's two relations. The tests cover the solved
 * value with its unit, SI inputs, phrase and assumptions; defaults that fill in missing inputs;
 * two branches that both hold; values beyond the double range or with digits lost to cancellation;
 * and refusals made before any solving, each with its exact message. Each test gets a fresh const
 * model from the fixture and passes all inputs as text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/answer.h"
#include "engine/solve.h"
#include "formula_model.h"

namespace ov {
namespace {

using test::formula_model;

// Every pair becomes a text input, in the order given.
RequestInputs inputs(std::initializer_list<std::pair<const char*, const char*>> texts) {
    RequestInputs out;
    for (const auto& [name, text] : texts) out.emplace_back(name, InputValue::make_text(text));
    return out;
}

class SolveFormula : public testing::Test {
  protected:
    const Model model = formula_model();
};

TEST_F(SolveFormula, SolvedWithUnitsAndTexts) {
    // 300 cm is read as 3 m, so A = 3² = 9 m², and si records s as 3.
    Answer a = solve(model, "enveng_square", inputs({{"s", "300 cm"}}));
    EXPECT_EQ(a.outcome, "SOLVED");
    EXPECT_EQ(a.message, "");
    ASSERT_TRUE(a.value.has_value());
    EXPECT_EQ(*a.value, 9);
    EXPECT_EQ(a.unit, "m^2");
    EXPECT_EQ(a.solved_for, "A");
    EXPECT_EQ(a.target, "A");
    EXPECT_EQ(a.si, (SiList{{"s", 3}}));
    EXPECT_EQ(a.phrase, "plate area");
    // The relation's own assumption comes first, then its requirement written out in words.
    EXPECT_EQ(a.assumptions,
              (std::vector<std::string>{"flat plate", "the situation is: steady state"}));
    EXPECT_EQ(a.name, "Square");
    EXPECT_EQ(a.equation, "A = s^2");
}

TEST_F(SolveFormula, DefaultsJoinTheInputsAndAssumptions) {
    // t is given under the name "time" and is recorded as t; N0 is not given, takes its default of
    // 1 and is listed after the given inputs, so N = 1·exp(0.1·10) = e.
    Answer a = solve(model, "enveng_growth", inputs({{"r", "0.1 1/s"}, {"time", "10 s"}}));
    EXPECT_EQ(a.outcome, "SOLVED");
    ASSERT_TRUE(a.value.has_value());
    EXPECT_NEAR(*a.value, std::exp(1.0), 1e-15);
    EXPECT_EQ(a.unit, "1");
    EXPECT_EQ(a.si, (SiList{{"r", 0.1}, {"t", 10}, {"N0", 1}}));
    // Growth has no assumptions of its own, so only the default's text appears.
    EXPECT_EQ(a.assumptions, (std::vector<std::string>{"one cell at the start"}));

    // The solver also runs backwards, through the logarithm.
    a = solve(model, "enveng_growth", inputs({{"N", "20"}, {"N0", "10"}, {"r", "0.5 1/s"}}));
    // t = log(20/10)/0.5 = 2 ln 2.
    EXPECT_EQ(a.outcome, "SOLVED");
    ASSERT_TRUE(a.value.has_value());
    EXPECT_NEAR(*a.value, 2 * std::log(2.0), 1e-15);
    EXPECT_EQ(a.phrase, "time");  // the kind in words when there is no description
}

TEST_F(SolveFormula, AmbiguousWhenTwoBranchesHold) {
    // The target is named by its description, "side"; s's sign is "any", so both candidates, 2 and
    // −2, survive and the answer is AMBIGUOUS with no value.
    Answer a = solve(model, "enveng_square", inputs({{"A", "4 m^2"}}), "side");
    EXPECT_EQ(a.outcome, "AMBIGUOUS");
    EXPECT_EQ(
        a.message,
        "Square: these inputs allow 2 values of side (s): 2 m, -2 m. The formula alone cannot "
        "choose between them; use a capability or a condition that tells them apart.");
    EXPECT_EQ(a.solved_for, "s");
    EXPECT_EQ(a.si, (SiList{{"A", 4}}));
    EXPECT_FALSE(a.value.has_value());
}

TEST_F(SolveFormula, OutOfScope) {
    // exp(1000) overflows: the value is beyond the range of doubles.
    Answer a = solve(model, "enveng_growth", inputs({{"r", "1 1/s"}, {"t", "1000 s"}}));
    // exp(1000) is about 10^434.3, so the answer reports "about 1e434" and gives no value.
    EXPECT_EQ(a.outcome, "OUT_OF_SCOPE");
    EXPECT_EQ(a.message,
              "Growth: with these inputs, population (N) comes out at about 1e434, larger than "
              "the largest number this program can represent (about 1e308).");
    EXPECT_EQ(a.solved_for, "N");
    EXPECT_EQ(a.si, (SiList{{"r", 1}, {"t", 1000}, {"N0", 1}}));

    // Nearly equal populations leave only a few certain digits of the time.
    a = solve(model, "enveng_growth", inputs({{"N", "1.000000000001"}, {"r", "1 1/s"}}));
    // N0 defaults to 1 and t = log(1.000000000001)/1 ≈ 1e-12; N differs from N0 only at about the
    // 13th digit, so about 16 − 13 = 3 digits of t remain certain.
    EXPECT_EQ(a.outcome, "OUT_OF_SCOPE");
    EXPECT_EQ(a.message,
              "Growth: with these inputs only about 3 significant digits of time (t) are certain "
              "(nearly equal quantities cancel in the formula): time ≈ 1e-12 s. Give the inputs "
              "with more significant digits, or check that they are not almost equal by "
              "mistake.");
    EXPECT_EQ(a.solved_for, "t");
}

TEST_F(SolveFormula, RefusalsBeforeSolving) {
    struct Case {
        const char* name;
        const char* key;
        RequestInputs given;
        std::optional<std::string> target;
        const char* outcome;
        const char* message;
    };
    // Messages list the quantities as symbol (kind, unit); in the NEEDS_INPUT case the example
    // lists N0, r and t but not the target N; a negative N0 is refused by its positive sign rule,
    // with the value printed with its unit, "-1 1".
    const Case cases[] = {
        {"target not found", "enveng_square", inputs({{"s", "3 m"}}), "zzz", "INVALID_INPUT",
         "target 'zzz' is not a quantity of enveng_square. It has: A (area, m^2), s (length, m)."},
        {"target given as an input", "enveng_square", inputs({{"s", "3 m"}}), "s", "INVALID_INPUT",
         "s is given as an input and asked for as the target."},
        {"unknown input", "enveng_square", inputs({{"q", "3 m"}}), std::nullopt, "INVALID_INPUT",
         "'q' is not an input of enveng_square. It takes: A (area, m^2), s (length, m)."},
        {"unit of another kind", "enveng_square", inputs({{"s", "3 kg"}}), std::nullopt,
         "INVALID_INPUT", "s is a length: its unit must be like m, not 'kg'."},
        {"unreadable value", "enveng_square", inputs({{"s", "three"}}), std::nullopt,
         "INVALID_INPUT",
         "cannot read s='three': give a number and a unit of length (e.g. '3 m')."},
        {"everything given", "enveng_square", inputs({{"s", "3 m"}, {"A", "9 m^2"}}), std::nullopt,
         "INVALID_INPUT",
         "every quantity of enveng_square is given; leave out the one to compute (or pass "
         "target=)."},
        // With two unknowns the lhs N becomes the target; only t is asked for.
        {"one more input needed", "enveng_growth", inputs({{"r", "1 1/s"}}), std::nullopt,
         "NEEDS_INPUT",
         "enveng_growth needs t (time, s). Example: solve('enveng_growth', N0='... 1', r='... "
         "1/s', t='... s')."},
        {"input sign violated", "enveng_square", inputs({{"A", "-4 m^2"}}), std::nullopt,
         "INVALID_INPUT",
         "Square: plate area (A) must be greater than zero, but it was given as -4 m^2. Check "
         "this input."},
        {"no real value", "enveng_growth", inputs({{"N", "2"}, {"N0", "-1"}, {"r", "1 1/s"}}),
         std::nullopt, "INVALID_INPUT",
         "Growth: initial population (N0) must be greater than zero, but it was given as -1 1. "
         "Check this input."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A target of nullopt leaves the choice of target to solve.
        Answer a = solve(model, c.key, c.given, c.target);
        EXPECT_EQ(a.outcome, c.outcome);
        EXPECT_EQ(a.message, c.message);
    }
}

TEST_F(SolveFormula, AnswerJsonOfASolvedRelation) {
    Answer a = solve(model, "enveng_square", inputs({{"s", "3 m"}}));
    // The JSON keeps a fixed field order, and SI values are written with a decimal point, as 3.0.
    EXPECT_EQ(answer_to_json(a),
              R"({"outcome":"SOLVED","message":"","value":9.0,"unit":"m^2","solved_for":"A",)"
              R"("si":[["s",3.0]],"target":"A","phrase":"plate area","assumptions":["flat plate",)"
              R"("the situation is: steady state"],"name":"Square","equation":"A = s^2"})");
}

}  // namespace
}  // namespace ov
