/*
 * Checks read_math_notation with two tables of cases. In the first, notations must read into an
 * exact compact JSON tree that also passes check_math_tree. In the second, notations must fail
 * with an exact message and character position. The cases take the notation's constructs one at a
 * time.
 */
#include "catalogen/math_notation.h"

#include <gtest/gtest.h>

#include "catalogue/math_tree.h"
#include "json/json_write.h"

namespace catalogen {
namespace {

// Shared by both tables; in the failure table, tree holds the expected message instead of a tree.
struct Case {
    const char* name;
    const char* notation;
    const char* tree;  // compact JSON of the root group
};

// Each case must read, write back as exactly the given compact JSON, and pass check_math_tree. So
// a tree the checker rejects fails the case even when the JSON matches.
TEST(MathNotation, ReadsEachConstruct) {
    // The big-operator cases show limits filling slots 2 and 3 of the "L" node, with null where no
    // script was given. "both scripts in either order" shows the "^_" node listing the subscript
    // before the superscript for both orders.
    const Case cases[] = {
        {"letters are identifiers each", "BOD", R"~(["g",[["i","B"],["i","O"],["i","D"]]])~"},
        {"Greek letters", "θμ", R"~(["g",[["i","θ"],["i","μ"]]])~"},
        {"a number with its point", "3.93x", R"~(["g",[["n","3.93"],["i","x"]]])~"},
        {"minus becomes the minus sign", "a - b", R"~(["g",[["i","a"],["o","−"],["i","b"]]])~"},
        {"operators", "= + < > / ≤ ≥ × ·",
         R"~(["g",[["o","="],["o","+"],["o","<"],["o",">"],["o","/"],["o","≤"],["o","≥"],)~"
         R"~(["o","×"],["o","·"]]])~"},
        {"punctuation", "a, b; c",
         R"~(["g",[["i","a"],["p",","],["i","b"],["p",";"],["i","c"]]])~"},
        {"brackets that do not stretch", "(x)", R"~(["g",[["r","("],["i","x"],["r",")"]]])~"},
        {"a prime in a superscript", "σ_y^{′}",
         R"~(["g",[["^_",["i","σ"],["i","y"],["g",[["r","′"]]]]]])~"},
        {"a subscript token", "C_b", R"~(["g",[["_",["i","C"],["i","b"]]]])~"},
        {"a subscript group", "C_{ss}", R"~(["g",[["_",["i","C"],["g",[["i","s"],["i","s"]]]]]])~"},
        {"a number as a script", "u^0.5", R"~(["g",[["^",["i","u"],["n","0.5"]]]])~"},
        {"both scripts in either order", "x_1^2 y^2_1",
         R"~(["g",[["^_",["i","x"],["n","1"],["n","2"]],["^_",["i","y"],["n","1"],["n","2"]]]])~"},
        {"a fraction", "\\frac{qL}{uH_m}",
         R"~(["g",[["f",["g",[["i","q"],["i","L"]]],["g",[["i","u"],["_",["i","H"],["i","m"]]]]]]])~"},
        {"a fraction of single tokens", "\\frac 1 2", R"~(["g",[["f",["n","1"],["n","2"]]]])~"},
        {"a root", "\\sqrt{x}", R"~(["g",[["q",["g",[["i","x"]]]]]])~"},
        {"a root with its index", "\\sqrt[3]{x}",
         R"~(["g",[["q",["g",[["i","x"]]],["g",[["n","3"]]]]]])~"},
        {"stretchy parentheses", "\\(a\\)", R"~(["g",[["d","(",")",["g",[["i","a"]]]]]])~"},
        {"stretchy brackets with a power", "\\[a\\]^2",
         R"~(["g",[["^",["d","[","]",["g",[["i","a"]]]],["n","2"]]]])~"},
        {"ceiling", "\\lceil a \\rceil", R"~(["g",[["d","⌈","⌉",["g",[["i","a"]]]]]])~"},
        {"a sum with a lower limit", "\\sum_i Q_i",
         R"~(["g",[["L","∑",["i","i"],null],["_",["i","Q"],["i","i"]]]])~"},
        {"an integral with both limits", "\\int_0^t", R"~(["g",[["L","∫",["n","0"],["i","t"]]]])~"},
        {"min without limits", "\\min", R"~(["g",[["L","min",null,null]]])~"},
        {"a dot accent", "\\dot{m}", R"~(["g",[["a","dot",["g",[["i","m"]]]]]])~"},
        {"prose keeps its spaces", "x \\text{ if  y}", R"~(["g",[["i","x"],["t"," if  y"]]])~"},
        {"upright text", "\\r{mg/L}", R"~(["g",[["r","mg/L"]]])~"},
        {"one identifier of several letters", "\\i{ThOD}", R"~(["g",[["i","ThOD"]]])~"},
        {"an operator of several characters", "\\o{:=}", R"~(["g",[["o",":="]]])~"},
        {"function names", "\\ln x", R"~(["g",[["r","ln"],["i","x"]]])~"},
        {"spaces", "\\, \\; \\quad", R"~(["g",[["s",0.17],["s",0.25],["s",1.0]]])~"},
        {"a group", "{ab}", R"~(["g",[["g",[["i","a"],["i","b"]]]]])~"},
        {"nothing", "", R"~(["g",[]])~"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ov::Checked<ov::JsonValue> read = read_math_notation(c.notation);
        ASSERT_TRUE(read.ok()) << read.message();
        // The compact output is compared as text, so element order and number spellings such as
        // 1.0 matter.
        EXPECT_EQ(ov::write_json(*read), c.tree);
        EXPECT_TRUE(ov::check_math_tree(*read).ok());
    }
}

// Positions count characters from 1, not bytes. In "x ∑ y" the three-byte "∑" is character 3, and
// in "\frac{a}" the missing denominator is at character 9, just past the text.
TEST(MathNotation, RefusesWhatItCannotRead) {
    const Case cases[] = {
        {"an unknown command", "\\foo x", "unknown command \\foo at character 5"},
        {"an open group", "{a", "the formula ends before its closing mark at character 3"},
        {"a stray brace", "a}", "a '}' without its '{' at character 2"},
        {"an unclosed delimiter", "\\(a",
         "the formula ends before its closing mark at character 4"},
        {"a second subscript", "x_1_2", "a second subscript at character 4"},
        {"a script without argument", "x^", "a missing argument at character 3"},
        {"a fraction without denominator", "\\frac{a}", "a missing argument at character 9"},
        {"a sign the notation does not know", "x ∑ y", "'∑' has no meaning here at character 3"},
        {"text with a brace inside", "\\text{a{b}}",
         "\\text{...} must hold plain text at character 7"},
        {"empty text", "\\r{}", "\\r{} is empty at character 5"},
        {"a lone backslash", "a \\", "a backslash without a command at character 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ov::Checked<ov::JsonValue> read = read_math_notation(c.notation);
        // ASSERT_FALSE ends the case before message() could be read from a success.
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.message(), c.tree);
    }
}

}  // namespace
}  // namespace catalogen
