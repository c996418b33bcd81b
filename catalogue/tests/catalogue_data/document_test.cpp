// The model catalogue document: one entry per capability of the index, joined with the pack's
// declarations, and the texts the capability descriptions give.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalogue/math_tree.h"
#include "data_files.h"
#include "json/json_write.h"

namespace catalogue_data {
namespace {

// Assumes the model document has a "caps" member and reads it as an object of capability entries;
// the tests below also rely on its member order, which they compare with the index's display
// order.
const ov::JsonValue& caps() {
    return *model_doc().find("caps");
}

// Takes the first element of each [key, title, kind] triple, topic by topic, so the result is
// every capability key of the index in display order, with a key listed under two topics appearing
// twice.
std::vector<std::string> index_keys() {
    std::vector<std::string> keys;
    for (const ov::JsonValue& topic : index_doc().item(0)->find("topics")->as_array())
        for (const ov::JsonValue& triple : topic.find("caps")->as_array())
            keys.push_back(triple.item(0)->as_string());
    return keys;
}

// Gives the unit text a document output must show for a pack kind: empty when the pack has no such
// kind or when its unit is the dimensionless "1", otherwise the unit as the pack writes it.
std::string kind_unit(const std::string& kind) {
    const ov::Kind* k = ov::find_kind(pack(), kind);
    return k == nullptr || k->unit == "1" ? "" : k->unit;
}

// The id and dist are fixed texts, while the four shared fields are compared as whole JSON values
// against the index entry, so a change of type shows up as well as a change of text. The explain
// member must be present and be an empty object.
TEST(ModelDocument, HeaderMatchesTheIndex) {
    const ov::JsonValue& doc = model_doc();
    const ov::JsonValue& entry = *index_doc().item(0);
    EXPECT_EQ(doc.find("id")->as_string(), "environmental_engineering");
    EXPECT_EQ(doc.find("dist")->as_string(), "environmental-engineering-orvane");
    for (const char* key : {"display", "field", "summary", "version"})
        EXPECT_EQ(*doc.find(key), *entry.find(key)) << key;
    EXPECT_TRUE(doc.find("explain")->is_object());
    EXPECT_EQ(doc.find("explain")->size(), 0u);

    // The document's own topic list names the same keys in the same order.
    const ov::JsonValue& topics = *doc.find("topics");
    const ov::JsonValue& index_topics = *entry.find("topics");
    ASSERT_EQ(topics.size(), index_topics.size());
    // Topic t of the document is checked against topic t of the index. The document lists bare
    // keys where the index lists triples, so key i is compared with the first element of triple i.
    for (std::size_t t = 0; t < topics.size(); ++t) {
        EXPECT_EQ(*topics.item(t)->find("name"), *index_topics.item(t)->find("name"));
        const ov::JsonValue& keys = *topics.item(t)->find("caps");
        const ov::JsonValue& triples = *index_topics.item(t)->find("caps");
        ASSERT_EQ(keys.size(), triples.size());
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(*keys.item(i), *triples.item(i)->item(0));
    }
}

// Three checks: the caps member order must equal the index order; the same keys as a set must
// equal the pack's procedure keys; and there must be 99 of them. The set comparison ignores order
// and repeats, so the order and the count carry those rules.
TEST(ModelDocument, DescribesEveryCapabilityOfTheIndexAndThePack) {
    std::vector<std::string> keys;
    for (const ov::JsonMember& m : caps().as_object()) keys.push_back(m.key);
    EXPECT_EQ(keys, index_keys());
    std::set<std::string> pack_keys;
    for (const ov::Capability& cap : pack().procedures) pack_keys.insert(cap.key);
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), pack_keys);
    EXPECT_EQ(keys.size(), 99u);
}

