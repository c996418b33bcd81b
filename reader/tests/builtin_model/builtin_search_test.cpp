// Searching the model the program carries, as the desktop's search panel does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "json/json_read.h"
#include "model/loaded_model.h"
#include "reader/search.h"
#include "text/unicode_text.h"

namespace ov {
namespace {

// Parses a search result as a JSON array of hits and returns each hit's key in the order given; a
// parse failure is reported together with the raw result.
std::vector<std::string> keys(const std::string& result) {
    const Checked<JsonValue> json = read_json(result);
    EXPECT_TRUE(json.ok()) << result;
    std::vector<std::string> out;
    for (const JsonValue& hit : json.value().as_array())
        out.push_back(hit.find("key")->as_string());
    return out;
}

// Every capability whose lower-cased name contains settling must fill the top places. The top is
// sorted before comparing, since the test does not fix the order among them, and more hits than
// that are required so that other capabilities follow.
TEST(BuiltInSearch, SettlingFindsTheSettlingCapabilitiesFirst) {
    const Model& model = enveng::loaded_model();
    std::vector<std::string> named_settling;
    for (const Capability& c : model.procedures) {
        if (lower_case(c.name).find("settling") != std::string::npos)
            named_settling.push_back(c.key);
    }
    ASSERT_GE(named_settling.size(), 3u);
    std::vector<std::string> first = keys(search_capabilities(model, "settling", 60));
    ASSERT_GT(first.size(), named_settling.size());
    first.resize(named_settling.size());
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, named_settling);  // procedures are held in key order
}

// A limit of 1 returns exactly one hit.
TEST(BuiltInSearch, WarmUpQueryAnswers) {
    EXPECT_EQ(keys(search_capabilities(enveng::loaded_model(), "energy", 1)).size(), 1u);
}

// Spaces and capitals in the query still put enveng_box_model first. The prefix check stops before
// the score's value, and the snippet is searched for anywhere in the result.
TEST(BuiltInSearch, KeyWrittenWithSpaces) {
    const std::string result = search_capabilities(enveng::loaded_model(), "Enveng Box Model", 3);
    const std::string first =
        R"x([{"key":"enveng_box_model","name":"Box model of an air basin (well-mixed, )x"
        R"x(time-dependent)","kind":"procedure","topic":"air pollution / box model","score":)x";
    EXPECT_EQ(result.substr(0, first.size()), first);
    const std::string snippet =
        R"x("snippet":"Air basin box model: q = 4 ug/(m^2*s), L = 15000 m, u = 3 m/s, Hm = 600 m, )x"
        R"x(Cb = 20 ug/m^3, C0 = 20 ug/m^3, t = 2 h"})x";
    EXPECT_NE(result.find(snippet), std::string::npos) << result;
    EXPECT_EQ(keys(result).size(), 3u);
}

}  // namespace
}  // namespace ov
