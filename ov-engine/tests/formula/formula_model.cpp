/*
 * Builds the two-relation model that the formula tests solve, writing every formula tree as JSON
 * node text. tree parses that text into a JsonValue and then into an expression node, reporting
 * failures through gtest expectations so that a bad literal fails the calling test; it returns
 * nullptr when the node cannot be read. square and growth each set their symbols, one list of
 * solved forms per symbol, and residual terms whose sum is zero when the relation holds.
 * formula_model adds five kinds and both relations.
 */
#include "formula_model.h"

#include <gtest/gtest.h>

#include "expr/read_expr.h"
#include "json/json_read.h"

namespace ov::test {

ExprPtr tree(const std::string& json) {
    Checked<JsonValue> doc = read_json(json);
    EXPECT_TRUE(doc.ok()) << doc.message();
    auto node = read_expr_node(doc.value());
    EXPECT_TRUE(node.ok()) << json << ": " << node.message();
    // A bad node yields nullptr, so the form or residual term that receives it holds no tree.
    if (!node.ok()) return nullptr;
    return std::make_shared<const ExprNode>(std::move(node).value());
}

namespace {

// Only symbol, kind, sign and description are set; every other Quantity field keeps its default.
Quantity quantity(std::string symbol, std::string kind, std::string sign, std::string desc) {
    Quantity q;
    q.symbol = std::move(symbol);
    q.kind = std::move(kind);
    q.sign = std::move(sign);
    q.desc = std::move(desc);
    return q;
}

// A solved form carrying only its tree.
SolvedForm form(const std::string& json) {
    SolvedForm f;
    f.form = tree(json);
    return f;
}

Relation square() {
    Relation r;
    r.key = "enveng_square";
    r.name = "Square";
    r.equation = "A = s^2";
    r.lhs = "A";
    r.symbols = {quantity("A", "area", "positive", "plate area"),
                 quantity("s", "length", "any", "side")};
    // In this node text "^" is a power, "s" a symbol, "n" a number, "*" a product, and {"q": [1,
    // 2]} the exponent 1/2.
    r.forms["A"] = {form(R"({"^": [{"s": "s"}, {"n": 2}]})")};
    // Two forms for s, +sqrt(A) and −sqrt(A); with A = 4 both give candidates, 2 and −2.
    r.forms["s"] = {form(R"({"^": [{"s": "A"}, {"q": [1, 2]}]})"),
                    form(R"({"*": [{"n": -1}, {"^": [{"s": "A"}, {"q": [1, 2]}]}]})")};
    // A and −s² are the residual terms; their sum is zero exactly when A = s².
    r.residual_terms = {tree(R"({"s": "A"})"),
                        tree(R"({"*": [{"n": -1}, {"^": [{"s": "s"}, {"n": 2}]}]})")};
    r.assumptions = {"flat plate"};
    // The tests expect this requirement to appear in the answer's assumptions as "the situation
    // is: steady state".
    r.requires_list = {"steady_state"};
    r.dimensions_consistent = true;
    return r;
}

Relation growth() {
    Relation r;
    r.key = "enveng_growth";
    r.name = "Growth";
    r.equation = "N = N0 exp(r t)";
    r.lhs = "N";
    Quantity n0 = quantity("N0", "count", "positive", "initial population");
    // N0 defaults to 1 when it is not given, and the default's text then joins the assumptions.
    n0.default_value = QuantityDefault{1.0, "1", "one cell at the start", {}};
    r.symbols = {quantity("N", "count", "positive", "population"), n0,
                 quantity("r", "rate", "any", "growth rate"),
                 quantity("t", "time", "nonnegative", "")};
    // Shared snippets: rt is r·t, and ratio_log is log(N·N0⁻¹), spliced into the forms below.
    const std::string rt = R"({"*": [{"s": "r"}, {"s": "t"}]})";
    const std::string ratio_log =
        R"({"f": "log", "a": [{"*": [{"s": "N"}, {"^": [{"s": "N0"}, {"n": -1}]}]}]})";
    r.forms["N"] = {form(R"({"*": [{"s": "N0"}, {"f": "exp", "a": [)" + rt + "]}]}")};
    r.forms["N0"] = {
        form(R"({"*": [{"s": "N"}, {"f": "exp", "a": [{"*": [{"n": -1}, )" + rt + "]}]}]}")};
    // r = log(N/N0)/t and t = log(N/N0)/r, the inverse forms that go back through the logarithm.
    r.forms["r"] = {form(R"({"*": [)" + ratio_log + R"(, {"^": [{"s": "t"}, {"n": -1}]}]})")};
    r.forms["t"] = {form(R"({"*": [)" + ratio_log + R"(, {"^": [{"s": "r"}, {"n": -1}]}]})")};
    r.residual_terms = {
        tree(R"({"s": "N"})"),
        tree(R"({"*": [{"n": -1}, {"s": "N0"}, {"f": "exp", "a": [)" + rt + "]}]}")};
    r.dimensions_consistent = true;
    return r;
}

}  // namespace

Model formula_model() {
    Model m;
    m.model = "formula-test";
    // Each kind gets an eight-exponent dimension vector; count has all exponents zero, with unit
    // "1".
    m.kinds["area"] = Kind{"area", "m^2", whole_dim({0, 2, 0, 0, 0, 0, 0, 0}), false};
    m.kinds["length"] = Kind{"length", "m", whole_dim({0, 1, 0, 0, 0, 0, 0, 0}), false};
    m.kinds["count"] = Kind{"count", "1", whole_dim({0, 0, 0, 0, 0, 0, 0, 0}), false};
    m.kinds["rate"] = Kind{"rate", "1/s", whole_dim({0, 0, -1, 0, 0, 0, 0, 0}), false};
    m.kinds["time"] = Kind{"time", "s", whole_dim({0, 0, 1, 0, 0, 0, 0, 0}), false};
    m.formulas = {square(), growth()};
    return m;
}

}  // namespace ov::test
