/*
 * Exercises read_catalogue_index on index arrays and read_model_doc on model documents, feeding
 * both hand-built JSON text. Accepted inputs are checked field by field, and refused inputs only
 * by how the error message starts, so a message may carry more detail after that prefix.
 * index_with and doc_with assemble texts by splicing member text into a fixed frame. The cases
 * cover several rules: records refuse a key given twice while keyed maps keep the later entry,
 * absent optional fields take defaults, and nesting deeper than 127 levels is refused.
 */
#include "catalogue/catalogue_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "json/json_write.h"

namespace ov {
namespace {

// A valid index entry with one field replaced (or removed when `value` is null).
std::string index_with(const std::string& entry_fields) {
    // Wraps member text in one object inside a one-element array. Callers pass a full member list
    // or append extra members to kEntryFields.
    return "[{" + entry_fields + "}]";
}

// A complete entry with one topic holding one triple; cases add members to it or build their own.
const char* kEntryFields =
    R"("id":"environmental_engineering","display":"Environmental Engineering","field":"Engineering",)"
    R"("summary":"s","version":"1.0.0","topics":[{"name":"Air pollution","caps":[["enveng_box_model","Box model","procedure"]]}])";

TEST(CatalogueIndex, ReadsEveryEntryAndItsTriples) {
    auto read = read_catalogue_index(index_with(kEntryFields));
    ASSERT_TRUE(read) << read.message();
    ASSERT_EQ(read->size(), 1u);
    const IndexModel& m = (*read)[0];
    EXPECT_EQ(m.display, "Environmental Engineering");
    ASSERT_EQ(m.topics.size(), 1u);
    EXPECT_EQ(m.topics[0].caps[0].key, "enveng_box_model");
    EXPECT_EQ(m.topics[0].caps[0].title, "Box model");
    EXPECT_EQ(m.topics[0].caps[0].kind, "procedure");
}

TEST(CatalogueIndex, RefusesMalformedEntries) {
    struct Case {
        const char* name;
        std::string text;
        const char* error;  // the start of the error
    };
    const std::string other =
        R"({"id":"other","display":"Other","field":"f","version":"1","topics":[]})";
    // In "duplicate field" the appended "id" makes the entry repeat a record field. In the summary
    // case, substr(1) drops the leading '[', so the text becomes [other, entry]: the second entry
    // is complete, yet the first entry's missing summary still fails the read. In "too deep", 128
    // opening brackets go one level past the limit.
    const Case cases[] = {
        {"missing field", R"([{"id":"x","field":"f","summary":"s","version":"1","topics":[]}])",
         "missing field `display`"},
        {"duplicate field", index_with(std::string(kEntryFields) + R"(,"id":"again")"),
         "duplicate field `id`"},
        {"an unregistered entry without summary still fails",
         "[" + other + "," + index_with(kEntryFields).substr(1), "missing field `summary`"},
        {"triple of two",
         index_with(R"("id":"a","display":"A","field":"f","summary":"s","version":"1",)"
                    R"("topics":[{"name":"t","caps":[["k","title"]]}])"),
         "invalid length 2, expected an array of 3 strings"},
        {"entry not an object", "[3]", "invalid type: number `3`, expected struct IndexModel"},
        {"topic not an object",
         index_with(
             R"("id":"a","display":"A","field":"f","summary":"s","version":"1","topics":[[]])"),
         "invalid type: sequence, expected struct IndexTopic"},
        {"null topics",
         index_with(
             R"("id":"a","display":"A","field":"f","summary":"s","version":"1","topics":null)"),
         "invalid type: null"},
        {"not an array", "{}", "invalid type: map, expected a sequence"},
        {"text after the value", "[] x", "syntax error"},
        {"too deep", std::string(128, '[') + std::string(128, ']'),
         "nesting deeper than 127 levels"},
    };
    // Each case must fail, and its message must begin with the expected text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = read_catalogue_index(c.text);
        ASSERT_FALSE(read);
        EXPECT_TRUE(read.message().starts_with(c.error)) << read.message();
    }
}

// The outer array is level 1 and the entry object level 2, so 125 more brackets reach exactly 127
// levels.
TEST(CatalogueIndex, NestingOf127LevelsIsAllowed) {
    // Unknown keys are skipped, however deep their value, up to the limit.
    std::string deep = std::string(125, '[') + std::string(125, ']');
    auto read = read_catalogue_index(index_with(std::string(kEntryFields) + ",\"extra\":" + deep));
    EXPECT_TRUE(read) << read.message();
}

// Carries forms the reader must accept: a number among the conditions, a null and a group in
// cond_math, and an output member, "choices", that the record does not name.
const char* kCap =
    R"({"name":"Box model","kind":"procedure","purpose":"p",)"
    R"("eq":[["C",0],["ss",2]],"math":["g",[["i","C"]]],"conditions":["well-mixed box",3],)"
    R"("cond_math":[null,["g",[]]],"outputs":[{"symbol":"C","meaning":"m","unit":"kg/m^3","choices":["a"]}],)"
    R"("question":"q?","example":{"q":["4e-09",""],"L":["15000",""]}})";

// The caps text goes between the braces of the caps object. The extra text follows that object, so
// it must begin with a comma.
std::string doc_with(const std::string& caps, const std::string& extra = "") {
    return R"({"id":"environmental_engineering","display":"Environmental Engineering","caps":{)" +
           caps + "}" + extra + "}";
}

// Fields left out of the document read as defaults: dist and version become "" and explain becomes
// empty. Conditions keep their raw JSON, so the number 3 writes back as "3", and the unknown
// "choices" member is skipped without an error.
TEST(ModelDocument, ReadsACapabilityInFull) {
    auto read = read_model_doc(doc_with(std::string("\"enveng_box_model\":") + kCap));
    ASSERT_TRUE(read) << read.message();
    const ModelDoc& doc = *read;
    EXPECT_EQ(doc.dist, "");
    EXPECT_EQ(doc.version, "");
    EXPECT_TRUE(doc.explain.empty());
    const CapData* cap = doc.caps.find("enveng_box_model");
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->name, "Box model");
    ASSERT_EQ(cap->eq.size(), 2u);
    EXPECT_EQ(cap->eq[1].text, "ss");
    EXPECT_EQ(cap->eq[1].style, 2);
    ASSERT_TRUE(cap->math);
    EXPECT_EQ(write_json(*cap->math), R"(["g",[["i","C"]]])");
    ASSERT_EQ(cap->conditions.size(), 2u);
    EXPECT_EQ(write_json(cap->conditions[1]), "3");
    ASSERT_EQ(cap->cond_math.size(), 2u);
    EXPECT_FALSE(cap->cond_math[0]);
    EXPECT_TRUE(cap->cond_math[1]);
    ASSERT_EQ(cap->outputs.size(), 1u);
    EXPECT_EQ(cap->outputs[0].unit, "kg/m^3");
    EXPECT_FALSE(cap->target);
    ASSERT_NE(cap->example.find("L"), nullptr);
    EXPECT_EQ(cap->example.find("L")->value, "15000");
}

