/*
 * Checks build_form_from, which turns a model's capability or formula, plus an optional
 * worked-example description, into a form of input rows. Rows follow the declared inputs in order:
 * labels come from each input's meaning, unit hints from the model's kinds, and values and units
 * from the example, while example entries naming no input are dropped. A formula gives a
 * target-mode form whose target is the described one when it is among the formula's quantities.
 * The last test builds on the loaded environmental-engineering model and reuses the shared
 * activated-sludge row checks.
 */
#include "shell/form/capability_form.h"

#include <gtest/gtest.h>

#include "catalogue/catalogue_records.h"
#include "harness/activated_sludge_form.h"
#include "model/loaded_model.h"
#include "pack/model.h"

namespace ov::shell {
namespace {

// Every meaning is "meaning of " plus the symbol, which the row-label checks rely on.
InputSpec input_spec(std::string symbol, std::string kind, std::string type, bool required = true,
                     std::vector<std::string> choices = {}) {
    InputSpec s;
    s.symbol = std::move(symbol);
    s.kind = std::move(kind);
    s.meaning = "meaning of " + s.symbol;
    s.type = std::move(type);
    s.required = required;
    s.choices = std::move(choices);
    return s;
}

Kind kind(std::string name, std::string unit) {
    Kind k;
    k.name = std::move(name);
    k.unit = std::move(unit);
    return k;
}

// A model filled by hand with the kinds of rows a form can have.
Model fixture_model() {
    // Two kinds with units; a capability whose five inputs cover a concentration, an empty type, a
    // choice, a vector and an optional input; and a formula F with a second quantity g.
    Model m;
    m.kinds.emplace("mass_concentration", kind("mass_concentration", "kg/m^3"));
    m.kinds.emplace("efficiency", kind("efficiency", "1"));
    Capability c;
    c.key = "fixture_cap";
    c.inputs = {input_spec("Ks", "mass_concentration", "number"),
                input_spec("eta", "efficiency", ""),
                input_spec("cls", "number", "choice", true, {"a", "b", "c"}),
                input_spec("L", "number", "vector"),
                input_spec("B1", "mass_concentration", "number", false)};
    m.procedures.push_back(c);
    Relation r;
    r.key = "fixture_formula";
    r.lhs = "F";
    Quantity f;
    f.symbol = "F";
    f.kind = "mass_concentration";
    Quantity g;
    g.symbol = "g";
    g.kind = "mass_concentration";
    g.desc = "the g";
    // A default being present, even holding no value, is what makes g optional in the form.
    g.default_value = QuantityDefault{};
    r.symbols = {f, g};
    m.formulas.push_back(r);
    return m;
}

// A description holding only a name and the given example entries, each a value text and a unit
// text.
CapData description_with(std::initializer_list<std::pair<const char*, ExampleValue>> example) {
    CapData cap;
    cap.name = "fixture";
    for (const auto& [symbol, value] : example) cap.example.set(symbol, value);
    return cap;
}

TEST(CapabilityForm, RowsFollowTheDeclarationsAndTheWorkedExample) {
    const Model model = fixture_model();
    // cls gets d, which is not among its choices, and keeps it as written; eta's % overrides its
    // kind's unit 1; not_an_input is dropped.
    const CapData cap = description_with({{"L", {"85, 85", ""}},
                                          {"Ks", {"0.06", ""}},
                                          {"cls", {"d", ""}},
                                          {"eta", {"0.9", "%"}},
                                          {"not_an_input", {"1", ""}}});
    std::optional<CapabilityForm> form = build_form_from(model, &cap, "fixture_cap");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->key, "fixture_cap");
    EXPECT_EQ(form->model_id, "environmental_engineering");
    EXPECT_FALSE(form->target);
    EXPECT_FALSE(form->target_mode);
    struct Row {
        const char* symbol;
        const char* hint;
        const char* type;
        const char* value;
        const char* unit;
        bool required;
        std::size_t choices;
    };
    const Row rows[] = {
        {"Ks", "kg/m^3", "number", "0.06", "kg/m^3", true, 0},
        {"eta", "1", "number", "0.9", "%", true, 0},  // an empty type reads as "number"
        {"cls", "", "choice", "d", "", true, 3},
        {"L", "", "vector", "85, 85", "", true, 0},
        {"B1", "kg/m^3", "number", "", "kg/m^3", false, 0},  // optional, no example
    };
    ASSERT_EQ(form->rows.size(), std::size(rows));
    for (std::size_t i = 0; i < form->rows.size(); ++i) {
        const InputRow& got = form->rows[i];
        const Row& want = rows[i];
        SCOPED_TRACE(want.symbol);
        EXPECT_EQ(got.symbol, want.symbol);
        EXPECT_EQ(got.label, std::string("meaning of ") + want.symbol);
        EXPECT_EQ(got.unit_hint, want.hint);
        EXPECT_EQ(got.input_type, want.type);
        EXPECT_EQ(got.value_text, want.value);
        EXPECT_EQ(got.unit_text, want.unit);
        // Each row keeps a copy of the example value and unit it was filled with.
        EXPECT_EQ(got.example_value, got.value_text);
        EXPECT_EQ(got.example_unit, got.unit_text);
        EXPECT_EQ(got.required, want.required);
        EXPECT_EQ(got.choices.size(), want.choices);
    }
    EXPECT_EQ(form->rows[2].choices, (std::vector<std::string>{"a", "b", "c"}));
    // Building again from the same inputs gives an equal form.
    EXPECT_EQ(build_form_from(model, &cap, "fixture_cap"), form);
}

TEST(CapabilityForm, WithoutADescriptionOrCapability) {
    const Model model = fixture_model();
    // Without a description every value is empty and each unit text starts as the kind's unit
    // hint.
    std::optional<CapabilityForm> bare = build_form_from(model, nullptr, "fixture_cap");
    ASSERT_TRUE(bare);
    for (const InputRow& row : bare->rows) {
        EXPECT_EQ(row.value_text, "");
        EXPECT_EQ(row.unit_text, row.unit_hint);
    }
    EXPECT_FALSE(build_form_from(model, nullptr, "no_such_key"));
    // kind_unit matches kind names exactly: a different case, or a model with no kinds, gives an
    // empty unit.
    EXPECT_EQ(kind_unit(model, "Mass_concentration"), "");
    EXPECT_EQ(kind_unit(Model{}, "mass_concentration"), "");
}

TEST(CapabilityForm, AFormulaCapabilityChoosesItsTarget) {
    const Model model = fixture_model();
    struct Case {
        const char* name;
        std::optional<std::string> described_target;
        const char* target;
    };
    // The target is the formula's left side F unless the description names one of the formula's
    // quantities; h is not one, so F stays.
    const Case cases[] = {{"no target described", std::nullopt, "F"},
                          {"a quantity of the formula", "g", "g"},
                          {"not a quantity", "h", "F"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CapData cap = description_with({{"g", {"2", ""}}});
        cap.target = c.described_target;
        std::optional<CapabilityForm> form = build_form_from(model, &cap, "fixture_formula");
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->target_mode);
        EXPECT_EQ(form->target, c.target);
        EXPECT_EQ(form->example_target, c.target);
        // One row per symbol of the formula, the target F first, then g.
        ASSERT_EQ(form->rows.size(), 2u);
        EXPECT_EQ(form->rows[0].label, "mass concentration");  // no meaning: the kind in words
        EXPECT_TRUE(form->rows[0].required);
        EXPECT_EQ(form->rows[1].label, "the g");
        EXPECT_FALSE(form->rows[1].required);  // a declared default makes it optional
        EXPECT_EQ(form->rows[1].value_text, "2");
    }
}

TEST(CapabilityForm, ActivatedSludgeOnTheLoadedModel) {
    // Example values in SI: k of 5.78704e-05 per second is 5 per day, SRT of 864000 s is 10 days,
    // HRT of 21600 s is 6 hours.
    const CapData cap = description_with({{"Y", {"0.5", ""}},
                                          {"k", {"5.78704e-05", ""}},
                                          {"Ks", {"0.06", ""}},
                                          {"kd", {"6.94444e-07", ""}},
                                          {"SRT", {"864000", ""}},
                                          {"HRT", {"21600", ""}},
                                          {"S0", {"0.25", ""}}});
    std::optional<CapabilityForm> form =
        build_form_from(enveng::loaded_model(), &cap, "enveng_activated_sludge_cstr_design");
    ASSERT_TRUE(form);
    ASSERT_EQ(form->rows.size(), 7u);
    test::expect_activated_sludge_example_rows(*form);
    // Row 2 (Ks) takes its kind's SI unit as hint, and row 4 (SRT) has s as unit text.
    EXPECT_EQ(form->rows[2].unit_hint, "kg/m^3");
    EXPECT_EQ(form->rows[4].unit_text, "s");
}

}  // namespace
}  // namespace ov::shell
