/*
 * Tests solve, which looks up a capability by key in the test model, reads and checks every input,
 * and then either calls the native hook or evaluates the capability's formula trees. hook_script()
 * is shared state: tests set the reply the native hook will return and read back the key, typed
 * inputs and call count it recorded. answer_to_json and solve_request_text give the JSON reply.
 * The last tests check that the text path gives the same JSON as solving the read request.
 */
#include "engine/solve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "harness/input_values.h"
#include "test_model.h"

namespace ov {
namespace {

using test::hook_script;
using test::HookScript;
using test::integer;
using test::json;
using test::real;
using test::text;

// Builds a hook reply with two values, ratio 2 and y, plus the residual the engine checks. y
// defaults to the number written as the text "0.006"; callers pass null or an out-of-range text to
// exercise the finiteness check.
NativeOutcome computed(double residual, JsonValue y = JsonValue::number_text("0.006")) {
    NativeOutcome out;
    out.result = NativeOutcome::Computed{{{"ratio", 2}, {"y", std::move(y)}}, residual};
    return out;
}

class SolveTest : public ::testing::Test {
  protected:
    // hook_script() outlives each test, so it is reset here: calls starts at zero and the default
    // reply passes every check.
    void SetUp() override {
        hook_script() = {};
        hook_script().reply = computed(0.0);
    }

    // The complete inputs of enveng_mix, with `extra` appended (a later value replaces).
    static RequestInputs mix_inputs(RequestInputs extra = {}) {
        RequestInputs in;
        in.emplace_back("C", text("3 mg/L"));
        in.emplace_back("T", text("20 degC"));
        in.emplace_back("n", integer(2));
        in.emplace_back("cls", text("Rural"));
        in.emplace_back("N", text("3"));
        for (auto& e : extra) in.push_back(std::move(e));
        return in;
    }

    std::string answer(std::string_view key, const RequestInputs& inputs) {
        return answer_to_json(solve(model, key, inputs));
    }

    // Each test gets its own fixture, so tests that remove the hook or change a procedure affect
    // only themselves.
    Model model = test::test_model();
};

// Builds the reply of a refusal reached before any value: outcome, message, and null value and
// unit, nothing else. The message is spliced in unescaped, so it must hold no double quotes or
// backslashes.
std::string error_json(std::string_view outcome, std::string_view message) {
    return std::string(R"({"outcome":")") + std::string(outcome) + R"(","message":")" +
           std::string(message) + R"(","value":null,"unit":null})";
}

TEST_F(SolveTest, ComputesThroughTheNativeHook) {
    EXPECT_EQ(answer("enveng_mix", mix_inputs()),
              R"({"outcome":"SOLVED","message":"","value":0.006,"unit":"kg/m^3","solved_for":"y",)"
              R"("si":[["C",0.003],["T",293.15],["n",2.0]],"values":[["ratio",2,""],)"
              R"(["y",0.006,"kg/m^3"]],"target":"y","phrase":"dilution ratio",)"
              R"("assumptions":["complete mixing"],"name":"Mixing","equation":"y = 2 C"})");
    const HookScript& s = hook_script();
    EXPECT_EQ(s.seen_key, "enveng_mix");
    // dT, v and k are optional and not given, so the hook sees just the five given inputs.
    ASSERT_EQ(s.seen.size(), 5u);  // optional inputs not given are absent
    EXPECT_EQ(s.seen.at("C"), TypedInput::make_number(0.003));
    EXPECT_EQ(s.seen.at("T"), TypedInput::make_number(293.15));
    EXPECT_EQ(s.seen.at("n"), TypedInput::make_number(2.0));
    // The choice reaches the hook in its declared spelling, though the request wrote Rural.
    EXPECT_EQ(s.seen.at("cls"), TypedInput::make_text("rural"));
    EXPECT_EQ(s.seen.at("N"), TypedInput::make_integer(3));
}