// Any member name outside this set fails the entry, so adding a new field to the document means
// adding it here too.
TEST(ModelDocument, EntriesFollowThePackDeclarations) {
    const std::set<std::string> fields = {"name",     "kind",       "purpose",   "eq",
                                          "math",     "conditions", "cond_math", "outputs",
                                          "question", "example"};
    for (const ov::JsonMember& m : caps().as_object()) {
        SCOPED_TRACE(m.key);
        const ov::JsonValue& data = m.value;
        const ov::Capability* cap = ov::find_procedure(pack(), m.key);
        ASSERT_NE(cap, nullptr);
        for (const ov::JsonMember& field : data.as_object())
            EXPECT_TRUE(fields.count(field.key)) << field.key;

        EXPECT_EQ(data.find("name")->as_string(), cap->name);
        EXPECT_EQ(data.find("kind")->as_string(), "procedure");
        EXPECT_FALSE(data.find("purpose")->as_string().empty());
        // The question must be the pack's first template; at(0) throws when the capability has no
        // templates.
        EXPECT_EQ(data.find("question")->as_string(), cap->templates.at(0));

        // Each run of the equation is a pair [text, style] with non-empty text and a style that
        // reads as an integer from 0 to 2.
        const ov::JsonValue& runs = *data.find("eq");
        EXPECT_GT(runs.size(), 0u);
        for (const ov::JsonValue& run : runs.as_array()) {
            ASSERT_EQ(run.size(), 2u);
            EXPECT_FALSE(run.item(0)->as_string().empty());
            std::optional<std::int64_t> style = run.item(1)->as_int64();
            EXPECT_TRUE(style && *style >= 0 && *style <= 2) << ov::write_json(run);
        }

        // Conditions are matched with the pack's assumptions by position, so the two lists must
        // agree in order as well as in length.
        const ov::JsonValue& conditions = *data.find("conditions");
        ASSERT_EQ(conditions.size(), cap->assumptions.size());
        for (std::size_t i = 0; i < conditions.size(); ++i)
            EXPECT_EQ(conditions.item(i)->as_string(), cap->assumptions[i]);

        // Each output object has exactly three members. Its unit comes through kind_unit, so an
        // output of a dimensionless kind must carry "" rather than "1".
        const ov::JsonValue& outputs = *data.find("outputs");
        ASSERT_EQ(outputs.size(), cap->outputs.size());
        for (std::size_t i = 0; i < outputs.size(); ++i) {
            const ov::JsonValue& out = *outputs.item(i);
            EXPECT_EQ(out.size(), 3u);
            EXPECT_EQ(out.find("symbol")->as_string(), cap->outputs[i].symbol);
            EXPECT_EQ(out.find("meaning")->as_string(), cap->outputs[i].meaning);
            EXPECT_EQ(out.find("unit")->as_string(), kind_unit(cap->outputs[i].kind.text()));
        }

        // The worked example: declared inputs only, every required one, values as texts in SI.
        const ov::JsonValue& example = *data.find("example");
        for (const ov::InputSpec& in : cap->inputs) {
            if (in.required) {
                EXPECT_TRUE(example.find(in.symbol)) << in.symbol;
            }
        }
        // Every example key must be a declared input, and each value is a pair [text, ""] whose
        // first element is non-empty.
        for (const ov::JsonMember& given : example.as_object()) {
            bool declared = false;
            for (const ov::InputSpec& in : cap->inputs) declared |= in.symbol == given.key;
            EXPECT_TRUE(declared) << given.key;
            ASSERT_EQ(given.value.size(), 2u);
            EXPECT_FALSE(given.value.item(0)->as_string().empty());
            EXPECT_EQ(given.value.item(1)->as_string(), "");
        }
    }
}

// Every capability needs a non-empty math array headed by "g" that passes check_math_tree. The
// cond_math member is optional, but when present it holds one entry per condition. A null entry
// stands for a condition that has no tree and is skipped.
TEST(ModelDocument, EveryFormulaTreePassesTheCheck) {
    for (const ov::JsonMember& m : caps().as_object()) {
        SCOPED_TRACE(m.key);
        const ov::JsonValue& math = *m.value.find("math");
        ASSERT_TRUE(math.is_array() && math.size() > 0);
        EXPECT_EQ(math.item(0)->as_string(), "g");
        EXPECT_TRUE(ov::check_math_tree(math).ok());
        if (const ov::JsonValue* cond_math = m.value.find("cond_math")) {
            EXPECT_EQ(cond_math->size(), m.value.find("conditions")->size());
            for (const ov::JsonValue& tree : cond_math->as_array()) {
                if (!tree.is_null()) {
                    EXPECT_TRUE(ov::check_math_tree(tree).ok());
                }
            }
        }
    }
}

