/*
 * Tests for read_form, which turns a model-data entry (question, outcome, key, inputs, optional
 * checks and target) into a QuestionForm, and for find_capability. A stated input becomes a slot,
 * tied to one template token, only when a single token in the question carries its value and the
 * entry's checks confirm it; otherwise it stays fixed at the stored value. Results are compared
 * through stated_text and exact_case_tokens. The cases cover ambiguous values, the three kinds of
 * checks list, each reading kind, refused and keyless entries, and formula inputs given in SI.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "forms/form_fixtures.h"
#include "forms/form_text.h"
#include "pack/model.h"
#include "reader/form_reader.h"

namespace ov {
namespace {

using reader_test::Change;
using reader_test::Checks;
using reader_test::json;
using reader_test::solved_entry;
using reader_test::stated_text;

// Joins the template tokens whose exact_case flag is nonzero. exact_case runs in step with
// template_tokens, so it must be at least as long.
std::string exact_case_tokens(const QuestionForm& form) {
    std::string out;
    for (std::size_t i = 0; i < form.template_tokens.size(); ++i) {
        if (!form.exact_case[i]) continue;
        if (!out.empty()) out += ' ';
        out += form.template_tokens[i].text;
    }
    return out;
}

TEST(ReadForm, BindsTheActivatedSludgeQuestion) {
    const Model model;
    const std::optional<QuestionForm> form = read_form(model, reader_test::sludge_entry());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->outcome, "SOLVED");
    EXPECT_EQ(form->key, "enveng_activated_sludge_cstr_design");
    // SRT, k and kd stay fixed because their written units (d, 1/d) differ from the stored day
    // units. Y binds as a bare number, and HRT keeps the unit "h".
    EXPECT_EQ(stated_text(*form),
              "HRT=NumberAndUnit(h)@6 Ks=NumberAndUnit(mg/L)@60 S0=NumberAndUnit(mg/L)@250 "
              "SRT=Fixed(\"10 day\") Y=Number@0.5 k=Fixed(\"5 1/day\") kd=Fixed(\"0.06 1/day\")");
    // Only the units after bound numbers are marked exact-case: "mg / L" after Ks, "h" after HRT,
    // and "mg / L" after S0. The written "mg/L" splits into three tokens.
    EXPECT_EQ(exact_case_tokens(*form), "mg / L h mg / L");
    // The sludge entry has no target, so none is read.
    EXPECT_FALSE(form->target);
}

// changes feeds solved_entry. checks picks whether the entry gets no checks list, an empty one, or
// one built from changes.
struct FormCase {
    const char* name;
    std::string q;
    std::string inputs;
    std::vector<Change> changes;
    Checks checks;
    const char* stated;
};

// When two inputs share the value 5, or the number 5 appears twice in the text, no single token
// carries the value, so both inputs stay fixed. The 2 in "m^2" is an exponent and never a slot, so
// n binds to its own 2.
TEST(ReadForm, BindsOnlyUnambiguousConfirmedValues) {
    // A binding is dropped when one check has the changed inputs not following the changed token
    // (Y becomes 0.7 but the input says 0.8), or also changes another input (b to 4), even if
    // another check confirms it. Checks that change two tokens, or the number of tokens, are
    // ignored. Checks::Empty drops every binding, Checks::None keeps all of them, and a binding
    // that no check touches is dropped.
    const FormCase cases[] = {
        {"two inputs with one value bind neither",
         "Mix: a = 5, b = 5",
         R"({"a": 5, "b": 5})",
         {{"a = 5", "a = 6", R"({"a": 6})"}, {"b = 5", "b = 6", R"({"b": 6})"}},
         Checks::Listed,
         "a=Fixed(5) b=Fixed(5)"},
        {"a number written twice binds neither occurrence",
         "Mix: a = 5 m, b = 5 s",
         R"({"a": "5 m"})",
         {{"a = 5", "a = 6", R"({"a": "6 m"})"}},
         Checks::Listed,
         "a=Fixed(\"5 m\")"},
        {"an exponent is never a slot",
         "Area: A = 3 m^2, n = 2",
         R"({"A": "3 m^2", "n": 2})",
         {{"A = 3", "A = 4", R"({"A": "4 m^2"})"}, {"n = 2", "n = 5", R"({"n": 5})"}},
         Checks::Listed,
         "A=NumberAndUnit(m^2)@3 n=Number(integer)@2"},
        {"an empty checks list drops every binding",
         "Tank: V = 300 m^3, t = 2 h",
         R"({"V": "300 m^3", "t": "2 h"})",
         {},
         Checks::Empty,
         "V=Fixed(\"300 m^3\") t=Fixed(\"2 h\")"},
        {"without checks every accepted binding stays",
         "Tank: V = 300 m^3, t = 2 h",
         R"({"V": "300 m^3", "t": "2 h"})",
         {},
         Checks::None,
         "V=NumberAndUnit(m^3)@300 t=NumberAndUnit(h)@2"},
        {"a binding no check examines is dropped",
         "Tank: V = 300 m^3, t = 2 h",
         R"({"V": "300 m^3", "t": "2 h"})",
         {{"V = 300", "V = 400", R"({"V": "400 m^3"})"}},
         Checks::Listed,
         "V=NumberAndUnit(m^3)@300 t=Fixed(\"2 h\")"},
        {"refuted by one check, confirmed by another",
         "Yield: Y = 0.5, b = 2",
         R"({"Y": 0.5, "b": 2})",
         {{"Y = 0.5", "Y = 0.6", R"({"Y": 0.6})"},
          {"Y = 0.5", "Y = 0.7", R"({"Y": 0.8})"},
          {"b = 2", "b = 3", R"({"b": 3})"}},
         Checks::Listed,
         "Y=Fixed(0.5) b=Number(integer)@2"},
        {"a check changing another input as well refutes",
         "Yield: Y = 0.5, b = 2",
         R"({"Y": 0.5, "b": 2})",
         {{"Y = 0.5", "Y = 0.6", R"({"Y": 0.6})"},
          {"Y = 0.5", "Y = 0.7", R"({"Y": 0.7, "b": 4})"},
          {"b = 2", "b = 3", R"({"b": 3})"}},
         Checks::Listed,
         "Y=Fixed(0.5) b=Number(integer)@2"},
        {"checks changing two tokens or the token count have no effect",
         "Yield: Y = 0.5, b = 2",
         R"({"Y": 0.5, "b": 2})",
         {{"Y = 0.5", "Y = 0.6", R"({"Y": 0.6})"},
          {"Y = 0.5, b = 2", "Y = 0.9, b = 3", R"({"Y": 0.8, "b": 3})"},
          {"Y = 0.5", "Y = 0.9 x", R"({"Y": 0.8})"},
          {"b = 2", "b = 3", R"({"b": 3})"}},
         Checks::Listed,
         "Y=Number@0.5 b=Number(integer)@2"},
        {"per cent",
         "ESP: eta = 99%",
         R"({"eta": 0.99})",
         {{"99%", "95%", R"({"eta": 0.95})"}},
         Checks::Listed,
         "eta=Percent@99"},
        {"converted to SI",
         "Box: t = 2 h",
         R"({"t": 7200})",
         {{"2 h", "3 h", R"({"t": 10800})"}},
         Checks::Listed,
         "t=ToBase(h)@2"},
        {"list text",
         "Series: v = [1, 2, 3]",
         R"({"v": "[1, 2, 3]"})",
         {{"3]", "4]", R"({"v": "[1, 2, 4]"})"}},
         Checks::Listed,
         "v=ListText(bracketed)@[1, 2, 3]"},
        {"list text without brackets",
         "Series: v = [1, 2, 3]",
         R"({"v": "1, 2, 3"})",
         {{"3]", "4]", R"({"v": "1, 2, 4"})"}},
         Checks::Listed,
         "v=ListText@[1, 2, 3]"},
        {"JSON list",
         "Series: v = [1, 2, 3]",
         R"({"v": [1, 2, 3]})",
         {{"3]", "4]", R"({"v": [1, 2, 4]})"}},
         Checks::Listed,
         "v=List@[1, 2, 3]"},
        {"list element",
         "Pair: p = (4, 9)",
         R"({"a": 9})",
         {{"9)", "10)", R"({"a": 10})"}},
         Checks::Listed,
         "a=ListElement(1,integer)@(4, 9)"},
        {"choice words and bare number texts stay fixed",
         "Class: cls = d, N = 6",
         R"({"N": "6", "cls": "d"})",
         {{"N = 6", "N = 7", R"({"N": "7"})"}},
         Checks::Listed,
         "N=Fixed(\"6\") cls=Fixed(\"d\")"},
        {"a unit written otherwise stays fixed",
         "Age: SRT = 10 d",
         R"({"SRT": "10 day"})",
         {{"10 d", "20 d", R"({"SRT": "20 day"})"}},
         Checks::Listed,
         "SRT=Fixed(\"10 day\")"},
    };
    // The empty Model is enough: an unknown key such as enveng_x does not make read_form refuse
    // the entry.
    const Model model;
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QuestionForm> form =
            read_form(model, solved_entry(c.q, "enveng_x", c.inputs, c.changes, c.checks));
        ASSERT_TRUE(form);
        EXPECT_EQ(stated_text(*form), c.stated);
    }
}

// A NEEDS_INPUT entry is read without its key, inputs or target even when it has them. Its
// template keeps only the trimmed question span. An entry with only q is accepted with an empty
// outcome.
TEST(ReadForm, EntriesWithoutAnswerOrUnfit) {
    const Model model;
    const std::optional<QuestionForm> keyless = read_form(
        model, json(R"({"q": "Please find the rate?", "outcome": "NEEDS_INPUT", "key": "k",
                        "inputs": {"a": 1}, "target": "x"})"));
    ASSERT_TRUE(keyless);
    EXPECT_EQ(keyless->outcome, "NEEDS_INPUT");
    EXPECT_EQ(keyless->key, "");
    EXPECT_TRUE(keyless->stated.empty());
    EXPECT_FALSE(keyless->target);
    ASSERT_EQ(keyless->template_tokens.size(), 1u);  // "rate": openers and "?" cut
    EXPECT_EQ(keyless->exact_case, std::vector<std::uint8_t>{0});

    const std::optional<QuestionForm> no_outcome = read_form(model, json(R"({"q": "x"})"));
    ASSERT_TRUE(no_outcome);
    EXPECT_EQ(no_outcome->outcome, "");

    // These entries are refused: one with no q, one with a non-string q, and SOLVED entries with
    // no key, an empty key, or inputs that are not an object.
    const char* refused[] = {
        R"({"outcome": "NEEDS_INPUT"})",
        R"({"q": 5, "outcome": "NEEDS_INPUT"})",
        R"({"q": "a = 1", "outcome": "SOLVED", "inputs": {"a": 1}})",
        R"({"q": "a = 1", "outcome": "SOLVED", "key": "", "inputs": {"a": 1}})",
        R"({"q": "a = 1", "outcome": "SOLVED", "key": "k", "inputs": [["a", 1]]})",
    };
    for (const char* entry : refused) {
        SCOPED_TRACE(entry);
        EXPECT_FALSE(read_form(model, json(entry)));
    }

    // A SOLVED entry keeps its target.
    const std::optional<QuestionForm> targeted =
        read_form(model, json(R"({"q": "a = 1", "outcome": "SOLVED", "key": "k",
                                  "inputs": {"a": 1}, "target": "y"})"));
    ASSERT_TRUE(targeted);
    EXPECT_EQ(targeted->target, "y");
}

// Keys match by exact bytes of the whole key, with no case folding and no prefix match, and only
// within the list passed: the key sits in procedures, so searching formulas finds nothing.
TEST(FindCapability, ExactBytesOfTheKey) {
    Model model;
    model.procedures.emplace_back().key = "enveng_box_model";
    EXPECT_EQ(find_capability(model.procedures, "enveng_box_model"), &model.procedures[0]);
    EXPECT_EQ(find_capability(model.procedures, "Enveng_Box_Model"), nullptr);
    EXPECT_EQ(find_capability(model.procedures, "enveng_box"), nullptr);
    EXPECT_EQ(find_capability(model.formulas, "enveng_box_model"), nullptr);
}

// A formula capability states its inputs as {"si": value}; a value is read in the unit written
// after it when that unit has the quantity's dimension, or bare for a dimensionless quantity.
TEST(ReadForm, FormulaInputsInSI) {
    // The kinds give h and g a length dimension, dT a temperature-difference dimension and n none.
    Model model;
    model.kinds["length"] = Kind{"length", "m", whole_dim({0, 1, 0, 0, 0, 0, 0, 0}), false};
    model.kinds["temperature_difference"] =
        Kind{"temperature_difference", "K", whole_dim({0, 0, 0, 0, 1, 0, 0, 0}), true};
    model.kinds["number"] = Kind{"number", "1", Dim{}, false};
    Relation fall;
    fall.key = "enveng_fall";
    for (auto [symbol, kind] : {std::pair{"h", "length"},
                                {"dT", "temperature_difference"},
                                {"n", "number"},
                                {"g", "length"}}) {
        Quantity& q = fall.symbols.emplace_back();
        q.symbol = symbol;
        q.kind = kind;
    }
    model.formulas.push_back(fall);

    // "2 km" is stored as -2000, that is 2000 m with the sign flipped, so h reads km with negate.
    // "5 degC" is stored as 5, so dT reads degC directly. The bare dimensionless n gets an empty
    // unit.
    const std::optional<QuestionForm> form =
        read_form(model, solved_entry("Fall: h = 2 km, dT = 5 degC, n = 3, g = 7", "enveng_fall",
                                      R"({"h": {"si": -2000}, "dT": {"si": 5}, "n": {"si": 3},
                                        "g": {"si": 7}})",
                                      {{"2 km", "3 km", R"({"h": {"si": -3000}})"},
                                       {"5 degC", "6 degC", R"({"dT": {"si": 6}})"},
                                       {"n = 3", "n = 4", R"({"n": {"si": 4}})"},
                                       {"g = 7", "g = 8", R"({"g": {"si": 8}})"}}));
    ASSERT_TRUE(form);
    // g has no unit and is not dimensionless: it stays fixed at its SI number.
    EXPECT_EQ(stated_text(*form),
              "h=NumberAndUnit(km,negate)@2 dT=NumberAndUnit(degC)@5 n=NumberAndUnit()@3 "
              "g=Fixed(7)");

    // An unbound formula input without a numeric "si" leaves the whole entry out.
    EXPECT_FALSE(
        read_form(model, solved_entry("Fall: h = 2 km", "enveng_fall", R"({"h": 2000})", {})));
}

}  // namespace
}  // namespace ov
