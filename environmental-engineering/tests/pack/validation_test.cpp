// The generator refuses sources that break a rule of the pack, naming the file, the capability
// and the rule, and writes nothing then. The broken sources, one rule each, are in
// cases/pack_validation.json.
#include <gtest/gtest.h>

#include "fixture_sources.h"
#include "packgen/generate.h"
#include "source_files.h"

namespace {

using pack_test::fixture_sources;
using pack_test::generate_partial;
using pack_test::joined;

TEST(PackValidation, FixtureIsValid) {
    packgen::Generated g = generate_partial(fixture_sources());
    ASSERT_TRUE(g.errors.empty()) << joined(g.errors);
    EXPECT_FALSE(g.pack.empty());
    EXPECT_EQ(g.dispatch_rows.substr(g.dispatch_rows.find("{\"enveng_fixture_mix\"")),
              "{\"enveng_fixture_mix\", {{\"L\", true}, {\"N\", true}, {\"cls\", true}, "
              "{\"v\", true}, {\"T\", false}}},\n"
              "{\"enveng_so2_emission\", {{\"m_fuel\", true}, {\"S\", true}, {\"eta\", true}}},\n");
}

TEST(PackValidation, WholeModelFiguresAreChecked) {
    packgen::Generated g = packgen::generate_pack(fixture_sources(), {});
    EXPECT_TRUE(g.pack.empty());
    EXPECT_NE(joined(g.errors).find("figures: capabilities is 2, expected 99"), std::string::npos)
        << joined(g.errors);
    EXPECT_NE(joined(g.errors).find("figures: kinds is 3, expected 69"), std::string::npos);
}

TEST(PackValidation, MissingTableFileIsRefused) {
    packgen::Generated g = generate_partial(pack_test::fixture_without("kinds.json"));
    EXPECT_EQ(joined(g.errors), "kinds.json: missing\n");
}

}  // namespace
