/*
 * Checks that the carried program icon decodes to 256 by 256 RGBA pixels, and that empty or
 * truncated PNG bytes decode to nothing.
 */
#include "shell/icon/program_icon.h"

#include <gtest/gtest.h>

namespace ov::shell {
namespace {

TEST(ProgramIcon, TheCarriedIconDecodesTo256SquareRgba) {
    std::optional<IconPixels> icon = decode_icon(program_icon_png());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->width, 256u);
    EXPECT_EQ(icon->height, 256u);
    EXPECT_EQ(icon->rgba.size(), 256u * 256u * 4u);
    EXPECT_EQ(icon->rgba[3], 0);                            // a transparent corner
    // Byte (128 * 256 + 128) * 4 + 3 is the alpha of the pixel at row 128, column 128.
    EXPECT_EQ(icon->rgba[(128 * 256 + 128) * 4 + 3], 255);  // an opaque middle
}

TEST(ProgramIcon, BytesThatAreNotAPngGiveNothing) {
    EXPECT_FALSE(decode_icon(""));
    EXPECT_FALSE(decode_icon("\x89PNG\r\n\x1a\n truncated"));
}

}  // namespace
}  // namespace ov::shell
