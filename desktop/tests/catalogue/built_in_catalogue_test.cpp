// The catalogue the program carries.
#include <gtest/gtest.h>

#include "harness/activated_sludge_form.h"
#include "model/loaded_model.h"
#include "pack/model.h"
#include "shell/catalogue/catalogue.h"
#include "shell/form/capability_form.h"
#include "shell/names/program_names.h"

namespace ov::shell {
namespace {

// Checks the carried index against the model document: one model, seven topics from "Air
// pollution" to "Water treatment", and 99 capabilities, each resolving to catalogue data of the
// same name and to a form that builds.
TEST(BuiltInCatalogue, OneModelOf99CapabilitiesInSevenTopics) {
    ASSERT_EQ(catalogue_index().size(), 1u);
    const IndexModel* entry = index_entry("environmental_engineering");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->display, "Environmental Engineering");
    EXPECT_EQ(entry->field, "Engineering");
    EXPECT_EQ(entry->version, "1.0.0");
    ASSERT_EQ(entry->topics.size(), 7u);
    EXPECT_EQ(entry->topics[0].name, "Air pollution");
    EXPECT_EQ(entry->topics[6].name, "Water treatment");
    EXPECT_EQ(capability_count(*entry), 99u);
    EXPECT_EQ(window_title(), "Orvane Environmental Engineering");

    const ModelDoc& doc = model_doc(0);
    EXPECT_EQ(doc.caps.size(), 99u);
    // The built-in model's document carries no explanation templates.
    EXPECT_TRUE(doc.explain.empty());
    for (const IndexTopic& topic : entry->topics) {
        for (const CapabilityTriple& cap : topic.caps) {
            // Tags a failure with its key, so one bad capability among the 99 can be found.
            SCOPED_TRACE(cap.key);
            const CapData* data = find_cap_data(doc, cap.key);
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(data->name, cap.title);
            EXPECT_TRUE(build_form(cap.key).has_value());
        }
    }
}

TEST(BuiltInCatalogue, TheActivatedSludgeFormStartsFromItsWorkedExampleInSi) {
    std::optional<CapabilityForm> form = build_form("enveng_activated_sludge_cstr_design");
    ASSERT_TRUE(form);
    ASSERT_EQ(form->rows.size(), 7u);
    test::expect_activated_sludge_example_rows(*form);
    // Building the same key twice must give an equal form, so a form depends only on its key.
    EXPECT_EQ(build_form("enveng_activated_sludge_cstr_design"), form);

    std::optional<CapabilityForm> decibels = build_form("enveng_decibel_addition");
    ASSERT_TRUE(decibels);
    EXPECT_EQ(decibels->rows[0].input_type, "vector");
    EXPECT_EQ(decibels->rows[0].value_text, "85, 85");
    std::optional<CapabilityForm> briggs = build_form("enveng_briggs_dispersion_coefficients");
    ASSERT_TRUE(briggs);
    // The second Briggs row is a choice among classes a to f, preset to d.
    const InputRow& cls = briggs->rows[1];
    EXPECT_EQ(cls.input_type, "choice");
    EXPECT_EQ(cls.value_text, "d");
    EXPECT_EQ(cls.choices, (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
    std::optional<CapabilityForm> bod = build_form("enveng_bod_dilution_test");
    ASSERT_TRUE(bod);
    // The B1 row is optional, starts blank and keeps its unit kg/m^3; if no row has that symbol,
    // the loop checks nothing.
    for (const InputRow& row : bod->rows) {
        if (row.symbol != "B1") continue;
        EXPECT_FALSE(row.required);
        EXPECT_EQ(row.value_text, "");
        EXPECT_EQ(row.unit_text, "kg/m^3");
    }
    // An unknown key yields no form at all, not an empty one.
    EXPECT_FALSE(build_form("enveng_no_such_capability"));
}

}  // namespace
}  // namespace ov::shell
