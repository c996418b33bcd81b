// The generator refuses sources that break a rule of the pack, naming the file, the capability
// and the rule, and writes nothing then.
#include <gtest/gtest.h>

#include "fixture_sources.h"
#include "packgen/generate.h"
#include "source_files.h"

namespace {

using pack_test::changed_fixture;
using pack_test::fixture_sources;

using pack_test::joined;

packgen::Generated generate_partial(const packgen::SourceSet& s) {
    packgen::GenerateOptions options;
    options.check_figures = false;
    return packgen::generate_pack(s, options);
}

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

TEST(PackValidation, BrokenSourcesAreRefusedLoudly) {
    struct Case {
        const char* name;
        const char* file;
        const char* from;
        const char* to;
        const char* error;  // a piece of the expected error line
    };
    const Case cases[] = {
        {"json syntax", "air.json", "\"E\",", "\"E\"", "air.json: "},
        {"unknown member", "air.json", "\"primary\"", "\"primry\"",
         "enveng_so2_emission: unknown member 'primry'"},
        {"member of the wrong type", "air.json", "\"Sulfur dioxide emission from fuel sulfur\"",
         "5", "enveng_so2_emission: 'name' is not a string"},
        {"primary not an output", "air.json", "\"primary\": \"E\"", "\"primary\": \"F\"",
         "enveng_so2_emission: the primary output 'F' is not among the outputs"},
        {"key without prefix", "air.json", "\"key\": \"enveng_so2", "\"key\": \"so2",
         "the key must be enveng_ followed by"},
        {"key declared twice", "mixed.json", "enveng_fixture_mix\"", "enveng_so2_emission\"",
         "enveng_so2_emission: the key is declared twice"},
        {"unknown kind", "air.json", "\"kind\": \"mass_flow_rate\", \"type\"",
         "\"kind\": \"mass_flowrate\", \"type\"",
         "input 'm_fuel' has the unknown kind 'mass_flowrate'"},
        {"unknown type", "air.json", "\"type\": \"number\", \"meaning\": \"sulfur",
         "\"type\": \"fraction\", \"meaning\": \"sulfur",
         "input 'S' has the unknown type 'fraction'"},
        {"choices on a number", "air.json", "\"type\": \"number\", \"meaning\": \"sulfur",
         "\"type\": \"number\", \"choices\": [\"a\"], \"meaning\": \"sulfur",
         "input 'S' has choices but is not of type choice"},
        {"choice without choices", "mixed.json", "\"choices\": [\"a\", \"b\"], ", "",
         "input 'cls' is a choice without choices"},
        {"bounds on a number", "air.json", "\"type\": \"number\", \"meaning\": \"sulfur",
         "\"type\": \"number\", \"min\": 0, \"meaning\": \"sulfur",
         "input 'S' has min or max but is not of type integer"},
        {"bound that is not whole", "mixed.json", "\"max\": 10", "\"max\": 10.0",
         "input 'N' is an integer input without whole-number min and max"},
        {"lengths on a number", "air.json", "\"type\": \"number\", \"meaning\": \"sulfur",
         "\"type\": \"number\", \"min_length\": 1, \"meaning\": \"sulfur",
         "input 'S' has min_length or max_length but is not of type vector"},
        {"vector without lengths", "mixed.json", "\"min_length\": 2, \"max_length\": 5, ", "",
         "input 'v' is a vector input without min_length and max_length"},
        {"one template", "air.json",
         "\",\n      \"SO2 emission from fuel sulfur: m_fuel = 9 t/h, S = 0.008, eta = 0\"", "\"",
         "needs exactly two templates, has 1"},
        {"template out of order", "air.json", "m_fuel = 9 t/h, S = 0.008, eta = 0",
         "S = 0.008, m_fuel = 9 t/h, eta = 0",
         "states 'S' where the declaration order wants 'm_fuel'"},
        {"template missing an input", "air.json", "m_fuel = 9 t/h, S = 0.008, eta = 0",
         "m_fuel = 9 t/h, S = 0.008", "does not state eta"},
        {"unit the engine cannot read", "air.json", "m_fuel = 9 t/h", "m_fuel = 9 lb/h",
         "the engine cannot read m_fuel = '9 lb/h': cannot read m_fuel='9 lb/h': give a number "
         "and a unit of mass flow rate (e.g. '3 kg/s')."},
        {"unit of another kind", "air.json", "m_fuel = 9 t/h", "m_fuel = 9 m/s",
         "m_fuel is a mass flow rate: its unit must be like kg/s, not 'm/s'."},
        {"choice not declared", "mixed.json", "cls = B", "cls = c",
         "'c' is not one of the choices of cls"},
        {"integer out of bounds", "mixed.json", "N = 1, cls = B", "N = 11, cls = B",
         "the engine cannot read N = '11': N: must be at most 10, got 11."},
        {"list too short", "mixed.json", "v = [4, 5, 6]", "v = [4]",
         "the engine cannot read v = '[4]': v: needs at least 2 entries, got 1."},
        {"structured example", "air.json", "S=0.02, eta=0.9)", "S=0.03, eta=0.9)",
         "differs from the one the first template gives: \"solve('enveng_so2_emission', "
         "m_fuel='10 kg/s', S=0.02, eta=0.9)\""},
        {"extra question outcome", "air.json", "\"outcome\": \"INVALID_INPUT\"",
         "\"outcome\": \"NEEDS_INPUT\"", "has the outcome 'NEEDS_INPUT' (SOLVED or INVALID_INPUT)"},
        {"question given twice", "air.json", "m_fuel = 36 t/h, S = 0, eta = 0.9",
         "m_fuel = 9 t/h, S = 0.008, eta = 0", "occurs twice"},
        {"check too small to tell", "air.json", "m_fuel = 9 t/h, S = 0.008,",
         "m_fuel = 900000000 t/h, S = 0.008,",
         "the check changes m_fuel too little for the question reader"},
        {"form value its statement does not give", "air.json", "\"structured_example\"",
         "\"stated_inputs\": {\"SO2 emission from fuel sulfur: m_fuel = 9 t/h, S = 0.008, "
         "eta = 0\": {\"m_fuel\": \"9 t/h\", \"S\": 0.5, \"eta\": 0}}, \"structured_example\"",
         "the form states S as '0.5' where its statement reads '0.008'"},
        {"listed checks not a flag", "air.json", "\"structured_example\"",
         "\"listed_checks\": 1, \"structured_example\"",
         "enveng_so2_emission: 'listed_checks' is not true or false"},
        {"solved extra that cannot be read", "air.json", "S = 2%, eta = 90%",
         "S = 2%, eta = 90%, with care", "(give its inputs in stated_inputs)"},
        {"stated inputs of a non-question", "air.json", "\"structured_example\"",
         "\"stated_inputs\": {\"Nothing: x = 1\": {\"S\": 1}}, \"structured_example\"",
         "stated_inputs names \"Nothing: x = 1\", which is not a SOLVED question of it"},
        {"not ASCII", "air.json", "controlled SO2", "controlled SO\xe2\x82\x82",
         "is not printable ASCII"},
        {"topic unknown", "air.json", "air pollution / emissions", "air / emissions",
         "the topic 'air / emissions' is not"},
        {"kind unit of another dimension", "kinds.json", "\"unit\": \"kg/s\"", "\"unit\": \"kg\"",
         "kinds.json: mass_flow_rate: the unit 'kg' is not the SI unit of that dimension"},
        {"label of an unknown kind", "labels.json", "\"length\"", "\"lenght\"",
         "labels.json: \"distance\" names the unknown kind 'lenght'"},
        {"terms group missing", "terms.json", "\"sign\": [], ", "", "terms.json: no 'sign'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<packgen::SourceSet> sources = changed_fixture(c.file, c.from, c.to);
        ASSERT_TRUE(sources.has_value()) << "the fixture has no " << c.from;
        packgen::Generated g = generate_partial(*sources);
        EXPECT_TRUE(g.pack.empty());
        EXPECT_TRUE(g.dispatch_rows.empty());
        EXPECT_NE(joined(g.errors).find(c.error), std::string::npos) << joined(g.errors);
    }
}

TEST(PackValidation, MissingTableFileIsRefused) {
    packgen::Generated g = generate_partial(pack_test::fixture_without("kinds.json"));
    EXPECT_EQ(joined(g.errors), "kinds.json: missing\n");
}

}  // namespace
