// ov-cli search as a program: one query per line on standard input, one search result line each,
// on the model the program carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness/run_ov_cli.h"
#include "json/json_read.h"
#include "json/json_write.h"

namespace {

using harness::CliRun;
using harness::run_ov_cli;

// Requires the reply to be a JSON array and collects each hit's key in order. A reply that is not
// an array yields an empty list.
std::vector<std::string> keys(const std::string& line) {
    const ov::Checked<ov::JsonValue> json = ov::read_json(line);
    EXPECT_TRUE(json.ok() && json.value().is_array()) << line;
    std::vector<std::string> out;
    if (!json.value().is_array()) return out;
    for (const ov::JsonValue& hit : json.value().as_array())
        out.push_back(hit.find("key")->as_string());
    return out;
}

TEST(OvCliSearch, AnswersEachLineWithOneLine) {
    // 18 + 1983 = 2001 characters.
    const std::string long_query = "settling velocity " + std::string(1983, 'x');
    ASSERT_EQ(long_query.size(), 2001u);
    const CliRun run = run_ov_cli("search",
                                  "settling\n"
                                  "energy\n"
                                  "what is the \n"
                                  "\n" +
                                      long_query + "\n" + long_query.substr(0, 200) +
                                      "\n"
                                      R"({"query": "settling", "limit": 2})"
                                      "\n"
                                      R"({"query": "settling", "limit": -1})"
                                      "\n"
                                      "[1]\n");
    EXPECT_EQ(run.status, 0);
    // Nine input lines, nine replies. "what is the " and the blank line find nothing. The limit-2
    // JSON query returns the plain query's first two hits. A negative limit is an error line. A
    // JSON array instead of an object gives [].
    ASSERT_EQ(run.lines.size(), 9u);
    const std::vector<std::string> settling = keys(run.lines[0]);
    ASSERT_GE(settling.size(), 4u);
    EXPECT_EQ(settling[0], "enveng_stokes_settling_velocity");
    EXPECT_FALSE(keys(run.lines[1]).empty());
    EXPECT_EQ(run.lines[2], "[]");
    EXPECT_EQ(run.lines[3], "[]");
    EXPECT_NE(run.lines[4], "[]");
    EXPECT_EQ(run.lines[4], run.lines[5]);  // only the first 200 characters are read
    EXPECT_EQ(keys(run.lines[6]), (std::vector<std::string>{settling[0], settling[1]}));
    EXPECT_EQ(run.lines[7], R"({"error":"the limit must be a whole number from 0"})");
    EXPECT_EQ(run.lines[8], "[]");
}

// Each of the model's capability names, searched as typed, finds its own capability among the
// first three hits.
TEST(OvCliSearch, EachNameFindsItsCapability) {
    // The pack is read from the source tree named by OV_SOURCE_DIR, not from the model carried in
    // the program.
    const char* source = std::getenv("OV_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "OV_SOURCE_DIR is set by ctest";
    std::ifstream file(std::string(source) + "/data/model-pack.json", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const ov::Checked<ov::JsonValue> pack = ov::read_json(text.str());
    ASSERT_TRUE(pack.ok()) << pack.message();
    const ov::JsonArray& procedures = pack.value().find("procedures")->as_array();
    ASSERT_EQ(procedures.size(), 99u);

    std::string input;
    for (const ov::JsonValue& p : procedures) {
        // Each capability name becomes a JSON query with limit 3, so its own key must appear among
        // the top three hits.
        input += ov::write_json(ov::JsonValue::object({{"query", *p.find("name")}, {"limit", 3}}));
        input += '\n';
    }
    const CliRun run = run_ov_cli("search", input);
    // One reply per query, in input order, so reply i belongs to procedure i.
    ASSERT_EQ(run.lines.size(), procedures.size());
    for (std::size_t i = 0; i < procedures.size(); ++i) {
        const std::string& key = procedures[i].find("key")->as_string();
        SCOPED_TRACE(key);
        const std::vector<std::string> hits = keys(run.lines[i]);
        EXPECT_NE(std::find(hits.begin(), hits.end(), key), hits.end());
    }
}

}  // namespace
