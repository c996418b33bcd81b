/*
 * Checks read_list_text, which reads a list as strict JSON or, failing that, in a loose form with
 * parentheses, trailing commas and numbers such as +1, .5 or 2. The rows show that it gives no
 * value for other items or stray text, for more than three levels of nesting and for more than
 * 2000 items. Each row compares the compact write_json text of the result. The last test checks
 * json_values_close, which compares numbers to one part in a billion and lists item by item.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "json/json_read.h"
#include "json/json_write.h"
#include "reader/stated_values.h"

namespace ov {
namespace {

struct Case {
    const char* name;
    std::string text;
    const char* list;  // compact JSON, or "" when the text does not read as a list
};

// Builds a bracket list of n ones, e.g. n = 3 gives "[1,1,1]".
std::string many_numbers(int n) {
    std::string text = "[";
    for (int i = 0; i < n; ++i) text += i ? ",1" : "1";
    return text + "]";
}

TEST(ReadListText, StrictJsonOrTheLooseForm) {
    const Case cases[] = {
        {"parentheses", "(1, 2, 3)", "[1,2,3]"},
        {"brackets", " [1,2,3] ", "[1,2,3]"},
        {"trailing comma", "[1, 2,]", "[1,2]"},
        {"loose numbers", "[+1, .5, 2.]", "[1.0,0.5,2.0]"},
        {"empty", "[]", "[]"},
        {"two levels", "[[1, 2], [3, 4]]", "[[1,2],[3,4]]"},
        {"three levels", "[[[1]]]", "[[[1]]]"},
        {"four levels", "[[[[1]]]]", ""},
        {"missing comma", "[1 2]", ""},
        {"empty item", "[1, , 2]", ""},
        {"boolean item", "[true]", ""},
        {"text item", "[\"a\"]", ""},
        {"not a list", "5", ""},
        {"text after the list", "[1] x", ""},
        {"loose number beyond the double range", "[+1e999]", ""},
        {"JSON number beyond the double range", "[1e999]", "[1e999]"},
        {"2000 items", many_numbers(2000), "keep"},
        {"2001 items", many_numbers(2001), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<JsonValue> list = read_list_text(c.text);
        if (std::string(c.list).empty()) {
            // The streamed text is built only when the check fails, that is when a list was read,
            // so *list is never dereferenced while empty.
            EXPECT_FALSE(list) << write_json(*list);
        } else if (std::string(c.list) == "keep") {
            EXPECT_TRUE(list);
        } else {
            ASSERT_TRUE(list);
            EXPECT_EQ(write_json(*list), c.list);
        }
    }
}

TEST(ReadListText, LooseListOfMoreThan2000ItemsIsRefused) {
    std::string text = many_numbers(2001);
    text.insert(text.size() - 1, ",");  // a trailing comma: not JSON, so the loose reader runs
    EXPECT_FALSE(read_list_text(text));
    std::size_t position = 0;
    // The loose parser, called on its own from the start of the text, refuses it too.
    EXPECT_FALSE(parse_loose_list(text, position, 0));
}

TEST(JsonValuesClose, NumbersWithinOnePartInABillionAndListsItemByItem) {
    auto close = [](const char* a, const char* b) {
        return json_values_close(read_json(a).value(), read_json(b).value());
    };
    EXPECT_TRUE(close("1", "1.0000000001"));
    EXPECT_FALSE(close("1", "1.00001"));
    EXPECT_TRUE(close("[1, [2]]", "[1.0, [2.0]]"));
    EXPECT_TRUE(close("[]", "[]"));
    EXPECT_FALSE(close("[1, 2]", "[1, 2, 3]"));
    EXPECT_FALSE(close("1", "[1]"));
    // Infinite numbers and text values never count as close, not even to themselves.
    EXPECT_FALSE(close("1e999", "1e999"));
    EXPECT_FALSE(close("\"1\"", "\"1\""));
}

}  // namespace
}  // namespace ov
