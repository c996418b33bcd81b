// The pack tests' case tables: each table of each file in cases/ is a test, in the suite named
// after the file (cases/pack_validation.json: PackValidation), named after the table.
#include "harness/case_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "fixture_sources.h"
#include "json/json_read.h"
#include "json/json_write.h"
#include "model/embedded_pack.h"
#include "source_files.h"

namespace {

// {"name", "file", "from", "to", "error"}: the fixture with one piece of one file replaced is
// refused, with an error line that holds the error's text, and nothing is written.
void check_broken_source(const ov::JsonValue& c) {
    const std::string from = harness::text_of(c, "from");
    std::optional<packgen::SourceSet> sources =
        pack_test::changed_fixture(harness::text_of(c, "file"), from, harness::text_of(c, "to"));
    ASSERT_TRUE(sources.has_value()) << "the fixture has no " << from;
    packgen::Generated g = pack_test::generate_partial(*sources);
    EXPECT_TRUE(g.pack.empty());
    EXPECT_TRUE(g.dispatch_rows.empty());
    const std::string errors = pack_test::joined(g.errors);
    EXPECT_NE(errors.find(harness::text_of(c, "error")), std::string::npos) << errors;
}

// The built-in pack's forms by question.
const std::map<std::string, ov::JsonValue>& pack_forms_by_question() {
    static const std::map<std::string, ov::JsonValue> forms = [] {
        std::map<std::string, ov::JsonValue> by_question;
        ov::Checked<ov::JsonValue> doc = ov::read_json(enveng::embedded_pack());
        if (!doc) return by_question;
        for (const ov::JsonValue& form : doc->find("forms")->as_array())
            by_question.emplace(form.find("q")->as_string(), form);
        return by_question;
    }();
    return forms;
}

// Numbers compare by value, as the question reader compares them: a description may write 1501.0
// where the pack, following its form's own 1500, writes 1501. Texts compare exactly.
bool same_value(const ov::JsonValue& got, const ov::JsonValue& expected) {
    if (expected.is_number()) return got.is_number() && got.as_double() == expected.as_double();
    return got == expected;
}

// {"q", "checks": [{"input", "value", "q"}, ...]}: the pack's form of that question carries exactly
// these checks, in this order: each check's question, and its inputs those of the form with the
// one named input changed to the value.
void check_listed_form(const ov::JsonValue& listed) {
    const auto& forms = pack_forms_by_question();
    auto found = forms.find(harness::text_of(listed, "q"));
    ASSERT_NE(found, forms.end()) << "the pack has no such form";
    const ov::JsonValue& form = found->second;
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

[[maybe_unused]] const bool kPackCasesRegistered =
    harness::register_case_tables("environmental-engineering/tests/pack/cases",
                                  {{"error", check_broken_source}, {"checks", check_listed_form}});

}  // namespace
