// How many checks a form keeps: list elements give way first, each list keeping its first one;
// the forms whose checks are not listed give up checks, the fullest first, until the pack's total
// is reached.
#include "packgen/check_budget.h"

#include <gtest/gtest.h>

#include "fixture_sources.h"
#include "json/json_read.h"
#include "source_files.h"

namespace {

using pack_test::joined;

// A check of statement `statement`, of element `element` when it changes a list; its question
// names both so that a test can see which checks are left.
packgen::QuestionCheck check(std::size_t statement, std::optional<std::size_t> element = {}) {
    packgen::QuestionCheck c;
    c.statement = statement;
    c.element = element;
    c.q = std::to_string(statement) + (element ? "." + std::to_string(*element) : "");
    return c;
}

std::string left(const std::vector<packgen::QuestionCheck>& checks) {
    std::string out;
    for (const packgen::QuestionCheck& c : checks) out += (out.empty() ? "" : " ") + c.q;
    return out;
}

TEST(CheckBudget, ListElementsGiveWayFirst) {
    struct Case {
        const char* name;
        std::vector<packgen::QuestionCheck> checks;
        std::size_t limit;
        const char* left;
    };
    std::vector<packgen::QuestionCheck> levels;
    for (std::size_t e = 0; e < 24; ++e) levels.push_back(check(0, e));
    std::vector<packgen::QuestionCheck> two_lists;
    for (std::size_t s = 0; s < 2; ++s)
        for (std::size_t e = 0; e < 6; ++e) two_lists.push_back(check(s, e));
    two_lists.push_back(check(2));
    const Case cases[] = {
        {"one long list keeps its first elements", levels, 12,
         "0.0 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 0.10 0.11"},
        {"the later of two equal lists gives way first", two_lists, 9,
         "0.0 0.1 0.2 0.3 1.0 1.1 1.2 1.3 2"},
        {"then the last checks",
         {check(0, 0), check(0, 1), check(1), check(2, 0), check(2, 1), check(3)},
         3,
         "0.0 1 2.0"},
        {"numbers only", {check(0), check(1), check(2), check(3)}, 2, "0 1"},
        {"within the limit", {check(0), check(1, 0), check(1, 1)}, 12, "0 1.0 1.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<packgen::QuestionCheck> checks = c.checks;
        packgen::limit_checks(checks, c.limit);
        EXPECT_EQ(left(checks), c.left);
    }
}

// The check counts of the fixture's SOLVED forms, in pack order, for a total of `total`, with
// the SO2 capability's checks listed or not.
std::string counts(std::size_t total, bool so2_listed, std::string* errors = nullptr) {
    packgen::SourceSet sources = pack_test::fixture_sources();
    if (so2_listed)
        sources = *pack_test::changed_fixture("air.json", "\"structured_example\"",
                                              "\"listed_checks\": true, \"structured_example\"");
    packgen::GenerateOptions options;
    options.check_figures = false;
    options.total_checks = total;
    packgen::Generated g = packgen::generate_pack(sources, options);
    if (errors != nullptr) *errors = joined(g.errors);
    if (!g.errors.empty()) return {};
    const ov::Checked<ov::JsonValue> pack = ov::read_json(g.pack);
    std::string out;
    for (const ov::JsonValue& form : pack->find("forms")->as_array())
        if (const ov::JsonValue* checks = form.find("checks"))
            out += (out.empty() ? "" : " ") + std::to_string(checks->size());
    return out;
}

TEST(CheckBudget, UnlistedFormsGiveUpChecksUntilTheTotalIsReached) {
    // The fixture's own counts: the mixed capability's two forms, then the SO2 forms.
    EXPECT_EQ(counts(981, false), "5 5 3 3 3");
    // The fullest form gives a check first, the later one on a tie.
    EXPECT_EQ(counts(18, false), "5 4 3 3 3");
    EXPECT_EQ(counts(15, false), "3 3 3 3 3");
    EXPECT_EQ(counts(14, false), "3 3 3 3 2");
    // Listed checks stay; the others give up what the total asks.
    EXPECT_EQ(counts(10, true), "1 0 3 3 3");
    std::string errors;
    EXPECT_EQ(counts(5, true, &errors), "");
    EXPECT_NE(errors.find("the listed checks alone come to 9, more than the pack's 5"),
              std::string::npos)
        << errors;
}

TEST(CheckBudget, TheFormKeepsItsFirstListElementAndItsNumbers) {
    packgen::SourceSet sources = pack_test::fixture_sources();
    packgen::GenerateOptions options;
    options.check_figures = false;
    options.total_checks = 15;
    packgen::Generated g = packgen::generate_pack(sources, options);
    ASSERT_TRUE(g.errors.empty()) << joined(g.errors);
    const ov::Checked<ov::JsonValue> pack = ov::read_json(g.pack);
    ASSERT_TRUE(pack.ok()) << pack.message();
    const ov::JsonValue& first = *pack->find("forms")->item(0);
    std::vector<std::string> questions;
    for (const ov::JsonValue& c : first.find("checks")->as_array())
        questions.push_back(c.find("q")->as_string());
    EXPECT_EQ(questions, (std::vector<std::string>{
                             "Fixture mix: L = 3 km, N = 3, cls = a, v = [1, 2.5], T = 10 d",
                             "Fixture mix: L = 2 km, N = 4, cls = a, v = [1, 2.5], T = 10 d",
                             "Fixture mix: L = 2 km, N = 3, cls = a, v = [2, 2.5], T = 10 d"}));
}

}  // namespace
