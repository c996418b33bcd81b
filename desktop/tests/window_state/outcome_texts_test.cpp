// The outcome block's texts: the time taken, the heading of an outcome code, and a long display
// text cut short.
#include <gtest/gtest.h>

#include <string>

#include "window/cut_display.h"
#include "window/elapsed_text.h"
#include "window/outcome_heading.h"

namespace ov::window {
namespace {

TEST(OutcomeTexts, ElapsedTimeByItsSize) {
    struct Time {
        double ms;
        const char* text;
    };
    const Time times[] = {{0.456, "0.46 ms"}, {12.34, "12.3 ms"},  {250.6, "251 ms"},
                          {0.0, "0.00 ms"},   {99.96, "100.0 ms"}, {100.0, "100 ms"}};
    for (const Time& t : times) EXPECT_EQ(elapsed_text(t.ms), t.text);
}

// The match is exact and case-sensitive: lowercase "solved", the empty code, NEEDS_INPUT and
// INTERNAL_ERROR all fall to "Not computed".
TEST(OutcomeTexts, HeadingOfEachCode) {
    struct Heading {
        const char* code;
        const char* text;
    };
    const Heading headings[] = {{"SOLVED", "Answer"},
                                {"NO_SOLUTION", "No admissible answer"},
                                {"UNRECOGNIZED_FORMAT", "Not understood"},
                                {"AMBIGUOUS", "More than one reading"},
                                {"OUT_OF_SCOPE", "Outside this model"},
                                {"MISSING_INPUT", "A value is missing"},
                                {"INVALID_INPUT", "An input cannot be used"},
                                {"NEEDS_INPUT", "Not computed"},
                                {"INTERNAL_ERROR", "Not computed"},
                                {"solved", "Not computed"},
                                {"", "Not computed"}};
    for (const Heading& h : headings) EXPECT_EQ(outcome_heading(h.code), h.text);
}

// The limit counts UTF-8 characters, not bytes. 1501 alphas are 3002 bytes and are cut to the
// first 1500 characters, which is 3000 bytes, followed by a space and U+2026. Exactly 1500
// characters pass unchanged, with no ellipsis.
TEST(OutcomeTexts, LongDisplayCutAfter1500Characters) {
    std::string greek;
    for (int i = 0; i < 1501; ++i) greek += "\xce\xb1";  // α, two bytes each
    EXPECT_EQ(cut_display(greek), greek.substr(0, 3000) + " \xe2\x80\xa6");
    EXPECT_EQ(cut_display(greek.substr(0, 3000)), greek.substr(0, 3000));
    // A malformed byte is one character, whatever its value.
    const std::string malformed(1501, '\xf0');
    // 0xf0 would start a four-byte sequence, but with no continuation bytes after it each counts
    // alone, so the cut falls at byte 1500 instead of swallowing the bytes that follow.
    EXPECT_EQ(cut_display(malformed), malformed.substr(0, 1500) + " \xe2\x80\xa6");
    EXPECT_EQ(cut_display(malformed.substr(0, 1500)), malformed.substr(0, 1500));
}

}  // namespace
}  // namespace ov::window
