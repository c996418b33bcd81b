/*
 * Tests OrderedMap<int>. Iteration keeps each key where it was first set, while a later set
 * replaces the value in place. find matches only the exact bytes of a view, so a substring of a
 * longer text can hit, while a longer text, a case change or a prefix before an embedded NUL
 * misses.
 */
#include "catalogue/ordered_map.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace ov {
namespace {

// Renders each entry as "key=value" in iteration order, so one vector comparison checks both order
// and values.
std::vector<std::string> keys_of(const OrderedMap<int>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key + "=" + std::to_string(value));
    return keys;
}

TEST(OrderedMap, KeysInFirstOrderAndTheLaterValueInPlace) {
    OrderedMap<int> map;
    EXPECT_TRUE(map.empty());
    map.set("b", 1);
    map.set("a", 2);
    map.set("b", 3);
    map.set("", 4);
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(keys_of(map), (std::vector<std::string>{"b=3", "a=2", "=4"}));
}

TEST(OrderedMap, FindsByExactTextOfAnyView) {
    OrderedMap<int> map;
    map.set("enveng_box_model", 7);
    // Built with an explicit length so the key holds a NUL; find("a") below must not stop at that
    // byte and match.
    map.set(std::string("a\0b", 3), 8);
    const std::string_view long_text = "enveng_box_model_extra";
    ASSERT_NE(map.find(long_text.substr(0, 16)), nullptr);  // a view that is not the whole string
    EXPECT_EQ(*map.find(long_text.substr(0, 16)), 7);
    EXPECT_EQ(map.find(long_text), nullptr);
    EXPECT_EQ(map.find("Enveng_box_model"), nullptr);  // exact: no case folding
    EXPECT_EQ(map.find("a"), nullptr);
    ASSERT_NE(map.find(std::string_view("a\0b", 3)), nullptr);
    EXPECT_EQ(*map.find(std::string_view("a\0b", 3)), 8);
}

}  // namespace
}  // namespace ov
