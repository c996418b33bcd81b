// The reader's score lines on standard error.
#include "reader/ask/debug_lines.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <string>

#include "fixtures/ask_model.h"
#include "reader/ask/ask_question.h"

namespace {

// The score is printed with three decimals (12.3456 becomes 12.346), and the key is padded on the
// right, so a 45-character key is followed by a single space. Quotes, backslashes, newlines and
// control bytes in doubts are escaped. The reading with needs prints "complete false"; the one
// with none prints "true".
TEST(AskDebugLine, Layout) {
    ov::Reading r;
    r.key = "enveng_detention_time";
    r.score = 12.3456f;
    r.needs = {"V", "Q"};
    r.unread = 2;
    r.doubts = {"say \"x\"\n\\ \x1b end"};
    EXPECT_EQ(ov::ask_debug_line(r),
              "enveng_detention_time                    score  12.346 complete false needs "
              "[\"V\", \"Q\"] unread 2 doubt [\"say \\\"x\\\"\\n\\\\ \\u{1b} end\"] target None\n");
    ov::Reading done;
    done.key = std::string(45, 'k');
    done.score = 1234.5f;
    done.target = "eta";
    EXPECT_EQ(ov::ask_debug_line(done), std::string(45, 'k') +
                                            " score 1234.500 complete true needs [] unread 0 "
                                            "doubt [] target Some(\"eta\")\n");
}

// The number of score lines one question writes with OV_ASK_DEBUG set to `value`.
std::size_t lines_written(const char* value, const char* question) {
    // The third argument 1 overwrites any earlier value; the variable is unset after the capture
    // so later tests run without it. Each score line ends in one newline, so counting newlines
    // counts lines.
    setenv("OV_ASK_DEBUG", value, 1);
    testing::internal::CaptureStderr();
    ov::ask_question(reader_test::ask_model(), question);
    const std::string err = testing::internal::GetCapturedStderr();
    unsetenv("OV_ASK_DEBUG");
    return static_cast<std::size_t>(std::count(err.begin(), err.end(), '\n'));
}

TEST(AskDebugLines, OnlyWithExactlyOne) {
    const char* question = "What is the detention time of a tank volume of 1000 m^3?";
    // Only the exact text "1" turns the lines on; a trailing space or "true" gives none.
    EXPECT_EQ(lines_written("1", question), 2u);  // one per reading: both capabilities
    EXPECT_EQ(lines_written("1 ", question), 0u);
    EXPECT_EQ(lines_written("true", question), 0u);
    // A documented question is answered by its form, so no reader lines are written.
    EXPECT_EQ(lines_written("1", "Detention time: Q = 2 m^3/s"), 0u);  // a documented question
}

TEST(AskDebugLines, AtMostEight) {
    std::vector<ov::Reading> readings(10);
    for (ov::Reading& r : readings) r.key = "k";
    testing::internal::CaptureStderr();
    // Ten readings are given, and only eight lines are written.
    ov::write_ask_debug_lines(readings, ov::kAskDebugLines);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 8);
}

}  // namespace