TEST_F(SolveTest, RefusesBadRequestsWithTheirMessages) {
    struct Case {
        const char* name;
        const char* key;
        RequestInputs inputs;
        std::string json;
    };
    // Every undeclared-input refusal ends with this list: each declared input with its
    // description, in declaration order.
    const char* takes =
        "It takes: C (inflow concentration), T (water temperature), dT (temperature rise), n "
        "(count of tanks), cls (terrain), N (number of trays), v (speeds), k (whole count).";
    auto in = [](std::initializer_list<std::pair<const char*, InputValue>> list) {
        RequestInputs r;
        for (const auto& [n, v] : list) r.emplace_back(n, v);
        return r;
    };
    // Input errors are reported before missing inputs: a request giving only a badly written T is
    // refused for T rather than asked for n and N. The whole-number check on k comes after
    // reading, so its reply already carries solved_for and the si list, where NaN is written as
    // null.
    const Case cases[] = {
        {"unknown capability", "enveng_nope", mix_inputs(),
         error_json("INVALID_INPUT", "unknown capability 'enveng_nope'")},
        {"keys are compared exactly",
         "Enveng_mix",
         {},
         error_json("INVALID_INPUT", "unknown capability 'Enveng_mix'")},
        {"undeclared input", "enveng_mix", mix_inputs(in({{"zz", integer(1)}})),
         error_json("INVALID_INPUT", std::string("'zz' is not an input of enveng_mix. ") + takes)},
        {"no inputs declared", "enveng_empty", in({{"a", integer(1)}}),
         error_json("INVALID_INPUT", "'a' is not an input of enveng_empty. It takes: .")},
        {"the first bad input wins", "enveng_mix", in({{"C", text("abc")}, {"zz", integer(1)}}),
         error_json("INVALID_INPUT",
                    "cannot read C='abc': give a number and a unit of mass concentration (e.g. '3 "
                    "kg/m^3').")},
        {"unknown unit", "enveng_mix", in({{"C", text("7 lightyears")}}),
         error_json("INVALID_INPUT",
                    "cannot read C='7 lightyears': give a number and a unit of mass concentration "
                    "(e.g. '3 kg/m^3').")},
        {"JSON value for a quantity", "enveng_mix", in({{"C", json("true")}}),
         error_json("INVALID_INPUT",
                    "cannot read C=True: give a number and a unit of mass concentration (e.g. '3 "
                    "kg/m^3').")},
        {"wrong dimension", "enveng_mix", in({{"C", text("3 m")}}),
         error_json("INVALID_INPUT",
                    "C is a mass concentration: its unit must be like kg/m^3, not 'm'.")},
        {"wrong dimension as written", "enveng_mix", in({{"C", text("3  m * s ")}}),
         error_json("INVALID_INPUT",
                    "C is a mass concentration: its unit must be like kg/m^3, not 'm * s'.")},
        {"bare number with a fraction by zero", "enveng_mix", in({{"n", text("1/0")}}),
         error_json("INVALID_INPUT", "n='1/0' is not a number.")},
        {"bare number with a unit", "enveng_mix", in({{"n", text("5 m")}}),
         error_json("INVALID_INPUT", "n='5 m' is not a number.")},
        {"choice", "enveng_mix", in({{"cls", text("urb")}}),
         error_json("INVALID_INPUT", "cls: one of rural, urban; got 'urb'.")},
        {"integer below its minimum", "enveng_mix", in({{"N", text("0")}}),
         error_json("INVALID_INPUT", "N: must be at least 1, got 0.")},
        {"integer not whole", "enveng_mix", in({{"N", real(5.5)}}),
         error_json("INVALID_INPUT", "N: expected a whole number written exactly, got 5.5.")},
        {"type mismatch", "enveng_mix", in({{"v", integer(5)}}),
         error_json("INVALID_INPUT", "v: expected a vector, got 5.")},
        {"vector entry", "enveng_mix", in({{"v", text("1, x")}}),
         error_json("INVALID_INPUT", "v: 'x' is not a number.")},
        {"other type on a procedure that is not native", "enveng_trees", in({{"w", text("1 2")}}),
         error_json("INVALID_INPUT", "w: a vector input is not supported by this build.")},
        {"missing inputs", "enveng_mix", in({{"C", integer(1)}, {"cls", text("urban")}}),
         error_json("NEEDS_INPUT",
                    "enveng_mix needs T, n, N (water temperature; count of tanks; number of "
                    "trays). Example: solve('enveng_mix', C='3 mg/L', T='293.15 K', n=2, "
                    "cls='rural', N=3).")},
        {"a refused input is not missing too", "enveng_mix", in({{"T", text("300 kg")}}),
         error_json("INVALID_INPUT", "T is a temperature: its unit must be like K, not 'kg'.")},
        {"integer kind not whole", "enveng_mix", mix_inputs(in({{"k", text("2.5")}})),
         R"({"outcome":"INVALID_INPUT","message":"Mixing: k must be a whole number.","value":null,)"
         R"("unit":null,"solved_for":"y","si":[["C",0.003],["T",293.15],["n",2.0],["k",2.5]]})"},
        {"integer kind NaN", "enveng_mix", mix_inputs(in({{"k", text("nan/1")}})),
         R"({"outcome":"INVALID_INPUT","message":"Mixing: k must be a whole number.","value":null,)"
         R"("unit":null,"solved_for":"y","si":[["C",0.003],["T",293.15],["n",2.0],["k",null]]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(answer(c.key, c.inputs), c.json);
    }
    // Every refusal above happens before the hook would be called.
    EXPECT_EQ(hook_script().calls, 0);
}

TEST_F(SolveTest, ConvertsQuantitiesToSi) {
    struct Case {
        const char* name;
        const char* symbol;
        InputValue value;
        double si;
    };
    // The same written value converts differently by kind: 20 degC is 293.15 for the temperature T
    // but 20 for the difference dT. A bare number for C is taken in kg/m^3, and an infinite value
    // passes the whole-number check on k.
    const Case cases[] = {
        {"milligrams per litre", "C", text("3 mg/L"), 0.003},
        {"bare number in the kind's unit", "C", text("3"), 3.0},
        {"integer", "C", integer(3), 3.0},
        {"Celsius temperature", "T", text("20 degC"), 293.15},
        {"Celsius temperature difference", "dT", text("20 degC"), 20.0},
        {"degree sign", "dT", text("5 \u00B0C"), 5.0},
        {"kelvin difference", "dT", text("5 K"), 5.0},
        {"bare number with spaces", "n", text("1 000"), 1000.0},
        {"bare fraction", "n", text("3/4"), 0.75},
        {"JSON true", "n", json("true"), 1.0},
        {"infinite bare number", "n", text("inf/2"), INFINITY},
        {"kind integer whole", "k", text("4"), 4.0},
        {"kind integer infinite passes", "k", text("inf/1"), INFINITY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequestInputs in = mix_inputs();
        // Appended after the full mix inputs, so the hook sees this value for the symbol,
        // replacing any earlier one.
        in.emplace_back(c.symbol, c.value);
        Answer a = solve(model, "enveng_mix", in);
        ASSERT_EQ(a.outcome, "SOLVED") << a.message;
        EXPECT_EQ(hook_script().seen.at(c.symbol), TypedInput::make_number(c.si));
    }
}

TEST_F(SolveTest, LaterValueCountsAndKeepsTheFirstPosition) {
    RequestInputs in = mix_inputs();
    // 1 g/L is 1 kg/m^3. The later value wins, while si keeps C first, where it was first given.
    in.emplace_back("C", text("1 g/L"));
    Answer a = solve(model, "enveng_mix", in);
    ASSERT_EQ(a.outcome, "SOLVED");
    EXPECT_EQ(a.si, (SiList{{"C", 1.0}, {"T", 293.15}, {"n", 2.0}}));
    EXPECT_EQ(hook_script().seen.at("C"), TypedInput::make_number(1.0));
}

// A target of ratio leaves the reply unchanged, byte for byte, with its target field still y.
TEST_F(SolveTest, TargetChangesNothingOnTheProcedurePath) {
    std::string plain = answer_to_json(solve(model, "enveng_mix", mix_inputs()));
    EXPECT_EQ(answer_to_json(solve(model, "enveng_mix", mix_inputs(), std::string("ratio"))),
              plain);
}

TEST_F(SolveTest, ActsOnTheHooksOutcome) {
    struct Case {
        const char* name;
        NativeOutcome reply;
        const char* outcome;
        const char* message;
    };
    // A hook refusal comes back prefixed with the capability name and ended with a full stop.
    NativeOutcome invalid;
    invalid.result = NativeOutcome::Invalid{"the concentration C must be positive"};
    // A default NativeOutcome holds no result, which the engine reports as its own defect.
    NativeOutcome not_handled;
    // The residual tolerance of 1e-9 is inclusive: 1e-9 passes, 1.0000001e-9 fails, and NaN fails
    // because no comparison with it holds. A primary value y that is null or beyond the double
    // range is refused as not finite.
    const Case cases[] = {
        {"invalid", invalid, "INVALID_INPUT", "Mixing: the concentration C must be positive."},
        {"not handled", not_handled, "INTERNAL_ERROR",
         "Internal error: this is a defect in the engine, not a property of your question. "
         "Please report it with the question."},
        {"residual at the tolerance", computed(1e-9), "SOLVED", ""},
        {"residual above", computed(1.0000001e-9), "INTERNAL_ERROR",
         "I computed a value but it did not pass the checks, so I am not showing it."},
        {"residual NaN", computed(NAN), "INTERNAL_ERROR",
         "I computed a value but it did not pass the checks, so I am not showing it."},
        {"primary overflowed", computed(0.0, JsonValue(nullptr)), "INVALID_INPUT",
         "Mixing: y is not a finite number for these inputs."},
        {"primary beyond the double range", computed(0.0, JsonValue::number_text("1e999")),
         "INVALID_INPUT", "Mixing: y is not a finite number for these inputs."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hook_script().reply = c.reply;
        Answer a = solve(model, "enveng_mix", mix_inputs());
        EXPECT_EQ(a.outcome, c.outcome);
        EXPECT_EQ(a.message, c.message);
    }
    // The full reply of a hook refusal keeps solved_for and si but has no values.
    hook_script().reply = invalid;
    EXPECT_EQ(answer("enveng_mix", mix_inputs()),
              R"({"outcome":"INVALID_INPUT","message":"Mixing: the concentration C must be )"
              R"(positive.","value":null,"unit":null,"solved_for":"y",)"
              R"("si":[["C",0.003],["T",293.15],["n",2.0]]})");
}

TEST_F(SolveTest, WithoutAHookANativeCapabilityIsAnInternalError) {
    // With no hook to call, a native capability cannot be computed and is reported as an internal
    // error.
    model.native_hook = nullptr;
    EXPECT_EQ(solve(model, "enveng_mix", mix_inputs()).outcome, "INTERNAL_ERROR");
}

TEST_F(SolveTest, ProceduresComeBeforeFormulas) {
    solve(model, "enveng_mix", mix_inputs());
    // SetUp reset the count, so exactly one call shows that enveng_mix went to the hook.
    EXPECT_EQ(hook_script().calls, 1);
    // A relation key reaches the formula path; this one has no quantities at all.
    EXPECT_EQ(answer("enveng_relation", {}),
              error_json("INVALID_INPUT",
                         "every quantity of enveng_relation is given; leave out "
                         "the one to compute (or pass target=)."));
}

TEST_F(SolveTest, EmptyCapabilityIsSolvedWithoutAValue) {
    // A Computed reply with no values: the answer is SOLVED with a null value, an empty unit and
    // an empty solved_for, and carries no si or values.
    hook_script().reply.result = NativeOutcome::Computed{{}, 0.0};
    EXPECT_EQ(answer("enveng_empty", {}),
              R"({"outcome":"SOLVED","message":"","value":null,"unit":"","solved_for":"",)"
              R"("target":"","name":"Nothing"})");
}

TEST_F(SolveTest, CapabilityThatIsNotNativeNeedsATreeForEachOutput) {
    RequestInputs in;
    in.emplace_back("x", text("2 km"));
    Answer a = solve(model, "enveng_trees", in);
    EXPECT_EQ(a.outcome, "SOLVED");  // no outputs and no equations: the residual is 0
    EXPECT_EQ(a.si, (SiList{{"x", 2000.0}}));
    // Giving procedures[2] an output that it has no tree for turns the same request into
    // INTERNAL_ERROR.
    model.procedures[2].outputs = {{"a", "length", "size", nullptr}};
    EXPECT_EQ(solve(model, "enveng_trees", in).outcome, "INTERNAL_ERROR");
    // Neither solve of this capability, which is not native, calls the hook.
    EXPECT_EQ(hook_script().calls, 0);
}

// The reply path leaves a computed answer's fixed texts in the model and writes them from there:
// the text must be that of the answer that holds them, whatever the outcome.
TEST_F(SolveTest, ReplyTextIsTheAnswerJsonOfSolve) {
    const std::string mix =
        R"({"key":"enveng_mix","inputs":{"C":"3 mg/L","T":"20 degC","n":2,"cls":"Rural",)"
        R"("N":"3"}})";
    NativeOutcome invalid;
    invalid.result = NativeOutcome::Invalid{"the concentration C must be positive"};
    struct Case {
        const char* name;
        std::string request;
        NativeOutcome reply;
    };
    const Case cases[] = {
        {"solved", mix, computed(0.0)},
        {"check failed", mix, computed(1.0)},
        {"refused by the procedure", mix, invalid},
        {"not handled", mix, NativeOutcome()},
        {"a primary that is not finite", mix, computed(0.0, JsonValue(nullptr))},
        {"a missing input", R"({"key":"enveng_mix","inputs":{"C":"3 mg/L"}})", computed(0.0)},
        {"a capability without inputs", R"({"key":"enveng_empty"})", computed(0.0)},
        {"computed from trees", R"({"key":"enveng_trees","inputs":{"x":"2 km"}})",
         computed(0.0)},
        {"unknown capability", R"({"key":"enveng_nope"})", computed(0.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hook_script().reply = c.reply;
        // read_request_full gives the key, inputs and target that solve_request_text is expected
        // to act on.
        const Checked<Request> read = read_request_full(c.request);
        ASSERT_TRUE(read);
        const Request& r = *read;
        EXPECT_EQ(solve_request_text(model, c.request),
                  answer_to_json(solve(model, r.key, r.inputs, r.target)));
    }
}

TEST(SolveRequestText, AnswersEveryLineWithJson) {
    Model model = test::test_model();
    EXPECT_EQ(solve_request_text(model, R"({"key": "enveng_nope"})"),
              error_json("INVALID_INPUT", "unknown capability 'enveng_nope'"));
    // "[]" reads as an empty request, so its empty key is an unknown capability.
    EXPECT_EQ(solve_request_text(model, "[]"),
              error_json("INVALID_INPUT", "unknown capability ''"));
    // Only the prefix is compared, from the outcome through the message's first two letters.
    EXPECT_EQ(solve_request_text(model, "hello").substr(0, 46),
              R"({"outcome":"UNRECOGNIZED_FORMAT","message":"no)");
}

}  // namespace
}  // namespace ov
