// Tick values, path data and the number forms of the drawing kit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figures/base/number_text.h"
#include "figures/svg/nice_ticks.h"
#include "figures/svg/path_points.h"
#include "figures/svg/xml_escape.h"

namespace ov::figures {
namespace {

TEST(NiceTicks, LinearAndLogarithmicAxes) {
    struct Case {
        const char* name;
        double lo, hi;
        bool log;
        std::vector<double> ticks;
    };
    // Linear cases step by 1, 2 or 5 times a power of ten and keep only the ticks inside the
    // range, so -3.2..17.9 gets 0 to 15, not -5 or 20. A zero-width range gives its one value. On
    // a log axis, 2 to 8 holds no power of ten and gives the single tick 4.
    const Case cases[] = {
        {"0 to 10", 0, 10, false, {0, 2, 4, 6, 8, 10}},
        {"0 to 7", 0, 7, false, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"-3.2 to 17.9", -3.2, 17.9, false, {0, 5, 10, 15}},
        {"3 to 3", 3, 3, false, {3}},
        {"-1.12 to 1.12", -1.12, 1.12, false, {-1, -0.5, 0, 0.5, 1}},
        {"infinite span", 0, INFINITY, false, {0}},
        {"1 to 1e6", 1, 1e6, true, {1, 100, 1e4, 1e6}},
        {"0.5 to 300", 0.5, 300, true, {1, 10, 100}},
        {"2 to 8", 2, 8, true, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> ticks = nice_ticks(x_axis(c.lo, c.hi, c.log));
        ASSERT_EQ(ticks.size(), c.ticks.size());
        // The tolerance grows with the tick: 1e-9 near zero, about 1e-3 at 1e6.
        for (std::size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i], c.ticks[i], 1e-9 * (1 + std::fabs(c.ticks[i])));
    }
    // The zero tick between negative and positive ones is a positive zero.
    EXPECT_FALSE(std::signbit(nice_ticks(x_axis(-3.2, 17.9))[0]));
    // Never more than 12 ticks.
    EXPECT_LE(nice_ticks(y_axis(0, 11.9)).size(), 12u);
}

TEST(PathPoints, PenLiftsAtGapsAndSteepJumpsAcrossZero) {
    // Over 96..504 the x values 0 to 3 land at 96, 232, 368 and 504, 136 apart.
    const PlotAxis x = x_axis(0, 3);
    struct Case {
        const char* name;
        PlotAxis y;
        std::vector<MaybePoint> points;
        std::string path;
    };
    // y_axis maps lo to 278 and hi to 44 with no padding. 1 on 0..10 gives 278 - 234 * 0.1 =
    // 254.6, and 10 on the log axis 1..100 lands halfway, at 161.
    const Case cases[] = {
        // 40 and -40 map 187.2 units apart: a pole, not a curve.
        {"steep jump across zero",
         y_axis(-50, 50),
         {PlotPoint{0, 5}, PlotPoint{1, 40}, PlotPoint{2, -40}, PlotPoint{3, -5}},
         "M96.0,149.3 L232.0,67.4 M368.0,254.6 L504.0,172.7"},
        {"the same values closer together",
         y_axis(-200, 200),
         {PlotPoint{0, 5}, PlotPoint{1, 40}, PlotPoint{2, -40}, PlotPoint{3, -5}},
         "M96.0,158.1 L232.0,137.6 L368.0,184.4 L504.0,163.9"},
        {"a missing point splits the path",
         y_axis(0, 10),
         {PlotPoint{0, 1}, std::nullopt, PlotPoint{2, 3}, PlotPoint{3, 4}},
         "M96.0,254.6 M368.0,207.8 L504.0,184.4"},
        {"non-positive values on a log axis",
         y_axis(1, 100, true),
         {PlotPoint{0, 10}, PlotPoint{1, 0}, PlotPoint{2, 100}},
         "M96.0,161.0 M368.0,44.0"},
        {"nothing drawable", y_axis(0, 1), {std::nullopt, PlotPoint{NAN, 1}}, ""},
    };
    // The jump from 40 to -40 covers 80 % of the 234-unit height on -50..50 and lifts the pen. On
    // -200..200 it covers only 20 % (46.8) and is drawn. A gap, a non-positive log value or a NaN
    // leaves the point out and starts a new M.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(path_points(c.points, x, c.y), c.path);
    }
}

TEST(NumberForms, DecimalsAndPlainText) {
    // 12.25 is exactly halfway and comes out as 12.2; -0.01 keeps its sign as -0.0.
    EXPECT_EQ(one_decimal(12.25), "12.2");
    EXPECT_EQ(one_decimal(-0.01), "-0.0");
    EXPECT_EQ(one_decimal(300), "300.0");
    EXPECT_EQ(two_decimals(0.12), "0.12");
    EXPECT_EQ(plain_number(44.0), "44");
    // The product is printed with its full round-off rather than rounded to 11.2, and 1e22 is
    // written out without an exponent.
    EXPECT_EQ(plain_number(35 * 0.32), "11.200000000000001");
    EXPECT_EQ(plain_number(1e22), "10000000000000000000000");
}

TEST(Escaping, EntitiesAndTails) {
    // Double quotes are escaped, but single quotes are left as they are.
    EXPECT_EQ(xml_escape(R"(a < b & "c" 'd' >)"), "a &lt; b &amp; &quot;c&quot; 'd' &gt;");
    // Text that already holds an entity is escaped again.
    EXPECT_EQ(xml_escape("&lt;"), "&amp;lt;");
    // keep_tail keeps the last characters behind a two-dot prefix, so the result is 8 long; text
    // of exactly 8 is returned unchanged.
    EXPECT_EQ(keep_tail("abcdefghijkl", 8), "..ghijkl");
    EXPECT_EQ(keep_tail("abcdefgh", 8), "abcdefgh");
    // µ takes two bytes in UTF-8, yet the result holds 6 characters (two dots and four µ), so the
    // limit counts characters, not bytes.
    EXPECT_EQ(keep_tail("µµµµµµµµµµ", 6), "..µµµµ");
}

}  // namespace
}  // namespace ov::figures
