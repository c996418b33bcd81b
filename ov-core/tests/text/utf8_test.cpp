/*
 * Tests the UTF-8 helpers. count_code_points counts each byte of a stray, truncated, overlong or
 * surrogate sequence as one character. is_valid_utf8 rejects those sequences and also
 * "\xf4\x90\x80\x80", which lies above U+10FFFF. append_utf8 encodes a code point onto the end of
 * a string.
 */
#include <gtest/gtest.h>

#include <string>

#include "text/unicode_text.h"

namespace ov {
namespace {

TEST(Utf8, MalformedBytesCountAsOneCharacterEach) {
    EXPECT_EQ(count_code_points("h\xc3\xa9llo"), 5u);
    EXPECT_EQ(count_code_points("\xf0\x9f\x98\x80"), 1u);  // one emoji
    EXPECT_EQ(count_code_points("a\xff"), 2u);
    EXPECT_EQ(count_code_points("\xe2\x82"), 2u);      // truncated sequence
    EXPECT_EQ(count_code_points("\xc0\xaf"), 2u);      // overlong encoding
    EXPECT_EQ(count_code_points("\xed\xa0\x80"), 3u);  // a surrogate
    EXPECT_TRUE(is_valid_utf8("h\xc3\xa9llo \xf0\x9f\x98\x80 \xef\xbf\xbd"));
    for (const char* bad :
         {"a\xff", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", "\x80", "\xf4\x90\x80\x80"})
        EXPECT_FALSE(is_valid_utf8(bad)) << bad;
    std::string out;
    // U+00E9 takes two bytes and U+1F600 takes four, appended in order.
    append_utf8(out, U'\u00e9');
    append_utf8(out, U'\U0001F600');
    EXPECT_EQ(out, "\xc3\xa9\xf0\x9f\x98\x80");
}

}  // namespace
}  // namespace ov
