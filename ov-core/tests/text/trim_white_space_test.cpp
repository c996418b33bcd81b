// Trimming white space: the White_Space property at both ends, ASCII texts and others alike.
#include <gtest/gtest.h>

#include "text/unicode_text.h"

namespace ov {
namespace {

TEST(TrimWhiteSpace, TakesWhiteSpaceOffBothEnds) {
    struct Case {
        const char* name;
        std::string_view text;
        std::string_view trimmed;
    };
    // \x1c and \x1f are control characters without the White_Space property, so they stay. A lone
    // \xc3 is not white space, so trimming stops at it. Split literals such as "\x1c" "3" stop a
    // hex escape from swallowing the digit 3.
    const Case cases[] = {
        {"none", "3 m", "3 m"},
        {"ASCII both ends", " \t3 m\r\n\v\f", "3 m"},
        {"only white space", " \t\n", ""},
        {"empty", "", ""},
        {"control characters are not white space", "\x1c" "3\x1f", "\x1c" "3\x1f"},
        {"no-break space", "\xc2\xa0" "3 m\xc2\xa0", "3 m"},
        {"ideographic space at the end", "3 m\xe3\x80\x80", "3 m"},
        {"non-ASCII inside", " 25 \xc2\xb0" "C ", "25 \xc2\xb0" "C"},
        {"a malformed byte is kept", " \xc3 ", "\xc3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT_EQ compares the contents of the two string_views.
        EXPECT_EQ(trim_white_space(c.text), c.trimmed);
    }
}

}  // namespace
}  // namespace ov
