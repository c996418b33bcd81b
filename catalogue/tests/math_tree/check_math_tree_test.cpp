/*
 * Tests check_math_tree, which validates a formula tree written as JSON: each node is an array
 * headed by a kind string, and the count and types of its arguments depend on that kind. Each case
 * is JSON text read with read_json, and its outcome is compared through fault_of as a message, or
 * as "" when the tree passes. The passing cases also show which extra elements the check lets
 * through. The failing cases fix each message's exact wording and which fault is reported first.
 * Deep trees are built with group_node to test nesting far beyond any written case.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue/math_tree.h"
#include "json/json_read.h"

namespace ov {
namespace {

struct Case {
    const char* name;
    const char* tree;      // JSON text
    const char* expected;  // the message, or nullptr when the tree passes
};

// The check's message, or "" when the tree passes (a fault always has a message).
std::string fault_of(const JsonValue& tree) {
    const Checked<void> checked = check_math_tree(tree);
    return checked ? std::string() : checked.message();
}

// Taking the array by reference lets N be deduced from each test's local table. An ASSERT failure
// on unreadable JSON returns from check_cases, so the cases after it are not run.
template <std::size_t N>
void check_cases(const Case (&cases)[N]) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Checked<JsonValue> read = read_json(c.tree);
        ASSERT_TRUE(read) << read.message();
        EXPECT_EQ(fault_of(*read), c.expected == nullptr ? "" : c.expected);
    }
}

// Several passing cases show what the check tolerates: text kinds ignore elements after their
// text, a space takes any finite number, zero and negative included, a fraction's fourth element
// may be any value, and a root ignores a third argument.
TEST(CheckMathTree, EveryKindOfNodePasses) {
    const Case cases[] = {
        {"identifier", R"~(["i", "x"])~", nullptr},
        {"bold symbol", R"~(["k", "v"])~", nullptr},
        {"number", R"~(["n", "0.5"])~", nullptr},
        {"operator", R"~(["o", "−"])~", nullptr},
        {"punctuation", R"~(["p", ","])~", nullptr},
        {"upright text", R"~(["r", "ln"])~", nullptr},
        {"prose", R"~(["t", "if the deficit falls"])~", nullptr},
        {"space", R"~(["s", 0.17])~", nullptr},
        {"zero space", R"~(["s", 0])~", nullptr},
        {"negative space", R"~(["s", -0.25])~", nullptr},
        {"group", R"~(["g", [["i", "q"], ["i", "L"]]])~", nullptr},
        {"empty group", R"~(["g", []])~", nullptr},
        {"subscript", R"~(["_", ["i", "C"], ["g", [["i", "s"], ["i", "s"]]]])~", nullptr},
        {"superscript", R"~(["^", ["i", "e"], ["g", [["o", "−"], ["i", "k"]]]])~", nullptr},
        {"both scripts", R"~(["^_", ["i", "x"], ["n", "1"], ["n", "2"]])~", nullptr},
        {"fraction", R"~(["f", ["i", "a"], ["i", "b"]])~", nullptr},
        {"fraction without rule", R"~(["f", ["i", "a"], ["i", "b"], 0])~", nullptr},
        {"fraction with an odd flag", R"~(["f", ["i", "a"], ["i", "b"], "no"])~", nullptr},
        {"root", R"~(["q", ["i", "x"]])~", nullptr},
        {"root with index", R"~(["q", ["i", "x"], ["n", "3"]])~", nullptr},
        {"root ignores a third argument", R"~(["q", ["i", "x"], ["n", "3"], 5])~", nullptr},
        {"delimiters", R"~(["d", "(", ")", ["g", [["i", "x"]]]])~", nullptr},
        {"one-sided delimiters", R"~(["d", "⌈", "", ["i", "x"]])~", nullptr},
        {"big operator without limits", R"~(["L", "min", null, null])~", nullptr},
        {"big operator with a lower limit", R"~(["L", "∑", ["g", [["i", "i"]]], null])~", nullptr},
        {"big operator with both limits", R"~(["L", "∫", ["n", "0"], ["i", "t"]])~", nullptr},
        {"accent", R"~(["a", "dot", ["g", [["i", "m"]]]])~", nullptr},
        {"matrix", R"~(["m", [[["i", "a"], ["i", "b"]], [["i", "c"]]], "(", ")"])~", nullptr},
        {"empty matrix with alignment", R"~(["m", [], "(", ")", "l"])~", nullptr},
        {"text node ignores extra elements", R"~(["i", "x", "y"])~", nullptr},
        {"nested",
         R"~(["g", [["i", "C"], ["o", "="], ["f", ["g", [["i", "q"], ["i", "L"]]],
                    ["g", [["i", "u"], ["_", ["i", "H"], ["g", [["i", "m"]]]]]]]]])~",
         nullptr},
    };
    check_cases(cases);
}

// The argument count in an arity message counts the elements after the kind, so ["^", ["i","x"]]
// reports 1. A type fault is reported as "kind: what was expected". A width of 1e400 is beyond the
// double range and fails as "s: em". In the matrix case the row ["i","x"] is read as a list of
// cells, so "i" is checked as a node.
TEST(CheckMathTree, EachFaultHasItsMessage) {
    const Case cases[] = {
        {"a number is not a node", "3", "not a node: 3"},
        {"a string is not a node", R"~("x")~", R"~(not a node: "x")~"},
        {"null is not a node", "null", "not a node: null"},
        {"an object is not a node", R"~({"i": "x"})~", R"~(not a node: {"i":"x"})~"},
        {"an empty array is not a node", "[]", "not a node: []"},
        {"an array not headed by a string", R"~([1, "x"])~", R"~(not a node: [1,"x"])~"},
        {"text kind without its text", R"~(["i"])~", "i: text"},
        {"text kind with a number", R"~(["i", 5])~", "i: text"},
        {"prose with null", R"~(["t", null])~", "t: text"},
        {"space without width", R"~(["s"])~", "s: em"},
        {"space with a word", R"~(["s", "wide"])~", "s: em"},
        {"space beyond the double range", R"~(["s", 1e400])~", "s: em"},
        {"group without items", R"~(["g"])~", "g: row"},
        {"group with a text", R"~(["g", "x"])~", "g: row"},
        {"group with a bad member", R"~(["g", [["i", "x"], 3]])~", "not a node: 3"},
        {"superscript with one argument", R"~(["^", ["i", "x"]])~",
         "unknown node ^ with 1 arguments"},
        {"subscript with three arguments", R"~(["_", ["i", "x"], ["i", "y"], ["i", "z"]])~",
         "unknown node _ with 3 arguments"},
        {"both scripts with two arguments", R"~(["^_", ["i", "a"], ["i", "b"]])~",
         "unknown node ^_ with 2 arguments"},
        {"fraction with one argument", R"~(["f", ["i", "a"]])~", "unknown node f with 1 arguments"},
        {"root with none", R"~(["q"])~", "unknown node q with 0 arguments"},
        {"accent with one argument", R"~(["a", "dot"])~", "unknown node a with 1 arguments"},
        {"accent name not a text", R"~(["a", 1, ["i", "m"]])~", "a: text"},
        {"delimiters with two arguments", R"~(["d", "(", ")"])~",
         "unknown node d with 2 arguments"},
        {"delimiter not a text, before the body", R"~(["d", "(", 1, ["x"]])~", "d: text"},
        {"big operator with two arguments", R"~(["L", "∑", null])~",
         "unknown node L with 2 arguments"},
        {"big operator sign not a text", R"~(["L", 7, null, null])~", "L: text"},
        {"big operator with a bad limit", R"~(["L", "∑", 4, null])~", "not a node: 4"},
        {"matrix with two arguments", R"~(["m", [], "("])~", "unknown node m with 2 arguments"},
        {"matrix rows not a list", R"~(["m", 5, "(", ")"])~", "m: rows"},
        {"matrix row not a list", R"~(["m", [5], "(", ")"])~", "m: row"},
        {"matrix row that is itself a node", R"~(["m", [["i", "x"]], "(", ")"])~",
         R"~(not a node: "i")~"},
        {"matrix delimiter not a text", R"~(["m", [[["i", "x"]]], "(", 2])~", "m: text"},
        {"unknown kind", R"~(["x", 1])~", "unknown node x with 1 arguments"},
        {"empty kind", R"~(["", 1])~", "unknown node  with 1 arguments"},
        {"a sign is not a kind", R"~(["∑"])~", "unknown node ∑ with 0 arguments"},
        {"two-character kind", R"~(["_^", ["i", "a"], ["i", "b"], ["i", "c"]])~",
         "unknown node _^ with 3 arguments"},
        {"the fault inside a child is returned unchanged",
         R"~(["f", ["g", [["i", "a"]]], ["_", ["i", "H"]]])~", "unknown node _ with 1 arguments"},
    };
    check_cases(cases);
}

// The arity is checked before any argument: ["d", 1, 2] has two arguments, so its message is about
// the count, not about the delimiter type. The last case passes because ["x"], which would fail as
// a node, sits where the fraction check never looks.
TEST(CheckMathTree, TheFirstFaultInVisitingOrderWins) {
    const Case cases[] = {
        {"first member of a group", R"~(["g", [["x"], ["i"]]])~",
         "unknown node x with 0 arguments"},
        {"numerator before denominator", R"~(["f", ["i"], ["n"]])~", "i: text"},
        {"base before scripts", R"~(["^_", ["k"], ["n"], ["o"]])~", "k: text"},
        {"lower limit before upper", R"~(["L", "∑", ["p"], ["r"]])~", "p: text"},
        {"a child finished before the next argument", R"~(["^", ["g", [["g", [["s"]]]]], ["t"]])~",
         "s: em"},
        {"matrix cells before its delimiters", R"~(["m", [[["o"]]], 1, 2])~", "o: text"},
        {"matrix rows in order", R"~(["m", [[["i", "x"]], 5, [["n"]]], "(", ")"])~", "m: row"},
        {"arity before arguments", R"~(["d", 1, 2])~", "unknown node d with 2 arguments"},
        {"a third fraction argument is never looked at",
         R"~(["f", ["i", "a"], ["i", "b"], ["x"]])~", nullptr},
    };
    check_cases(cases);
}

// Groups nested `depth` deep around `leaf`.
JsonValue nested_groups(JsonValue leaf, int depth) {
    // Each pass moves the tree built so far into a one-item array and wraps that in a group, so
    // depth passes give depth levels of groups around the leaf.
    for (int i = 0; i < depth; ++i) {
        JsonArray items;
        items.push_back(std::move(leaf));
        leaf = group_node(std::move(items));
    }
    return leaf;
}

// At 200000 levels the check must finish on the valid tree, and for the invalid one it must still
// reach the innermost leaf and report that leaf's own fault.
TEST(CheckMathTree, DeepTreesDoNotOverflowTheStack) {
    EXPECT_EQ(fault_of(nested_groups(JsonValue::array({"i", "x"}), 200000)), "");
    EXPECT_EQ(fault_of(nested_groups(JsonValue::array({"q"}), 200000)),
              "unknown node q with 0 arguments");
}

// The group node is ["g", items], with the items kept in order.
TEST(GroupNode, WrapsItsItems) {
    JsonArray items;
    items.push_back(JsonValue::array({"i", "m"}));
    JsonValue g = group_node(std::move(items));
    EXPECT_EQ(g, *read_json(R"~(["g", [["i", "m"]]])~"));
}

}  // namespace
}  // namespace ov
