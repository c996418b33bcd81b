/*
 * Checks load_pack, which reads a pack's JSON text into a Model or refuses it with a single
 * message. The helpers pack() and relation() build the smallest documents with empty kinds and
 * relations, so each test adds only the members it is about. The tests cover refusals and their
 * exact messages, syntax positions and the empty model. They also cover kinds with their
 * dimensions, procedures read leniently, labels, terms and forms kept as given, relation symbols
 * and defaults, and expression trees.
 */
#include "pack/load_pack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "expr/expr_node.h"

namespace ov {
namespace {

// A pack holding the given members besides empty kinds and relations.
std::string pack(const std::string& members) {
    // With members "a": 1 this gives {"kinds": {}, "relations": [], "a": 1}; empty members add no
    // comma.
    return R"({"kinds": {}, "relations": [])" + (members.empty() ? "" : ", " + members) + "}";
}

// A pack with one relation object holding the given members.
std::string relation(const std::string& members) {
    // The relation's key is "rel", which prefixes its error messages, as in "rel: bad default".
    // Members must be non-empty, because a comma already follows the key.
    return R"({"kinds": {}, "relations": [{"key": "rel", )" + members + "}]}";
}

// Cases run from the top level down: kinds must be an object before relations are looked at, and a
// bad dimension is reported even when relations is invalid. Inside a relation, symbols, defaults,
// order, forms and residual lists are checked. A default text is parsed as a float, so spaces
// alone give the empty-string message. Bad expression trees anywhere give the node messages.
TEST(LoadPack, RefusesWithTheFirstErrorMet) {
    struct Case {
        const char* name;
        std::string text;
        std::string error;  // empty: any error
    };
    const Case cases[] = {
        {"syntax", "{\"kinds\": ", ""},
        {"trailing text", pack("") + " x", ""},
        {"top-level array", "[]", "no kinds"},
        {"empty object", "{}", "no kinds"},
        {"kinds not an object", R"({"kinds": [], "relations": []})", "no kinds"},
        {"no relations", R"({"kinds": {}})", "no relations"},
        {"relations not a list", R"({"kinds": {}, "relations": {}})", "no relations"},
        {"bad dimension", R"({"kinds": {"speed": {"dim": ["0", "1", "-1x"]}}})",
         "bad dimension of speed"},
        {"bad dimension before relations", R"({"kinds": {"a": {"dim": ["1/0"]}}, "relations": 1})",
         "bad dimension of a"},
        {"no symbols", relation("\"forms\": {}"), "no symbols"},
        {"relation not an object", R"({"kinds": {}, "relations": [5]})", "no symbols"},
        {"empty default text",
         relation(R"("symbols": {"x": {"default": {"value": "  "}}}, "order": ["x"])"),
         "cannot parse float from empty string"},
        {"bad default text",
         relation(R"("symbols": {"x": {"default": {"value": "abc"}}}, "order": ["x"])"),
         "invalid float literal"},
        {"boolean default",
         relation(R"("symbols": {"x": {"default": {"value": true}}}, "order": ["x"])"),
         "rel: bad default"},
        {"missing default value",
         relation(R"("symbols": {"x": {"default": {"unit": "m"}}}, "order": ["x"])"),
         "rel: bad default"},
        {"order names a missing symbol", relation(R"("symbols": {}, "order": ["y"])"),
         "rel: unknown symbol y"},
        {"no forms", relation(R"("symbols": {})"), "no forms"},
        {"forms not a list", relation(R"("symbols": {}, "forms": {"x": {}})"), "bad forms"},
        {"form not a tree", relation(R"("symbols": {}, "forms": {"x": [{"form": 1}]})"),
         "an expression node must be an object"},
        {"form missing", relation(R"("symbols": {}, "forms": {"x": [{"alt": 1}]})"),
         "an expression node must be an object"},
        {"residual terms missing", relation(R"("symbols": {}, "forms": {})"), "expected a list"},
        {"residual bounded not a list",
         relation(R"("symbols": {}, "forms": {}, "residual_terms": [], "residual_bounded": 2)"),
         "expected a list"},
        {"residual term not a tree",
         relation(
             R"("symbols": {}, "forms": {}, "residual_terms": [null], "residual_bounded": [])"),
         "an expression node must be an object"},
        {"output expr a number",
         pack(R"("procedures": [{"outputs": [{"symbol": "y", "expr": 3}]}])"),
         "an expression node must be an object"},
        {"condition without diff", pack(R"("procedures": [{"conditions": [{"op": ">"}]}])"),
         "an expression node must be an object"},
        {"equation without rhs", pack(R"("procedures": [{"equations": [{"lhs": 1}]}])"),
         "an expression node must be an object"},
        {"unknown node",
         pack(R"("procedures": [{"outputs": [{"expr": {"type": "num", "value": 1}}]}])"),
         "unknown expression node"},
        {"bad node in a solved form's terms",
         relation(R"("symbols": {}, "forms": {"x": [{"form": {"n": 1}, "terms": [{"s": 5}]}]})"),
         "bad symbol"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Checked<Model> r = load_pack(c.text);
        EXPECT_FALSE(r);
        // Syntax errors only need some message; their position wording is checked in the next
        // test.
        if (c.error.empty()) {
            EXPECT_FALSE(r.message().empty());
        } else {
            EXPECT_EQ(r.message(), c.error);
        }
    }
}

TEST(LoadPack, SyntaxErrorsNameLineAndColumn) {
    Checked<Model> r = load_pack("{\n  \"kinds\": {,}\n}");
    EXPECT_FALSE(r);
    EXPECT_NE(r.message().find(" at line 2 column "), std::string::npos) << r.message();
}

// Missing optional members give empty collections, null terms, an empty model name and no native
// hook.
TEST(LoadPack, EmptyKindsAndRelationsGiveAnEmptyModel) {
    Checked<Model> r = load_pack(pack(""));
    ASSERT_TRUE(r) << r.message();
    EXPECT_TRUE(r->procedures.empty());
    EXPECT_TRUE(r->formulas.empty());
    EXPECT_TRUE(r->kinds.empty());
    EXPECT_TRUE(r->labels.empty());
    EXPECT_TRUE(r->forms.empty());
    EXPECT_TRUE(r->terms.is_null());
    EXPECT_EQ(r->model, "");
    EXPECT_EQ(r->native_hook, nullptr);
}

// Dimension entries are texts read as exact exponents, whether whole, decimal or fraction, so
// "0.5" and " -3/6 " both give halves. A number entry is skipped, so [1, "2"] puts 2 in the first
// slot. Dimensions have eight slots, and a ninth entry is not read, so "x" causes no error.
// difference is set only by JSON true, not by "yes".
TEST(LoadPack, ReadsKindsWithTheirDimensions) {
    Checked<Model> r = load_pack(R"({"relations": [], "kinds": {
        "acceleration": {"unit": "m/s^2", "dim": ["0", "1", "-2"]},
        "skipped_number": {"dim": [1, "2"]},
        "nine": {"dim": ["1", "0", "0", "0", "0", "0", "0", "1/2", "x"], "difference": true},
        "half": {"dim": ["0.5", " -3/6 "], "difference": "yes"}}})");
    ASSERT_TRUE(r) << r.message();
    const Model& m = *r;
    EXPECT_EQ(m.kinds.at("acceleration").unit, "m/s^2");
    EXPECT_EQ(m.kinds.at("acceleration").dim, whole_dim({0, 1, -2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m.kinds.at("acceleration").name, "acceleration");
    EXPECT_EQ(m.kinds.at("skipped_number").dim, whole_dim({2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m.kinds.at("nine").dim.exp[kAngle], (Exponent{1, 2}));
    EXPECT_TRUE(m.kinds.at("nine").difference);
    EXPECT_EQ(m.kinds.at("half").dim.exp[kMass], (Exponent{1, 2}));
    EXPECT_EQ(m.kinds.at("half").dim.exp[kLength], (Exponent{-1, 2}));
    EXPECT_FALSE(m.kinds.at("half").difference);
}

// Members with the wrong JSON type read as missing: distribution 3 gives "", and non-string
// assumptions and choices are dropped. Inputs default to required, with an empty type and no
// bounds. A bound keeps its value and a text rendered from the number, so max 2.0 reads "2.0" and
// 1e2 reads "100.0"; 1e400 and the string "2" give no bound. Length limits take only whole JSON
// integers from 0 to 2^64 − 1, so 3.0, -1, 1e2 and 2^64 give none.
TEST(LoadPack, ReadsProceduresWithTheirDefaults) {
    Checked<Model> r = load_pack(pack(R"J("model": "m1", "version": "1.0.0", "distribution": 3,
        "procedures": [{"key": "k", "name": "N", "method": "y = x", "primary": "y", "native": true,
          "assumptions": ["a", 1, "b"], "structured_example": "solve('k', x=1)",
          "topic": "t / s", "templates": ["q1", "q2"], "questions": ["q1"],
          "inputs": [
            {"symbol": "x", "kind": "length", "meaning": "size"},
            {"symbol": "n", "type": "integer", "required": false, "min": 2, "max": 2.0,
             "min_length": 3, "max_length": 3.0},
            {"symbol": "v", "type": "vector", "min": 0.5, "max": 1e2, "min_length": -1,
             "max_length": 18446744073709551615},
            {"symbol": "w", "min": 1e400, "max": "2", "min_length": 18446744073709551616,
             "max_length": 1e2, "choices": ["a", null, "b"]}],
          "outputs": [{"symbol": "y", "kind": "length", "meaning": "result", "expr": null}]},
          7])J"));
    ASSERT_TRUE(r) << r.message();
    const Model& m = *r;
    EXPECT_EQ(m.model, "m1");
    EXPECT_EQ(m.version, "1.0.0");
    EXPECT_EQ(m.distribution, "");
    ASSERT_EQ(m.procedures.size(), 2u);
    const Capability& c = m.procedures[0];
    EXPECT_EQ(c.key, "k");
    EXPECT_EQ(c.structured_example, "solve('k', x=1)");
    EXPECT_TRUE(c.native);
    EXPECT_EQ(c.assumptions, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(c.templates.size(), 2u);
    ASSERT_EQ(c.inputs.size(), 4u);
    EXPECT_TRUE(c.inputs[0].required);
    EXPECT_EQ(c.inputs[0].type, "");
    EXPECT_FALSE(c.inputs[0].min);
    EXPECT_FALSE(c.inputs[1].required);
    EXPECT_EQ(c.inputs[1].min->text, "2");
    EXPECT_EQ(c.inputs[1].min->value, 2.0);
    EXPECT_EQ(c.inputs[1].max->text, "2.0");
    EXPECT_EQ(c.inputs[1].min_length, 3u);
    EXPECT_FALSE(c.inputs[1].max_length);
    EXPECT_EQ(c.inputs[2].min->text, "0.5");
    EXPECT_EQ(c.inputs[2].max->text, "100.0");
    EXPECT_FALSE(c.inputs[2].min_length);
    EXPECT_EQ(c.inputs[2].max_length, 18446744073709551615u);
    EXPECT_FALSE(c.inputs[3].min);
    EXPECT_FALSE(c.inputs[3].max);
    EXPECT_FALSE(c.inputs[3].min_length);
    EXPECT_FALSE(c.inputs[3].max_length);
    EXPECT_EQ(c.inputs[3].choices, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(c.outputs.size(), 1u);
    EXPECT_EQ(c.outputs[0].expr, nullptr);
    EXPECT_EQ(c.outputs[0].meaning, "result");
    EXPECT_EQ(m.procedures[1].key, "");  // a non-object element reads every key as missing
    EXPECT_FALSE(m.procedures[1].native);
}

// A label is kept only when its value is a list of two entries, kind then variant. A non-string
// entry reads as empty, so "numeric" keeps kind "", while "one", "three" and "text" are dropped.
// terms stays the JSON object given, and forms keeps every element, the number 3 included.
TEST(LoadPack, ReadsLabelsTermsAndFormsAsGiven) {
    Checked<Model> r = load_pack(pack(R"("labels": {"flow": ["volume_flow_rate", "plain"],
        "one": ["a"], "three": ["a", "b", "c"], "numeric": [1, "plain"], "text": "x"},
        "terms": {"units": ["m"]}, "forms": [{"q": "What?", "outcome": "SOLVED"}, 3])"));
    ASSERT_TRUE(r) << r.message();
    const Model& m = *r;
    EXPECT_EQ(m.labels.size(), 2u);
    EXPECT_EQ(m.labels.at("flow").kind, "volume_flow_rate");
    EXPECT_EQ(m.labels.at("numeric").kind, "");
    EXPECT_EQ(m.labels.at("numeric").variant, "plain");
    ASSERT_TRUE(m.terms.is_object());
    EXPECT_EQ(m.terms.find("units")->size(), 1u);
    ASSERT_EQ(m.forms.size(), 2u);
    EXPECT_EQ(m.forms[0].find("q")->as_string(), "What?");
}

// Symbols are read only as named in order, and in that order, so "unused" is absent and V comes
// first. A missing or empty role reads as "plain", and sign defaults to "any". A default value may
// be a number or a text trimmed and parsed as a float, so " 12 " gives 12 and "-Infinity" gives
// minus infinity. A non-boolean assumption reads as false.
TEST(LoadPack, ReadsRelationsWithoutTrees) {
    Checked<Model> r = load_pack(relation(R"("name": "Box", "lhs": "C", "family": "f",
        "requires": ["r"], "dimensions_consistent": true,
        "symbols": {"C": {"kind": "mass_concentration", "role": "", "desc": "conc",
                          "default": {"value": " 12 ", "unit": "mg/L", "assumption": 5,
                                      "unless": ["x"]}},
                    "V": {"sign": "positive", "default": {"value": 1e400}},
                    "T": {"default": {"value": "-Infinity"}},
                    "unused": {"default": true}},
        "order": ["V", "C", "T"],
        "forms": {"C": []},
        "residual_terms": [], "residual_bounded": [])"));
    ASSERT_TRUE(r) << r.message();
    ASSERT_EQ(r->formulas.size(), 1u);
    const Relation& rel = r->formulas[0];
    EXPECT_EQ(rel.key, "rel");
    EXPECT_EQ(rel.name, "Box");
    EXPECT_TRUE(rel.dimensions_consistent);
    EXPECT_EQ(rel.requires_list, (std::vector<std::string>{"r"}));
    ASSERT_EQ(rel.symbols.size(), 3u);
    EXPECT_EQ(rel.symbols[0].symbol, "V");
    EXPECT_EQ(rel.symbols[0].sign, "positive");
    EXPECT_EQ(rel.symbols[0].role, "plain");
    EXPECT_EQ(rel.symbols[0].default_value->value, 0.0);  // beyond the double range
    EXPECT_EQ(rel.symbols[1].default_value->value, 12.0);
    EXPECT_EQ(rel.symbols[1].default_value->unit, "mg/L");
    EXPECT_FALSE(rel.symbols[1].default_value->assumption);
    EXPECT_EQ(rel.symbols[1].default_value->unless, (std::vector<std::string>{"x"}));
    EXPECT_EQ(rel.symbols[1].sign, "any");
    EXPECT_EQ(rel.symbols[1].role, "plain");
    EXPECT_EQ(rel.symbols[2].default_value->value, -INFINITY);
    EXPECT_FALSE(rel.symbols[2].default_value->assumption);
    EXPECT_TRUE(rel.forms.at("C").empty());
}

// Trees use one-key objects: "*" holds a product's factors, "s" a symbol name and "n" a number.
// They are read for output exprs, condition diffs and equation sides, and in a solved form for the
// form itself, its variants, its terms and its bounded terms.
TEST(LoadPack, ReadsFormulaTrees) {
    Checked<Model> r = load_pack(R"({"kinds": {}, "procedures": [{"key": "k",
        "outputs": [{"symbol": "a", "expr": {"*": [{"n": 2}, {"s": "x"}]}}],
        "conditions": [{"text": "x > 0", "diff": {"s": "x"}, "op": ">"}],
        "equations": [{"lhs": {"s": "a"}, "rhs": {"n": 1}}]}],
      "relations": [{"key": "r", "symbols": {"x": {}}, "order": ["x"],
        "forms": {"x": [{"form": {"s": "y"}, "alt": 3, "variants": [{"n": 1}],
                         "terms": [{"s": "x"}, {"n": -1}], "bounded_terms": []}]},
        "residual_terms": [{"s": "x"}], "residual_bounded": []}]})");
    ASSERT_TRUE(r) << r.message();
    const Capability& c = r->procedures[0];
    ASSERT_NE(c.outputs[0].expr, nullptr);
    EXPECT_NE(c.outputs[0].expr->as<ExprNode::Product>(), nullptr);
    EXPECT_EQ(c.conditions[0].diff->as<ExprNode::Symbol>()->name, "x");
    EXPECT_EQ(c.equations[0].rhs->as<ExprNode::Num>()->value, 1.0);
    const SolvedForm& f = r->formulas[0].forms.at("x").at(0);
    EXPECT_EQ(f.form->as<ExprNode::Symbol>()->name, "y");
    EXPECT_EQ(f.alt, nullptr);  // not an object: no alternative
    EXPECT_EQ(f.variants.size(), 1u);
    EXPECT_EQ(f.terms.size(), 2u);
    EXPECT_TRUE(f.bounded_terms.empty());
    EXPECT_EQ(r->formulas[0].residual_terms.size(), 1u);
}

}  // namespace
}  // namespace ov
