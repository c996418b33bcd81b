// Every formula and condition of the built-in catalogue typesets with the window's fonts, at the
// sizes the capability page draws them: what the self-test's formula check counts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "json/json_read.h"
#include "math/typeset_check.h"
#include "math_imgui/windowless_context.h"

namespace ov::math {
namespace {

// Reads the catalogue from the directory named by OV_SOURCE_DIR. If the variable is unset or the
// JSON does not parse, it records a non-fatal failure and returns a default value, which the
// caller's "caps" assertion then rejects.
JsonValue model_catalogue() {
    const char* root = std::getenv("OV_SOURCE_DIR");
    if (!root) {
        ADD_FAILURE() << "OV_SOURCE_DIR is not set";
        return {};
    }
    // Opened in binary mode so the bytes reach the JSON reader unchanged.
    std::ifstream in(std::string(root) + "/data/model-catalogue.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Checked<JsonValue> doc = read_json(text.str());
    if (!doc) {
        ADD_FAILURE() << doc.message();
        return {};
    }
    return std::move(doc).value();
}

TEST(CatalogueFormulas, EveryTreeTypesets) {
    WindowlessContext context;
    ASSERT_TRUE(context.ok()) << context.error();
    const JsonValue doc = model_catalogue();
    const JsonValue* caps = doc.find("caps");
    ASSERT_TRUE(caps && caps->is_object());
    int formulas = 0, typeset = 0, conditions = 0;
    std::vector<std::string> failures;
    for (const JsonMember& cap : caps->as_object()) {
        // An absent or null "math" counts as no formula; only present, non-null trees are checked
        // and counted.
        if (const JsonValue* math = cap.value.find("math"); math && !math->is_null()) {
            ++formulas;
            const Checked<BoxExtent> check = selftest_typeset_check(context.fonts(), *math, 21.0f);
            if (check) ++typeset;
            else failures.push_back(cap.key + ": " + check.message());
        }
        // "cond_math" is an array of trees. Null entries are skipped without being counted, and
        // condition failures are collected but not tallied as successes.
        if (const JsonValue* trees = cap.value.find("cond_math"); trees && trees->is_array())
            for (const JsonValue& tree : trees->as_array()) {
                if (tree.is_null()) continue;
                ++conditions;
                const Checked<BoxExtent> check = selftest_typeset_check(context.fonts(), tree, 15.5f);
                if (!check) failures.push_back(cap.key + " (condition): " + check.message());
            }
    }
    // Exact counts pin the catalogue. typeset equal to formulas means every formula passed, and
    // adding or removing a formula changes the number expected here.
    EXPECT_EQ(formulas, 99);
    EXPECT_EQ(typeset, 99);
    EXPECT_GT(conditions, 0);
    // Failures carry the cap key, so one run reports every tree that failed instead of stopping at
    // the first.
    EXPECT_THAT(failures, ::testing::IsEmpty());
}

}  // namespace
}  // namespace ov::math
