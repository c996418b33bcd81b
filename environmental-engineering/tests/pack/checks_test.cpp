// The checks the pack carries: every SOLVED form of the capabilities whose description lists their
// checks is in cases/listed_checks.json (each of those forms is compared with its listed checks as
// a case table), and the pack holds 981 checks, at most 12 per SOLVED form.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "harness/case_files.h"
#include "json/json_read.h"
#include "model/embedded_pack.h"

namespace {

const char* const kListedChecks = "environmental-engineering/tests/pack/cases/listed_checks.json";
const char* const kListedTable = "forms whose checks are listed";

ov::JsonValue pack_forms() {
    ov::Checked<ov::JsonValue> doc = ov::read_json(enveng::embedded_pack());
    EXPECT_TRUE(doc.ok()) << doc.message();
    return doc ? *doc->find("forms") : ov::JsonValue::array();
}


TEST(PackChecks, EverySolvedFormOfTheListedCapabilitiesIsInTheTable) {
    ov::JsonValue forms = pack_forms();
    std::map<std::string, std::string> key_of;
    for (const ov::JsonValue& form : forms.as_array())
        if (const ov::JsonValue* key = form.find("key"))
            key_of[form.find("q")->as_string()] = key->as_string();
    std::set<std::string> keys, listed;
    for (const ov::JsonValue& c : harness::case_objects(kListedChecks, kListedTable)) {
        listed.insert(harness::text_of(c, "q"));
        keys.insert(key_of[harness::text_of(c, "q")]);
    }
    EXPECT_EQ(keys.size(), 23u);
    for (const auto& [q, key] : key_of) {
        if (keys.count(key)) {
            EXPECT_EQ(listed.count(q), 1u) << q;
        }
    }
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
