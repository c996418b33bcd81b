// The procedure path's formula trees: conditions, and capabilities that are not native.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/solve.h"
#include "expr/expr_node.h"
#include "harness/input_values.h"
#include "test_model.h"

namespace ov {
namespace {

using test::text;

// Wraps a node as the shared const tree that conditions, outputs and equations hold.
ExprPtr tree(ExprNode node) {
    return std::make_shared<const ExprNode>(std::move(node));
}
// The tree for 2·x, which serves as a's formula and as the right side of equations.
ExprNode twice_x() {
    return expr_product({expr_num(2), expr_symbol("x")});
}

class TreePathTest : public ::testing::Test {
  protected:
    // hook_script() is a static shared by all tests, so each test starts from an empty script with
    // no calls and no seen inputs.
    TreePathTest() { test::hook_script() = {}; }

    // Indices follow the order in which test_model pushes procedures: 2 is enveng_trees and 0 is
    // enveng_mix; each test owns its own model copy, so these edits stay local.
    Capability& trees() { return model.procedures[2]; }
    Capability& mix() { return model.procedures[0]; }

    Answer solve_x(const char* x) {
        RequestInputs in;
        in.emplace_back("x", text(x));
        return solve(model, "enveng_trees", in);
    }

    Model model = test::test_model();
};

TEST_F(TreePathTest, ConditionsDecideByTheirOperator) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        ExprNode diff;
        const char* op;
        bool holds;
    };
    // Each diff is evaluated at x = 3 and compared with zero by op: x − 3 is 0, so ">" fails and
    // ">=" holds; 1e-13 fails "!=" while 1e-11 holds it; "==" fails even on 0; an unbound q, a
    // complex value with imaginary part 1, and NaN all fail, while an imaginary part of 1e-13 is
    // ignored.
    const Case cases[] = {
        {"greater", expr_symbol("x"), ">", true},
        {"greater fails on zero", expr_sum({expr_symbol("x"), expr_num(-3)}), ">", false},
        {"at least zero", expr_sum({expr_symbol("x"), expr_num(-3)}), ">=", true},
        {"less", expr_symbol("x"), "<", false},
        {"at most", expr_num(-1), "<=", true},
        {"not equal", expr_num(1e-13), "!=", false},
        {"not equal holds", expr_num(1e-11), "!=", true},
        {"equal never holds", expr_num(0), "==", false},
        {"evaluation error", expr_symbol("q"), ">", false},
        {"complex value", expr_complex(1, 1), ">", false},
        {"tiny imaginary part is ignored", expr_complex(1, 1e-13), ">", true},
        {"NaN never holds", expr_num(nan), "<=", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trees().conditions = {Condition{"x > 3", tree(c.diff), c.op}};
        // Outputs are cleared so the outcome depends on the condition alone.
        trees().outputs.clear();
        Answer a = solve_x("3 m");
        if (c.holds) {
            EXPECT_EQ(a.outcome, "SOLVED") << a.message;
        } else {
            // A failed condition is reported as INVALID_INPUT quoting the condition's text, still
            // naming a as solved_for and listing x's SI value.
            EXPECT_EQ(answer_to_json(a),
                      R"({"outcome":"INVALID_INPUT","message":"Trees: the condition x > 3 does )"
                      R"(not hold for these inputs.","value":null,"unit":null,"solved_for":"a",)"
                      R"("si":[["x",3.0]]})");
        }
    }
}

TEST_F(TreePathTest, ConditionsComeBeforeTheNativeHook) {
    // The tree for 1 − C: with C = 2 it is −1, so the ">" condition fails.
    ExprNode one_minus_c = expr_sum({expr_num(1), expr_product({expr_num(-1), expr_symbol("C")})});
    mix().conditions = {Condition{"C below 1", tree(one_minus_c), ">"}};
    RequestInputs in;
    in.emplace_back("C", text("2"));
    in.emplace_back("T", text("300"));
    in.emplace_back("n", text("1"));
    in.emplace_back("cls", text("urban"));
    in.emplace_back("N", text("1"));
    EXPECT_EQ(solve(model, "enveng_mix", in).message,
              "Mixing: the condition C below 1 does not hold for these inputs.");
    // Zero calls shows that the condition refused the request before the hook was reached.
    EXPECT_EQ(test::hook_script().calls, 0);
}

