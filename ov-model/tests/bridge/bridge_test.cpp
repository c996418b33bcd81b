/*
 * Tests of the bridge between typed inputs, runtime values and JSON. Each table test converts
 * every case and compares a printed form with the expected text. The case name is traced, so a
 * failure shows which row broke. The other tests check that lists are fresh, how symbolic values
 * are written, and how str_item_texts steps over a shrinking span.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "bridge/py_bridge.h"
#include "harness/containers_test_support.h"
#include "harness/non_finite.h"
#include "json/json_write.h"
#include "py/arith.h"
#include "py/builtins.h"
#include "pysym/sym_value.h"
#include "pysym/sympy.h"

namespace ov {
namespace {

using namespace ov::test;

using harness::kInf;
using harness::kNaN;

// A native callable used only to make a function value for the JSON table, where a function is
// expected to write null.
PyResult identity(std::span<const PyValue>, std::span<const PyValue> args) {
    return arg_or_none(args, 0);
}

TEST(InputToPy, EachFormBecomesItsValue) {
    struct InputCase {
        const char* name;
        TypedInput input;
        const char* expected;
    };
    // Numbers keep the form they came in, so a number 3.0 stays a float. -0.0 keeps its sign in a
    // vector, and matrix integers come out as floats. Edges without a weight become pairs, and
    // weighted edges become triples.
    const InputCase cases[] = {
        {"integer", TypedInput::make_integer(3), "Int 3"},
        {"whole number stays float", TypedInput::make_number(3.0), "Float 3.0"},
        {"text", TypedInput::make_text("caf\u00e9"), "Str 'caf\u00e9'"},
        {"boolean", TypedInput::make_boolean(true), "Bool True"},
        {"vector", TypedInput::make_vector({1.5, -0.0}), "List [1.5, -0.0]"},
        {"empty vector", TypedInput::make_vector({}), "List []"},
        {"matrix", TypedInput::make_matrix({{1, 2}, {3, 4}}), "List [[1.0, 2.0], [3.0, 4.0]]"},
        {"empty matrix", TypedInput::make_matrix({}), "List []"},
        {"edges", TypedInput::make_edges({{"a", "b", std::nullopt}, {"b", "c", 2.5}}),
         "List [('a', 'b'), ('b', 'c', 2.5)]"},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(show(input_to_py(c.input)), c.expected);
    }
}

TEST(InputToPy, ListsAreFreshAndMutable) {
    const TypedInput input = TypedInput::make_matrix({{1.0}});
    const PyValue a = input_to_py(input);
    const PyValue b = input_to_py(input);
    // Two conversions of one input give separate lists: appending to the first leaves the second
    // unchanged.
    ASSERT_TRUE(call(a, "append", {I(9)}).ok());
    EXPECT_EQ(py_repr(a), "[[1.0], 9]");
    EXPECT_EQ(py_repr(b), "[[1.0]]");
}

TEST(PyToJson, KindByKind) {
    struct JsonCase {
        const char* name;
        PyValue value;
        const char* expected;
    };
    // Ints longer than 4300 digits, NaN and infinities write null, and -0.0 writes 0.0. Floats
    // switch to exponent form at 1e16, and 1e-6 is written in exponent form while 0.0001 stays
    // plain. Fractions write as floats, sets keep insertion order, and dict keys become their str
    // text. When two keys give the same text, as 1 and "1" do, the entry stays where the first
    // appeared and takes the last value.
    const JsonCase cases[] = {
        {"none", new_none(), "null"},
        {"bool", B(false), "false"},
        {"int min", I(INT64_MIN), "-9223372036854775808"},
        {"long int", pow2(100), "1267650600228229401496703205376"},
        {"long int beyond 4300 digits", pow10(4300), "null"},
        {"-0.0", F(-0.0), "0.0"},
        {"nan", F(kNaN), "null"},
        {"inf", F(kInf), "null"},
        {"-inf", F(-kInf), "null"},
        {"1e16", F(1e16), "1e+16"},
        {"1e15", F(1e15), "1000000000000000.0"},
        {"0.0001", F(0.0001), "0.0001"},
        {"1e-6", F(1e-6), "1e-6"},
        {"whole float", F(3.0), "3.0"},
        {"complex", C(1, 2), R"({"re":1.0,"im":2.0})"},
        {"complex with nan and -0.0", C(kNaN, -0.0), R"({"re":null,"im":0.0})"},
        {"fraction", Q(1, 3), "0.3333333333333333"},
        {"fraction -0", Q(0, 1), "0.0"},
        {"text", S("a\"b\n\u00e9"),
         R"("a\"b\n)"
         "\u00e9\""},
        {"list", L({I(1), L({F(0.5)}), T({})}), "[1,[0.5],[]]"},
        {"set in insertion order", SetOf({I(3), I(1)}), "[3,1]"},
        {"tuple", T({S("x"), new_none()}), R"(["x",null])"},
        {"function", new_function(&identity, {}), "null"},
        {"dict keys by str",
         D({{I(1), S("a")},
            {new_none(), I(2)},
            {T({I(1), I(2)}), I(3)},
            {F(0.5), I(4)},
            {Q(1, 2), I(5)},
            {B(true), I(6)}}),
         R"j({"1":"a","None":2,"(1, 2)":3,"0.5":4,"1/2":5,"True":6})j"},
        {"key collision: first place, last value",
         D({{I(1), S("a")}, {S("k"), S("b")}, {S("1"), S("c")}}), R"({"1":"c","k":"b"})"},
    };
    for (const JsonCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(write_json(py_to_json(c.value)), c.expected);
    }
}

TEST(PyToJson, SymbolicValuesAsNumbersOrTexts) {
    const auto sym = [](const char* text) { return sympy_call("S", std::array{S(text)}).value(); };
    const auto poly = [&](const char* text) {
        return sympy_call("Poly", std::array{sym(text), sym("x")}).value();
    };
    // A value with a free symbol writes as its text, a symbolic number as a JSON number, and a
    // Poly as the text of its expression. py_int truncates -7/2 towards zero, giving -3.
    EXPECT_EQ(write_json(py_to_json(sym("2*x"))), R"("2*x")");
    EXPECT_EQ(write_json(py_to_json(sym("1/2"))), "0.5");
    EXPECT_EQ(write_json(py_to_json(poly("x**2 + 1"))), R"("x**2 + 1")");
    EXPECT_EQ(show(py_int(sym("-7/2"))), "Int -3");
}

TEST(PyToJson, SymbolicValuesMadeDirectly) {
    // The same results when symbolic values are built directly rather than read from text.
    EXPECT_EQ(write_json(py_to_json(sym_to_py(SymExpr::rational(1, 2)))), "0.5");
    const PyValue x = sym_to_py(SymExpr::symbol("x"));
    EXPECT_EQ(write_json(py_to_json(py_mul(new_int(2), x).value())), "\"2*x\"");
    Coefficients coefficients;
    for (long c : {1, 0, 1}) coefficients.emplace_back(c);
    const PyValue poly = poly_to_py(poly_new(SharedText("x"), std::move(coefficients)));
    EXPECT_EQ(write_json(py_to_json(poly)), "\"x**2 + 1\"");
}

TEST(StrItemTexts, YieldsTheTextsOfStrItemsInOrder) {
    const PyValues items{S("1"), I(2), S("3"), F(4.0)};
    std::span<const PyValue> rest(items);
    // Each call takes items from the front of rest until it returns a str's text, skipping 2 and
    // 4.0. Once the span is used up, every later call returns nothing.
    std::optional<InputValue> first = str_item_texts(rest);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->as_text(), "1");
    std::optional<InputValue> second = str_item_texts(rest);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->as_text(), "3");
    EXPECT_FALSE(str_item_texts(rest).has_value());
    EXPECT_FALSE(str_item_texts(rest).has_value());
}

}  // namespace
}  // namespace ov
