/*
 * Runs search_capabilities, which returns a JSON array text of hits, against the fixture model and
 * a two-tank model, reading keys and scores back with read_json. The cases cover empty results,
 * and which query words are searched: the first 200 characters, the first 12 words, stop words
 * only while typed, and hyphen pieces. They also cover hit order, the key and name bonuses, the
 * choice and cut of the snippet, and the score's JSON text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/small_model.h"
#include "json/json_read.h"
#include "reader/search.h"

namespace ov {
namespace {

// The keys of a search result, in order.
std::string keys(const std::string& result) {
    // A parse failure is reported with the raw result text.
    const Checked<JsonValue> json = read_json(result);
    EXPECT_TRUE(json.ok()) << result;
    std::string out;
    for (const JsonValue& hit : json.value().as_array()) {
        if (!out.empty()) out += ' ';
        out += hit.find("key")->as_string();
    }
    return out;
}

// Gives NaN when the key is missing from the hits, so a later EXPECT_NEAR on it fails.
double score_of(const std::string& result, const std::string& key) {
    const Checked<JsonValue> json = read_json(result);
    for (const JsonValue& hit : json.value().as_array()) {
        if (hit.find("key")->as_string() == key) return hit.find("score")->as_double();
    }
    return NAN;
}

// Models live as long as the test program: the index cache is keyed by their address.
const Model& small() {
    static const Model model = reader_test::small_model("search");
    return model;
}

// Two tanks with the same words everywhere; only the order of the name's and key's words
// differs, so any difference of score comes from the key and name bonuses.
const Model& tanks() {
    static const Model model = [] {
        Model m;
        m.model = "tanks";
        m.version = "search";
        for (const char* key : {"enveng_ox_tank", "enveng_tank_ox"}) {
            Capability& c = m.procedures.emplace_back();
            c.key = key;
            c.name = c.key == "enveng_ox_tank" ? "Enveng ox tank" : "Tank ox enveng";
            c.topic = "water treatment / aeration";
            c.inputs = {reader_test::input("V", "volume", "tank volume")};
            // The quote and backslash in the template check that the snippet is escaped in the
            // result JSON.
            c.templates = {"Ox tank: V = 3 m^3, \"ox\" \\ 1"};
            c.method = "a method";
        }
        return m;
    }();
    return model;
}

// A trailing space ends the last word, so finished stop words ("what is the ", "over ") are
// dropped. In the 200-space and z1..z12 cases, "settling" falls outside the searched part of the
// query. A one-byte hyphen piece such as "d" is not searched.
TEST(SearchCapabilities, EmptyResults) {
    const struct {
        const char* name;
        std::string query;
        std::size_t limit;
    } cases[] = {
        {"empty query", "", 10},
        {"white space", " \t\u00A0", 10},
        {"stop words followed by a space", "what is the ", 10},
        {"a typed stop word that begins no term", "what is the", 10},
        {"limit 0", "settling", 0},
        {"nothing matches", "zzzz ", 10},
        {"a stop word not being typed", "over ", 10},
        {"only the first 200 characters", std::string(200, ' ') + "settling", 10},
        {"only the first 12 words", "z1 z2 z3 z4 z5 z6 z7 z8 z9 z10 z11 z12 settling", 10},
        {"a key named without a matching word", "enveng_nothing", 10},
        {"a hyphen piece of one byte is not searched", "zz-d ", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(search_capabilities(small(), c.query, c.limit), "[]");
    }
}

// "over" without a trailing space is the word being typed and is searched as a prefix. In the
// twelfth-word case z13 is cut off, so "over", the twelfth word, counts as typed even though a
// space follows it.
TEST(SearchCapabilities, FindsAndOrders) {
    const struct {
        const char* name;
        std::string query;
        const char* keys;
    } cases[] = {
        {"a typed stop word is searched as a prefix", "over", "enveng_overflow_rate"},
        {"the twelfth word is the one being typed", "z1 z2 z3 z4 z5 z6 z7 z8 z9 z10 z11 over z13",
         "enveng_overflow_rate"},
        {"hyphen pieces are searched", "overflow-particle ",
         "enveng_settling_velocity enveng_overflow_rate"},
        {"a misspelt word", "setling ", "enveng_settling_velocity enveng_overflow_rate"},
        {"a hyphen piece of two bytes", "zz-mu ", "enveng_settling_velocity"},
        {"the name decides", "settling velocity ", "enveng_settling_velocity enveng_overflow_rate"},
        {"limit", "settling ", "enveng_settling_velocity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the case named "limit" uses a limit of 1, which keeps just the top hit.
        const std::size_t limit = std::string(c.name) == "limit" ? 1 : 10;
        EXPECT_EQ(keys(search_capabilities(small(), c.query, limit)), c.keys);
    }
}

// Both tanks share every word, so their score gap is exactly the bonus. The query "enveng ox tank"
// is both the key and a name piece, and it earns +10 but not +3 as well. "ox" earns no bonus, and
// the tie puts enveng_ox_tank first by key. The 0.0015 tolerance covers two scores each rounded to
// three decimals.
TEST(SearchCapabilities, KeyAndNameBonuses) {
    const struct {
        const char* name;
        const char* query;
        const char* first;
        double lead;
    } cases[] = {
        {"the key written with spaces: +10, never also +3", "enveng ox tank", "enveng_ox_tank", 10},
        {"the key in any letter case", "Enveng OX Tank ", "enveng_ox_tank", 10},
        {"a piece of the name: +3", "ox tank", "enveng_ox_tank", 3},
        {"the other name", "tank ox", "enveng_tank_ox", 3},
        {"two characters earn no name bonus", "ox", "enveng_ox_tank", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string result = search_capabilities(tanks(), c.query, 10);
        const std::string order = keys(result);
        EXPECT_EQ(order.substr(0, order.find(' ')), c.first);
        EXPECT_NEAR(score_of(result, "enveng_ox_tank") - score_of(result, "enveng_tank_ox"),
                    c.first == std::string("enveng_ox_tank") ? c.lead : -c.lead, 0.0015);
    }
}

// The score text between the fixed head and tail must be exactly what search_score_json writes for
// the same value read back.
TEST(SearchCapabilities, ResultJson) {
    const std::string result = search_capabilities(tanks(), "ox", 1);
    const std::string head =
        R"([{"key":"enveng_ox_tank","name":"Enveng ox tank","kind":"procedure",)"
        R"("topic":"water treatment / aeration","score":)";
    ASSERT_EQ(result.substr(0, head.size()), head);
    const std::string tail = R"(,"snippet":"Ox tank: V = 3 m^3, \"ox\" \\ 1"}])";
    ASSERT_GE(result.size(), head.size() + tail.size());
    EXPECT_EQ(result.substr(result.size() - tail.size()), tail);
    const std::string score = result.substr(head.size(), result.size() - head.size() - tail.size());
    EXPECT_EQ(score, search_score_json(static_cast<float>(std::stod(score))));
}

// The small model with the box procedure's one template replaced.
const Model& box_with_template(const std::string& version, const std::string& text) {
    // Each call keeps a new model alive in kept, so the returned reference stays valid and each
    // template variant has its own address in the index cache.
    static std::vector<std::unique_ptr<Model>> kept;  // alive for the index cache
    auto m = std::make_unique<Model>(reader_test::small_model(version));
    m->procedures[2].templates = {text};
    kept.push_back(std::move(m));
    return *kept.back();
}

std::string first_snippet(const Model& model, const char* query) {
    const Checked<JsonValue> json = read_json(search_capabilities(model, query, 1));
    return json.value().item(0)->find("snippet")->as_string();
}

// "Box: " plus 155 b's is exactly 160 characters and is kept whole. One more character cuts the
// text back to 160 and adds an ellipsis.
TEST(SearchCapabilities, SnippetIsTheFirstMatchingTextCutAt160Characters) {
    const std::string exact = "Box: " + std::string(155, 'b');
    EXPECT_EQ(first_snippet(box_with_template("snippet-160", exact), "box "), exact);
    EXPECT_EQ(first_snippet(box_with_template("snippet-161", exact + "b"), "box "),
              exact + "\u2026");
    // No template or question of the mixing procedure holds "mixing": its method is shown.
    EXPECT_EQ(first_snippet(small(), "mixing "), "C = (Q1 C1 + Q2 C2) / (Q1 + Q2)");
    // A question comes after the templates.
    EXPECT_EQ(first_snippet(small(), "grain "), "How fast does a sand grain settle?");
}

// Scores are rounded to three decimals, and trailing zeros are dropped down to one digit after the
// point. So 12.3456 gives 12.346, 0.0004 gives 0.0 and 31.25 stays as it is, while infinity
// becomes null.
TEST(SearchScoreJson, ThreeDecimalsWithAPoint) {
    const struct {
        float score;
        const char* text;
    } cases[] = {
        {7.0f, "7.0"},      {12.3456f, "12.346"}, {0.0004f, "0.0"},
        {0.0005f, "0.001"}, {31.25f, "31.25"},    {INFINITY, "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(search_score_json(c.score), c.text);
    }
}

}  // namespace
}  // namespace ov