TEST_F(TreePathTest, EvaluatesOutputsAndTheEquationResidual) {
    // value and unit come from a, the primary (2·3 m = 6 m); z's −0.0 comes out as 0.0, with "" as
    // the unit of the number kind.
    trees().outputs = {{"a", "length", "double size", tree(twice_x())},
                       {"z", "number", "zero", tree(expr_num(-0.0))}};
    EXPECT_EQ(answer_to_json(solve_x("3 m")),
              R"({"outcome":"SOLVED","message":"","value":6.0,"unit":"m","solved_for":"a",)"
              R"("si":[["x",3.0]],"values":[["a",6.0,"m"],["z",0.0,""]],"target":"a",)"
              R"("phrase":"double size","name":"Trees","equation":"a = 2 x"})");

    trees().equations = {Equation{tree(expr_symbol("a")), tree(twice_x())}};
    EXPECT_EQ(solve_x("3 m").outcome, "SOLVED");
    trees().equations.push_back(
        Equation{tree(expr_symbol("a")), tree(expr_sum({twice_x(), expr_num(1)}))});  // 1/13
    // At x = 3, a is 6 but 2x + 1 is 7, so the second equation does not hold and the solve ends in
    // INTERNAL_ERROR.
    EXPECT_EQ(solve_x("3 m").outcome, "INTERNAL_ERROR");
    // An equation that refers to a symbol with no value also ends in INTERNAL_ERROR.
    trees().equations = {Equation{tree(expr_symbol("a")), tree(expr_symbol("unbound"))}};
    EXPECT_EQ(solve_x("3 m").outcome, "INTERNAL_ERROR");
    trees().equations = {Equation{tree(expr_num(std::nan(""))), tree(expr_num(0))}};
    EXPECT_EQ(solve_x("3 m").outcome, "SOLVED");  // a NaN residual is skipped
}

TEST_F(TreePathTest, RefusesOutputsThatDoNotGiveARealNumber) {
    const std::string internal =
        "Internal error: this is a defect in the engine, not a property of your question. Please "
        "report it with the question.";
    struct Case {
        const char* name;
        ExprPtr expr;
        std::string message;
    };
    // A missing tree, an evaluation error and an infinite value all give the internal-error text;
    // a complex value is refused as having no real value; 1e-200·1e-200·3 is about 3e-400, below
    // the double range, and is reported as effectively zero.
    const Case cases[] = {
        {"no tree", nullptr, internal},
        {"evaluation error", tree(expr_symbol("q")), internal},
        {"infinite", tree(expr_num(INFINITY)), internal},
        {"complex", tree(expr_complex(1, 1)), "Trees: a has no real value for these inputs."},
        {"below the double range",
         tree(expr_product({expr_num(1e-200), expr_num(1e-200), expr_symbol("x")})),
         "Trees: with these inputs, a comes out at about 1e-400, smaller than the smallest number "
         "this program can represent (about 1e-308): it is effectively zero."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trees().outputs = {{"a", "length", "size", c.expr}};
        EXPECT_EQ(solve_x("3 m").message, c.message);
    }
}

TEST_F(TreePathTest, WithoutOutputsOrEquationsTheResidualIsZero) {
    // With neither outputs nor equations the solve still succeeds, but no value is given.
    Answer a = solve_x("3 m");
    EXPECT_EQ(a.outcome, "SOLVED");
    EXPECT_FALSE(a.value);
    RequestInputs choice;
    // p is an optional choice whose only option is "on"; the test expects the upper-case text "ON"
    // to be accepted.
    choice.emplace_back("x", text("1"));
    choice.emplace_back("p", text("ON"));  // a choice input is read on any capability
    EXPECT_EQ(solve(model, "enveng_trees", choice).outcome, "SOLVED");
}

}  // namespace
}  // namespace ov
