// The pack tests' case tables: each table of each file in cases/ is a test, in the suite named
// after the file (cases/pack_validation.json: PackValidation), named after the table.
#include "harness/case_tables.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fixture_sources.h"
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

[[maybe_unused]] const bool kRegistered = harness::register_case_tables(
    "environmental-engineering/tests/pack/cases", {{"error", check_broken_source}});

}  // namespace