// Texts that the capabilities' descriptions state, including the three mended ones.
TEST(ModelDocument, TextsTheDescriptionsGive) {
    // Expected values are compact JSON text compared with write_json output, so spacing, key order
    // and the way numbers are written all have to match exactly.
    struct Case {
        const char* key;
        const char* field;
        const char* expected;  // compact JSON
    };
    const Case cases[] = {
        {"enveng_box_model", "eq",
         R"~([["C(t) = C",0],["ss",2],[" + (C",0],["0",2],[" - C",0],["ss",2],[")e",0],)~"
         R"~(["-ut/L",1],[",    C",0],["ss",2],[" = C",0],["b",2],[" + qL/(uH",0],["m",2],)~"
         R"~([")",0]])~"},
        {"enveng_box_model", "conditions",
         R"~(["well-mixed box","constant wind, mixing height and emissions"])~"},
        {"enveng_bod_exerted", "eq",
         R"~([["BOD",0],["t",2],[" = L",0],["0",2],["(1 - e",0],["-kt",1],[")",0]])~"},
        {"enveng_lake_steady_state", "eq", R"~([["C = W/(Q + kV)",0]])~"},
        // F/M = Q S0/(V X), not (Q S0)/V X.
        {"enveng_food_to_microorganism_ratio", "eq", R"~([["F/M = QS",0],["0",2],["/(VX)",0]])~"},
        // The logarithm takes the whole quotient.
        {"enveng_kla_two_point", "eq",
         R"~([["K",0],["L",2],["a = ln((C",0],["s",2],[" - C",0],["1",2],[")/(C",0],["s",2],)~"
         R"~([" - C",0],["2",2],["))/(t",0],["2",2],[" - t",0],["1",2],[")",0]])~"},
        // B with the sign the procedure and the input's meaning use.
        {"enveng_henry_temperature_dependence", "purpose",
         R"~("The Henry's solubility constant at a temperature T from its value at a reference )~"
         R"~(temperature and the van 't Hoff coefficient B = d ln Hcp / d(1/T) (the form )~"
         R"~(tabulated in solubility compilations).")~"},
        {"enveng_bod_dilution_test", "cond_math",
         R"~([["g",[["_",["i","D"],["n","1"]],["o",">"],["_",["i","D"],["n","2"]]]],null])~"},
        {"enveng_box_model", "example",
         R"~({"q":["4e-09",""],"L":["15000",""],"u":["3",""],"Hm":["600",""],"Cb":["2e-08",""],)~"
         R"~("C0":["2e-08",""],"t":["7200",""]})~"},
        {"enveng_activated_sludge_cstr_design", "example",
         R"~({"Y":["0.5",""],"k":["5.787037037037037e-05",""],"Ks":["0.06",""],)~"
         R"~("kd":["6.944444444444444e-07",""],"SRT":["864000",""],"HRT":["21600",""],)~"
         R"~("S0":["0.25",""]})~"},
        {"enveng_field_oxygen_transfer", "example",
         R"~({"SOTR":["0.027777777777777776",""],"alpha":["0.6",""],"beta":["0.95",""],)~"
         R"~("theta":["1.024",""],"CsT":["0.00826",""],"Cs20":["0.00909",""],"CL":["0.002",""],)~"
         R"~("T":["298.15",""]})~"},
        {"enveng_landfill_gas_generation", "example",
         R"~({"M":["3.168808781402895",""],"L0":["0.1",""],"k":["1.5844043907014477e-09",""],)~"
         R"~("tc":["631152000",""],"t":["788940000",""]})~"},
        {"enveng_henry_law_equilibrium", "example",
         R"~({"p":["21278.25",""],"H":["80046.75",""],"M":["0.0319988",""]})~"},
        {"enveng_air_stripping_tower", "example",
         R"~({"Qw":["0.05",""],"Qa":["1.5",""],"H":["0.2",""],"Cin":["0.0002",""],)~"
         R"~("Cout":["5e-06",""],"HTU":["1",""]})~"},
        {"enveng_lake_transient", "example",
         R"~({"W":["0.0011574074074074073",""],"Q":["10",""],"k":["2.3148148148148148e-06",""],)~"
         R"~("V":["10000000",""],"C0":["0",""],"t":["432000",""]})~"},
        {"enveng_kla_regression", "example",
         R"~({"t":["2, 4, 6, 8, 10, 12",""],"C":["2.5, 4.1, 5.4, 6.3, 7, 7.6",""],)~"
         R"~("Cs":["0.0091",""]})~"},
        {"enveng_theoretical_oxygen_demand", "example",
         R"~({"formula":["C6H12O6",""],"nitrification":["no",""]})~"},
        {"enveng_field_oxygen_transfer", "outputs",
         R"~([{"symbol":"AOTR","meaning":"actual oxygen transfer rate","unit":"kg/s"},)~"
         R"~({"symbol":"AOTR_kg_per_h","meaning":"in kg O2/h","unit":""},)~"
         R"~({"symbol":"ratio","meaning":"AOTR/SOTR","unit":""}])~"},
    };
    // The capability and the field are both required to exist before comparing, so a missing one
    // fails here rather than dereferencing null.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.field);
        const ov::JsonValue* data = caps().find(c.key);
        ASSERT_NE(data, nullptr);
        const ov::JsonValue* value = data->find(c.field);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(ov::write_json(*value), c.expected);
    }
}

}  // namespace
}  // namespace catalogue_data
