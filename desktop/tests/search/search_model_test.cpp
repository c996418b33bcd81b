/*
 * Tests search_model, which sends a trimmed query and a limit to the installed search service,
 * reads the JSON hits it returns, drops those without a text key, ranks them and cuts them to the
 * limit. A fake search records every query it receives, so the tests can see when a result is
 * reused instead of searched again. sort_search_hits is also tested on its own, including scores
 * that do not compare.
 */
#include "shell/search/search_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "shell/services/shell_services.h"

namespace ov::shell {
namespace {

// The engine's search, faked: every query it was asked, and a fixed answer.
std::vector<std::pair<std::string, std::size_t>> searches;
// The text the fake search returns; a test may change it between searches.
std::string search_answer;

class SearchModel : public testing::Test {
  protected:
    void SetUp() override {
        searches.clear();
        // The entry with a numeric key and the entry without a key are dropped; zz_c's score is
        // text, and zz_a has an empty name.
        search_answer =
            R"([{"key":"zz_b","name":"B","topic":"t1","score":2.5},{"key":"zz_a","name":"","topic":"t2","score":2.5},)"
            R"({"key":3},{"name":"no key"},{"key":"zz_c","name":"C","score":"high"},)"
            R"({"key":"zz_d","name":"D","topic":"t4","score":9}])";
        ShellServices s = default_services();
        s.search_capabilities = [](std::string_view query, std::size_t limit) {
            searches.emplace_back(std::string(query), limit);
            return search_answer;
        };
        install_services(s);
    }
    void TearDown() override { install_services(default_services()); }
};

TEST_F(SearchModel, RanksTheEnginesHitsAndTitlesThemByName) {
    std::vector<SearchHit> hits = search_model("first query", 60);
    // Four of the six entries have a text key, and all of them fit under the limit of 60.
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].key, "zz_d");
    // zz_d ranks first with the highest score, 9.
    EXPECT_EQ(hits[0].score, 9.0f);
    EXPECT_EQ(hits[1].key, "zz_a");    // equal scores: by key
    EXPECT_EQ(hits[1].title, "zz_a");  // no name: the key
    EXPECT_EQ(hits[1].topic, "t2");
    EXPECT_EQ(hits[2].key, "zz_b");
    EXPECT_EQ(hits[2].title, "B");
    EXPECT_EQ(hits[3].key, "zz_c");
    EXPECT_EQ(hits[3].score, 0.0f);  // an unreadable score counts as 0
    EXPECT_EQ(hits[3].model_id, "environmental_engineering");
    // A limit of 2 keeps the two best hits after ranking.
    EXPECT_EQ(search_model("first query", 2).size(), 2u);
}

TEST_F(SearchModel, RepeatedQueriesComeFromTheCache) {
    struct Step {
        const char* query;
        std::size_t limit;
        bool engine_asked;
    };
    // Only the last query and limit are remembered. Tracing the steps: "settling" is searched; the
    // same query with leading spaces and then again is reused; "settling " is new; "settling"
    // after it must be searched again because the earlier result was replaced; a limit of 6 is
    // new, then reused.
    const Step steps[] = {
        {"settling", 60, true},
        {"   settling", 60, false},  // leading white space is dropped
        {"settling", 60, false},
        {"settling ", 60, true},  // a trailing space is another search
        {"settling", 60, true},
        {"settling", 6, true},  // and so is another limit
        {"settling", 6, false},
        {"  \u00a0 ", 6, false},  // nothing but white space: no search at all
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string("'") + step.query + "' " + std::to_string(step.limit));
        const std::size_t before = searches.size();
        search_model(step.query, step.limit);
        EXPECT_EQ(searches.size() - before, step.engine_asked ? 1u : 0u);
    }
    // The trailing space reaches the engine as given, while the leading spaces never do.
    EXPECT_EQ(searches[1].first, "settling ");
    EXPECT_TRUE(search_model(" ", 60).empty());
}

TEST_F(SearchModel, UnreadableSearchAnswersGiveNoHits) {
    // An empty answer, an object, an array of numbers and text that is not JSON all give no hits;
    // adding the answer to the query keeps each search from being reused.
    for (const char* answer : {"", "{}", "[1,2]", "not json"}) {
        SCOPED_TRACE(answer);
        search_answer = answer;
        EXPECT_TRUE(search_model(std::string("query ") + answer, 60).empty());
    }
}

// Orders by higher score first, then by model id, then by key.
TEST(SortSearchHits, ScoreThenModelThenKeyStably) {
    auto hit = [](const char* key, float score, std::string_view model = "m") {
        SearchHit h;
        h.key = key;
        h.score = score;
        h.model_id = model;
        return h;
    };
    std::vector<SearchHit> hits = {hit("b", 1), hit("c", 3), hit("a", 1, "l"), hit("a", 1),
                                   hit("e", 2)};
    sort_search_hits(hits);
    auto order = [](const std::vector<SearchHit>& list) {
        std::vector<std::string> names;
        for (const SearchHit& h : list) names.push_back(std::string(h.model_id) + "/" + h.key);
        return names;
    };
    // c scores 3 and e 2; the three ties at 1 go by model ("l" before "m") and then by key (a
    // before b).
    EXPECT_EQ(order(hits), (std::vector<std::string>{"m/c", "m/e", "l/a", "m/a", "m/b"}));

    // A score that does not compare ties with every other: the sort still ends, keeps every hit
    // and orders the comparable ones.
    std::vector<SearchHit> with_nan = {hit("b", 1), hit("x", NAN), hit("c", 3), hit("y", NAN),
                                       hit("a", 2)};
    sort_search_hits(with_nan);
    ASSERT_EQ(with_nan.size(), 5u);
    std::vector<float> finite;
    for (const SearchHit& h : with_nan)
        if (!std::isnan(h.score)) finite.push_back(h.score);
    EXPECT_EQ(finite, (std::vector<float>{3, 2, 1}));
}

}  // namespace
}  // namespace ov::shell