// Key "k" appears twice in caps, and the map keeps the second entry. An explicit null math reads
// as absent, and the eq and example members left out come back empty.
TEST(ModelDocument, DefaultsAndLastWinsInMaps) {
    auto read = read_model_doc(
        doc_with(R"("k":{"name":"first"},"k":{"name":"second","math":null,"target":"x"})",
                 R"(,"explain":{"k":{"standard":null,"short":"s"}},"topics":[{"name":"t"}])"));
    ASSERT_TRUE(read) << read.message();
    const CapData* cap = read->caps.find("k");
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(cap->name, "second");
    EXPECT_FALSE(cap->math);
    EXPECT_EQ(cap->target, "x");
    EXPECT_TRUE(cap->eq.empty());
    EXPECT_TRUE(cap->example.empty());
    const Explain* explain = read->explain.find("k");
    ASSERT_NE(explain, nullptr);
    EXPECT_FALSE(explain->standard);
    EXPECT_EQ(explain->short_form, "s");
}

TEST(ModelDocument, RefusesWhatTheRulesRefuse) {
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    };
    // Integral styles are refused when written as 1.0 and when out of range, as 256 is. "trailing
    // text" adds one closing brace after a complete document.
    const Case cases[] = {
        {"no display", R"({"id":"x","caps":{}})", "missing field `display`"},
        {"caps twice", R"({"id":"x","display":"X","caps":{},"caps":{}})", "duplicate field `caps`"},
        {"example value as a number", doc_with(R"("k":{"name":"n","example":{"q":[4,""]}})"),
         "invalid type: number `4`, expected a string"},
        {"example pair of one", doc_with(R"("k":{"name":"n","example":{"q":["4"]}})"),
         "invalid length 1, expected an array of 2 strings"},
        {"null outputs", doc_with(R"("k":{"name":"n","outputs":null})"), "invalid type: null"},
        {"style 256", doc_with(R"("k":{"name":"n","eq":[["x",256]]})"),
         "invalid value: number `256`"},
        {"style 1.0", doc_with(R"("k":{"name":"n","eq":[["x",1.0]]})"),
         "invalid value: number `1.0`"},
        {"duplicate field of a capability", doc_with(R"("k":{"name":"n","name":"m"})"),
         "duplicate field `name`"},
        {"capability without name", doc_with(R"("k":{"kind":"procedure"})"),
         "missing field `name`"},
        {"trailing text", doc_with("") + "}", "syntax error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = read_model_doc(c.text);
        ASSERT_FALSE(read);
        EXPECT_TRUE(read.message().starts_with(c.error)) << read.message();
    }
}

}  // namespace
}  // namespace ov
