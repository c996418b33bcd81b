#include "text/debug_quote.h"

#include <gtest/gtest.h>

#include <string>

namespace ov {
namespace {

TEST(DebugQuote, EscapesByTheChosenSet) {
    struct Case {
        const char* name;
        std::string text;
        const char* controls;     // DebugEscapes::ControlCharacters
        const char* unprintable;  // DebugEscapes::Unprintable
    };
    // "\xe2\x82" is a truncated three-byte sequence. Each of its two bytes, together with \xff,
    // yields its own U+FFFD, making three in all.
    const Case cases[] = {
        {"plain text", "a b", R"("a b")", R"("a b")"},
        {"empty", "", R"("")", R"("")"},
        {"quote and backslash", "say \"x\"\\", R"("say \"x\"\\")", R"("say \"x\"\\")"},
        {"the four named controls", std::string("\t\r\n\0", 4), R"("\t\r\n\0")", R"("\t\r\n\0")"},
        {"other C0, DEL and C1 controls", "\x01\x1b\x7f\xc2\x85", R"("\u{1}\u{1b}\u{7f}\u{85}")",
         R"("\u{1}\u{1b}\u{7f}\u{85}")"},
        {"letters beyond ASCII stay", "\xc3\xa9\xce\xb1", "\"\xc3\xa9\xce\xb1\"",
         "\"\xc3\xa9\xce\xb1\""},
        {"a no-break space", "a\xc2\xa0z", "\"a\xc2\xa0z\"", R"("a\u{a0}z")"},
        {"a combining acute", "e\xcc\x81", "\"e\xcc\x81\"", R"("e\u{301}")"},
        {"a zero-width space", "\xe2\x80\x8b", "\"\xe2\x80\x8b\"", R"("\u{200b}")"},
        {"a private-use character", "\xee\x80\x80", "\"\xee\x80\x80\"", R"("\u{e000}")"},
        {"each malformed byte one U+FFFD", "a\xff\xe2\x82z",
         "\"a\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbdz\"",
         "\"a\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbdz\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from "<" shows that the quoted text is appended after existing content rather
        // than replacing it.
        std::string controls = "<";
        append_debug_quoted(controls, c.text, DebugEscapes::ControlCharacters);
        EXPECT_EQ(controls, std::string("<") + c.controls);
        std::string unprintable;
        append_debug_quoted(unprintable, c.text, DebugEscapes::Unprintable);
        EXPECT_EQ(unprintable, c.unprintable);
    }
}

}  // namespace
}  // namespace ov
