/*
 * Checks the SVG guard's text rewrites. guard_svg_attributes clamps the numbers of geometric
 * attributes to plus or minus 100000, and leaves other attributes, text content and malformed
 * attributes as they are. guard_path_data clips simple move and line paths to a box and only
 * clamps other paths. clamp_svg_numbers clamps every number token in a string, and
 * format_clamped_number writes the results as short fixed-point text. Each path case is also run
 * inside a d attribute through guard_svg_attributes, so both routes must agree.
 */
#include "shell/figures/svg_guard.h"

#include <gtest/gtest.h>

namespace ov::shell {
namespace {

TEST(SvgGuard, BoundsTheNumbersOfGeometricAttributes) {
    struct Case {
        const char* name;
        const char* in;
        const char* out;
    };
    // Values past the bound become the bound, and one that overflows a double becomes 0. A name
    // counts only after a space or at the very start, so a line break or tab before it leaves its
    // value alone, as does an unquoted value or one with no closing quote.
    const Case cases[] = {
        {"huge width", R"(<rect width="1e9" height="5"/>)", R"(<rect width="100000" height="5"/>)"},
        {"negative x", R"(<rect x="-2e5"/>)", R"(<rect x="-100000"/>)"},
        {"beyond a double", R"(<rect x="1e999"/>)", R"(<rect x="0"/>)"},
        {"not a number", R"(<rect x="abc"/>)", R"(<rect x="abc"/>)"},
        {"at the bound", R"(<rect x="100000" y="-100000.0"/>)",
         R"(<rect x="100000" y="-100000.0"/>)"},
        {"points list", R"(<polyline points="0,0 2e5,5"/>)",
         R"(<polyline points="0,0 100000,5"/>)"},
        {"other attributes untouched", R"(<text font-size="1e9" class="a">1e9</text>)",
         R"(<text font-size="1e9" class="a">1e9</text>)"},
        {"a line break before the name", "<path\nd=\"M0,0 L1e4,100\"/>",
         "<path\nd=\"M0,0 L1e4,100\"/>"},
        {"a tab before the name", "<rect\tx=\"1e9\"/>", "<rect\tx=\"1e9\"/>"},
        {"a name at the very start", "x=\"1e9\" y=\"1e9\"", "x=\"1e9\" y=\"100000\""},
        {"no closing quote", R"(<a x="1e9"/><b y="1e9)", R"(<a x="100000"/><b y="1e9)"},
        {"an unquoted equals sign", R"(<a x=1e9 y="1e9"/>)", R"(<a x=1e9 y="100000"/>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(guard_svg_attributes(c.in), c.out);
    }
}

TEST(SvgGuard, ClipsSimplePathsAndClampsTheOthers) {
    struct Case {
        const char* name;
        const char* d;
        const char* out;
    };
    // Absolute M and L paths are clipped: L1e4,100 from 0,0 is cut at x=4520, with y scaled alike
    // to 100*4520/10000=45.2. Segments wholly outside drop out, leaving one move, and a path that
    // leaves and comes back restarts with a move at the edge. Lower-case, curve or malformed paths
    // are only clamped.
    const Case cases[] = {
        {"small numbers stay", "M0,0 L10,10", "M0,0 L10,10"},
        {"cut at the box", "M0,0 L1e4,100", "M0,0 L4520,45.2"},
        {"entering the box", "M-1e4,0 L0,0", "M-4000,0 L0,0"},
        {"every point and segment outside", "M5000,5000 L6000,6000 M-5000,-5000", "M0,0"},
        {"a move inside then outside points", "M10,10 L9000,10 L9000,20 L10,20",
         "M10,10 L4520,10 M4520,20 L10,20"},
        {"continued pairs of a move are lines", "M0,0 10,0 9000,0", "M0,0 L10,0 L4520,0"},
        {"a line break joins two numbers", "M0,0\nL1e6,0", "M0,0\nL100000,0"},
        {"lower-case command", "m0,0 l5000,0", "m0,0 l5000,0"},
        {"close command", "M0,0 L5000,0 Z", "M0,0 L5000,0 Z"},
        {"curve command", "M0,0 C1e6,0 0,0 5,5", "M0,0 C100000,0 0,0 5,5"},
        {"a number before the first command", "5 M0,0 L5000,0", "5 M0,0 L5000,0"},
        {"an odd count", "M0,0 L5000", "M0,0 L5000"},
        {"negative numbers run together", "M0-5L9000-5", "M0,-5 L4520,-5"},
        {"an exponent's sign", "M0,0 L1e+4,1e-1", "M0,0 L4520,0.05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(guard_path_data(c.d), c.out);
        EXPECT_EQ(guard_svg_attributes(std::string("<path d=\"") + c.d + "\"/>"),
                  std::string("<path d=\"") + c.out + "\"/>");
    }
}

TEST(SvgGuard, ClampsNumberTokensInsideAnyText) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Tokens are clamped even after a letter or sign (a-1e9), 1e5 at the bound stays, text that is
    // not a whole number (e5, 1.2.3, 5e) stays, and infinite values become 0.
    const Case cases[] = {
        {"translate(2e6 -3e6)", "translate(100000 -100000)"},
        {"1e5,+2e5", "1e5,100000"},
        {"a-1e9", "a-100000"},
        {"e5", "e5"},
        {"1.2.3", "1.2.3"},
        {"5e", "5e"},
        {"1e999", "0"},
        {"-1e999", "0"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(clamp_svg_numbers(c.in), c.out);
    }
}

TEST(SvgGuard, ClampedNumbersAreShortFixedTexts) {
    struct Case {
        double x;
        const char* text;
    };
    // At most two decimals with trailing zeros dropped: 0.125 gives "0.12", 1.005 gives "1", 0.004
    // gives "0", and -0.001 keeps its sign as "-0".
    const Case cases[] = {{4520, "4520"},       {12.5, "12.5"},  {0.004, "0"},
                          {-0.001, "-0"},       {45.2, "45.2"},  {100000, "100000"},
                          {-100000, "-100000"}, {0.125, "0.12"}, {1.005, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(format_clamped_number(c.x), c.text);
    }
}

}  // namespace
}  // namespace ov::shell
