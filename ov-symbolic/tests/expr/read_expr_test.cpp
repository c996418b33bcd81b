/*
 * Tests read_expr_node and read_expr_list, which turn a parsed JSON value into an ExprNode tree or
 * an error message. Most cases go from text through read_json and the reader. They then check
 * which variant was chosen and evaluate the node with eval_expr, so the fields that were read show
 * up as a complex value. Separate tables cover which key decides a node's kind, values kept as
 * written, every error text, a list stopping at its first bad element, and the nesting limit
 * kMaxExprDepth.
 */
#include "expr/read_expr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "expr/eval_expr.h"
#include "json/json_read.h"

namespace ov {
namespace {

// A parse failure is recorded as a test failure through EXPECT_TRUE rather than stopping the test
// at this point.
JsonValue parse(const std::string& text) {
    Checked<JsonValue> r = read_json(text);
    EXPECT_TRUE(r.ok()) << r.message();
    return r.value();
}

Checked<ExprNode> read(const std::string& text) {
    return read_expr_node(parse(text));
}

// Reads the node and evaluates it with x = 2, so that the variant and its fields both show.
struct ReadCase {
    const char* text;
    std::size_t variant;  // index in ExprNode::Variant
    // re and im are the expected real and imaginary parts after eval_expr with x bound to 2.
    double re;
    double im;
};

TEST(ReadExpr, VariantsAndKeyOrder) {
    // Variant indices seen here are 0 for a number (the constants e and pi included), 1 rational,
    // 2 complex, 3 symbol, 4 sum, 5 product, 6 power and 7 call. For example, {"^": [{"s": "x"},
    // {"n": 3}]} evaluates to 2^3 = 8. {"q": [1, 4, 7]} reads only its first two entries, giving
    // 1/4.
    const ReadCase cases[] = {
        {R"({"n": 2.5})", 0, 2.5, 0},
        {R"({"n": -1e-400})", 0, -0.0, 0},
        {R"({"k": "e"})", 0, 2.718281828459045, 0},
        {R"({"k": "pi"})", 0, 3.141592653589793, 0},
        {R"({"q": [1, 4]})", 1, 0.25, 0},
        {R"({"q": [1, 4, 7]})", 1, 0.25, 0},
        {R"({"q": ["a", "b"]})", 1, 0, 0},  // non-numbers count as 0 over 1
        {R"({"q": [1e400, 2]})", 1, 0, 0},  // so does a number beyond the double range
        {R"({"c": [1, -2]})", 2, 1, -2},
        {R"({"c": [null, 3, 9]})", 2, 0, 3},
        {R"({"s": "x"})", 3, 2, 0},
        {R"({"+": [{"s": "x"}, {"n": 1}]})", 4, 3, 0},
        {R"({"+": []})", 4, 0, 0},
        {R"({"*": [{"s": "x"}, {"n": 3}]})", 5, 6, 0},
        {R"({"^": [{"s": "x"}, {"n": 3}]})", 6, 8, 0},
        {R"({"^": [{"n": 9}, {"n": 2}, {"n": 3}]})", 6, 8, 0},  // the last two nodes count
        {R"({"f": "sin", "a": [{"n": 0}]})", 7, 0, 0},
        {R"({"f": "Abs", "a": [{"n": -4}, {"s": "unbound"}]})", 7, 4, 0},
        {R"({"f": "LambertW", "a": [{"n": 1}]})", 7, 0.5671432904097838, 0},
        {R"({"f": "LambertW", "a": [{"n": 1}, {"n": 0}]})", 7, 0.5671432904097838, 0},
        {R"({"f": "LambertW", "a": [{"n": -0.1}, {"n": -1}]})", 7, -3.577152063957297, 0},
        // The first key that applies decides; other keys are ignored.
        {R"({"s": "x", "n": 1})", 0, 1, 0},
        {R"({"k": 3, "s": "x"})", 3, 2, 0},  // a "k" that is not a string is skipped
        {R"({"q": 5, "s": "x"})", 3, 2, 0},  // so is a "q" that is not an array
        {R"({"+": [], "n": 7})", 0, 7, 0},
        {R"({"f": "cos", "a": [{"n": 0}], "extra": true})", 7, 1, 0},
    };
    // Every case is evaluated against this one binding, so a symbol x reads as 2 and the sum x + 1
    // as 3.
    const Bindings x{{"x", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto node = read(c.text);
        ASSERT_TRUE(node.ok()) << node.message();
        EXPECT_EQ(node->node.index(), c.variant);
        auto value = eval_expr(*node, x);
        ASSERT_TRUE(value.ok()) << value.message();
        EXPECT_EQ(value->re, c.re);
        EXPECT_EQ(value->im, c.im);
    }
}

TEST(ReadExpr, SpecialValuesKeptFromTheText) {
    auto node = read(R"({"q": ["a", 0]})");  // 0 / 0, no error when read
    ASSERT_TRUE(node.ok());
    // eval_expr with no bindings still succeeds here and yields NaN for the 0/0 rational.
    EXPECT_TRUE(std::isnan(eval_expr(*node, {})->re));

    node = read(R"({"s": "Q in m³/s"})");  // any text is a name, copied unchanged
    ASSERT_TRUE(node.ok());
    EXPECT_EQ(node->as<ExprNode::Symbol>()->name, "Q in m³/s");

    node = read(R"({"f": "LambertW", "a": [{"s": "x"}, {"n": -1}]})");
    ASSERT_TRUE(node.ok());
    const auto* call = node->as<ExprNode::Call>();
    // The branch is resolved at read time: a second argument of -1 yields
    // ExprFunction::LambertWLower.
    EXPECT_EQ(call->function, ExprFunction::LambertWLower);
    EXPECT_EQ(call->args.size(), 2u);  // the branch element stays in the list
}

TEST(ReadExpr, Errors) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Messages are compared whole. A non-string "f" gives the unsupported-function text with an
    // empty name. A "k" that is not a string leaves no usable key. A LambertW branch must itself
    // be a number node holding 0 or -1, and any other number is echoed in the message, as 0.5 and
    // 1 show.
    const Case cases[] = {
        {"3", "an expression node must be an object"},
        {"null", "an expression node must be an object"},
        {"[]", "an expression node must be an object"},
        {R"({"n": "1"})", "bad number"},
        {R"({"n": 1e400})", "bad number"},
        {R"({"n": null})", "bad number"},
        {R"({"k": "tau"})", "unknown constant tau"},
        {R"({"c": 5})", "bad complex"},
        {R"({"s": 5})", "bad symbol"},
        {R"({"+": 5})", "bad list"},
        {R"({"*": {"n": 1}})", "bad list"},
        {R"({"^": 5})", "bad list"},
        {R"({"^": [{"n": 1}]})", "bad power"},
        {R"({"^": []})", "bad power"},
        {R"({"f": "sec", "a": [{"n": 1}]})", "unsupported function sec"},
        {R"({"f": 5, "a": []})", "unsupported function "},
        {R"({"f": "sin", "a": 5})", "bad list"},
        {R"({"f": "LambertW", "a": []})", "bad LambertW arguments"},
        {R"({"f": "LambertW", "a": 5})", "bad LambertW arguments"},
        {R"({"f": "LambertW", "a": [{"n": 1}, {"n": 0}, {"n": 0}]})", "bad LambertW arguments"},
        {R"({"f": "LambertW", "a": [{"n": 1}, {"s": "k"}]})", "bad LambertW branch"},
        {R"({"f": "LambertW", "a": [{"n": 1}, 0]})", "bad LambertW branch"},
        {R"({"f": "LambertW", "a": [{"n": 1}, {"n": "0"}]})", "bad LambertW branch"},
        {R"({"f": "LambertW", "a": [{"n": 1}, {"n": 0.5}]})", "unsupported LambertW branch 0.5"},
        {R"({"f": "LambertW", "a": [{"n": 1}, {"n": 1}]})", "unsupported LambertW branch 1"},
        {R"({"f": "sin"})", "unknown expression node"},
        {R"({"a": [{"n": 1}]})", "unknown expression node"},
        {R"({})", "unknown expression node"},
        {R"({"k": 3})", "unknown expression node"},
        // Errors of inner nodes pass up.
        {R"({"+": [{"n": 1}, {"s": 2}]})", "bad symbol"},
        {R"({"^": [{"n": 1}, {"x": 2}]})", "unknown expression node"},
        {R"({"f": "exp", "a": [{"+": [3]}]})", "an expression node must be an object"},
        // Short arrays are refused rather than read past their end.
        {R"({"q": []})", "bad number"},
        {R"({"q": [1]})", "bad number"},
        {R"({"c": []})", "bad complex"},
        {R"({"c": [1]})", "bad complex"},
        {R"({"f": "sin", "a": []})", "bad list"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto node = read(c.text);
        ASSERT_FALSE(node.ok());
        EXPECT_EQ(node.message(), c.message);
    }
}

TEST(ReadExpr, ListStopsAtTheFirstError) {
    // The third element fails with bad symbol. The fourth, an unknown constant, would give a
    // different text, so the reported message shows that reading stopped at the first failure.
    JsonValue list = parse(R"([{"n": 1}, {"s": "x"}, {"s": 3}, {"k": "nope"}])");
    auto nodes = read_expr_list(list.as_array());
    ASSERT_FALSE(nodes.ok());
    EXPECT_EQ(nodes.message(), "bad symbol");

    list = parse(R"([{"n": 1}, {"s": "x"}])");
    nodes = read_expr_list(list.as_array());
    ASSERT_TRUE(nodes.ok());
    ASSERT_EQ(nodes->size(), 2u);
    // A successful list keeps element order, so index 1 is the symbol x.
    EXPECT_EQ(nodes.value()[1].as<ExprNode::Symbol>()->name, "x");
}

// Wraps {"n": 1} in depth one-term sums. Depth 2 gives {"+": [{"+": [{"n": 1}]}]}, and depth 0
// gives just the number.
std::string nested_sums(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"+": [)";
    text += R"({"n": 1})";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

// The deepest tree that a JSON document can hold reads and evaluates; a deeper tree built in
// memory is refused with an error instead of exhausting the stack.
TEST(ReadExpr, DepthIsBounded) {
    // kMaxExprDepth - 1 sums plus the number leaf put kMaxExprDepth nodes on the path from root to
    // leaf. Each one-term sum equals its term, so the value is 1.
    auto node = read(nested_sums(kMaxExprDepth - 1));
    ASSERT_TRUE(node.ok()) << node.message();
    EXPECT_EQ(eval_expr(*node, {})->re, 1);

    JsonValue deep = JsonValue::object({{"n", 1}});
    // Each pass adds one product level: the current tree moves into a one-element array, which
    // becomes the "*" entry of a fresh object. After 100000 passes the number sits 100000 levels
    // down, and read_json is never involved.
    for (int i = 0; i < 100000; ++i) {
        JsonValue factors = JsonValue::array();
        factors.push_back(std::move(deep));
        deep = JsonValue::object();
        deep.set("*", std::move(factors));
    }
    auto refused = read_expr_node(deep);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.message(), "an expression is nested too deeply");
}

}  // namespace
}  // namespace ov
