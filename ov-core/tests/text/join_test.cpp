/*
 * Tests that join puts the separator only between items. Zero items or one item give no separator,
 * and empty items keep their places: {"", "b", ""} joined with "; " gives "; b; ".
 */
#include "text/join.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ov {
namespace {

TEST(Join, SeparatorOnlyBetweenItems) {
    struct Case {
        const char* name;
        std::vector<std::string> items;
        const char* separator;
        const char* joined;
    };
    const Case cases[] = {
        {"no items", {}, ", ", ""},
        {"one item", {"a"}, ", ", "a"},
        {"three items", {"a", "b", "c"}, ", ", "a, b, c"},
        {"empty items keep their places", {"", "b", ""}, "; ", "; b; "},
        {"empty separator", {"a", "b"}, "", "ab"},
        {"several characters", {"x", "y"}, " and ", "x and y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(join(c.items, c.separator), c.joined);
    }
}

}  // namespace
}  // namespace ov
