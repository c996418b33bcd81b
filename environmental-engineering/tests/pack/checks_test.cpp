// The checks the pack carries: the forms of the capabilities whose description lists their checks
// carry exactly those (cases/listed_checks.json, transcribed from the descriptions: each form's
// question and, in order, the changed input, its value and the check's question), and the pack
// holds 981 checks, at most 12 per SOLVED form.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "harness/case_files.h"
#include "json/json_read.h"
#include "json/json_write.h"
#include "model/embedded_pack.h"

namespace {

const char* const kListedChecks = "environmental-engineering/tests/pack/cases/listed_checks.json";

ov::JsonValue pack_forms() {
    ov::Checked<ov::JsonValue> doc = ov::read_json(enveng::embedded_pack());
    EXPECT_TRUE(doc.ok()) << doc.message();
    return doc ? *doc->find("forms") : ov::JsonValue::array();
}

// Numbers compare by value, as the question reader compares them: a description may write 1501.0
// where the pack, following its form's own 1500, writes 1501. Texts compare exactly.
bool same_value(const ov::JsonValue& got, const ov::JsonValue& expected) {
    if (expected.is_number()) return got.is_number() && got.as_double() == expected.as_double();
    return got == expected;
}

TEST(PackChecks, ListedFormsCarryTheirChecksAsListed) {
    ov::JsonValue forms = pack_forms();
    std::map<std::string, const ov::JsonValue*> by_question;
    for (const ov::JsonValue& form : forms.as_array())
        by_question[form.find("q")->as_string()] = &form;

    for (const ov::JsonValue& listed : harness::case_objects(kListedChecks)) {
        const std::string q = harness::text_of(listed, "q");
        SCOPED_TRACE(q);
        auto found = by_question.find(q);
        ASSERT_NE(found, by_question.end());
        const ov::JsonValue& form = *found->second;
        ASSERT_EQ(form.find("outcome")->as_string(), "SOLVED");
        const ov::JsonValue& stated = *form.find("inputs");
        const ov::JsonArray& got = form.find("checks")->as_array();
        const ov::JsonArray& expected = listed.find("checks")->as_array();
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            const std::string changed = harness::text_of(expected[i], "input");
            SCOPED_TRACE(harness::text_of(expected[i], "q"));
            EXPECT_EQ(got[i].find("q")->as_string(), harness::text_of(expected[i], "q"));
            const ov::JsonValue& inputs = *got[i].find("inputs");
            ASSERT_EQ(inputs.size(), stated.size());
            for (const ov::JsonMember& m : stated.as_object()) {
                SCOPED_TRACE(m.key);
                const ov::JsonValue* value = inputs.find(m.key);
                ASSERT_NE(value, nullptr);
                if (m.key == changed)
                    EXPECT_TRUE(same_value(*value, *expected[i].find("value")))
                        << ov::write_json(*value);
                else
                    EXPECT_EQ(*value, m.value);
            }
        }
    }
}

TEST(PackChecks, EverySolvedFormOfTheListedCapabilitiesIsInTheTable) {
    ov::JsonValue forms = pack_forms();
    std::map<std::string, std::string> key_of;
    for (const ov::JsonValue& form : forms.as_array())
        if (const ov::JsonValue* key = form.find("key"))
            key_of[form.find("q")->as_string()] = key->as_string();
    std::set<std::string> keys, listed;
    for (const ov::JsonValue& c : harness::case_objects(kListedChecks)) {
        listed.insert(harness::text_of(c, "q"));
        keys.insert(key_of[harness::text_of(c, "q")]);
    }
    EXPECT_EQ(keys.size(), 23u);
    for (const auto& [q, key] : key_of)
        if (keys.count(key)) EXPECT_EQ(listed.count(q), 1u) << q;
    EXPECT_EQ(listed.size(), 49u);
}

TEST(PackChecks, TheTotalIs981WithAtMost12PerSolvedForm) {
    ov::JsonValue forms = pack_forms();
    std::size_t total = 0;
    for (const ov::JsonValue& form : forms.as_array()) {
        const ov::JsonValue* checks = form.find("checks");
        SCOPED_TRACE(form.find("q")->as_string());
        if (form.find("outcome")->as_string() != "SOLVED") {
            EXPECT_EQ(checks, nullptr);
            continue;
        }
        ASSERT_NE(checks, nullptr);
        EXPECT_LE(checks->size(), 12u);
        total += checks->size();
    }
    EXPECT_EQ(total, 981u);
}

}  // namespace
