// The chart writers: their ranges, switches, labels and legends, checked through the elements they
// write. Every drawing must also be well-formed XML.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "figures/svg/bar_chart.h"
#include "figures/svg/heat_cells.h"
#include "figures/svg/legend.h"
#include "figures/svg/line_chart.h"
#include "harness/xml_check.h"

namespace ov::figures {
namespace {

using figtest::count_of;

// The y positions of the horizontal grid lines, keyed by their tick label.
std::vector<std::pair<std::string, std::string>> y_ticks(const std::string& svg) {
    // Matches one horizontal grid line and the tick label written after it, for a plot spanning x
    // 96 to 504. Group 1 is the line's y1 and group 2 the label text. Any change to the attribute
    // order, the spacing or those x values makes every tick check in this file see no ticks at
    // all.
    static const std::regex tick(
        R"re(<line class="ovp-g" x1="96" y1="([^"]+)" x2="504" y2="[^"]+"/><text class="ovp-t" x="90" y="[^"]+" text-anchor="end">([^<]*)</text>)re");
    std::vector<std::pair<std::string, std::string>> out;
    // sregex_iterator yields the matches in the order they appear in the drawing, and the checks
    // below treat the last label as the highest one on the axis.
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tick); it != std::sregex_iterator();
         ++it) {
        // Pushes the label first and the y position second, the reverse of the capture order.
        out.emplace_back((*it)[2], (*it)[1]);
    }
    return out;
}

// Drops the positions so that tick lists can be compared by their labels alone.
std::vector<std::string> labels_of(const std::vector<std::pair<std::string, std::string>>& ticks) {
    std::vector<std::string> out;
    for (const auto& t : ticks) out.push_back(t.first);
    return out;
}

// The x values are the indices 0 to ys.size() - 1, so the tests set x_lo and x_hi to match the
// number of values.
LineSeries series_of(const std::string& name, const std::vector<double>& ys) {
    LineSeries s{name, {}};
    for (std::size_t i = 0; i < ys.size(); ++i)
        s.points.push_back(PlotPoint{static_cast<double>(i), ys[i]});
    return s;
}

TEST(Legend, RightAlignedLastFourLabelledItems) {
    // Starts empty, so when rfind at position 0 returns 0 below, e's entry is the very first thing
    // written.
    std::string out;
    // Each entry takes 7 units per label character plus 22, so one-character labels step 29 to the
    // left. Walking back from e, the labelled items e, d, c and bb fill the legend, and neither
    // the unlabelled item nor a is drawn.
    legend_entry(out, {{"a", "ovp-b"},
                       {"", "ovp-b2"},
                       {"bb", "ovp-b3"},
                       {"c", "ovp-b4"},
                       {"d", "ovp-b"},
                       {"e", "ovp-b2"}});
    // Walked from the last item: e at 504 - 29, d at 475 - 29, c, bb; a is the fifth labelled one.
    EXPECT_EQ(
        out.rfind(
            R"(<rect class="ovp-b2" x="475.0" y="28" width="12" height="10"/><text class="ovp-lt" x="491.0" y="37">e</text>)",
            0),
        0u);
    EXPECT_EQ(count_of(out, "<rect"), 4u);
    EXPECT_EQ(count_of(out, ">a<"), 0u);
    EXPECT_NE(out.find(R"(x="381.0" y="28")"), std::string::npos);  // bb: 446 - (2 * 7 + 22) - 29
}

TEST(LineChart, RangesAndSwitches) {
    // A single-valued x range is widened by 10 % and padded by 6 % of that.
    LineChartArgs flat_x;
    flat_x.series = {LineSeries{"y", {PlotPoint{5, 1}, PlotPoint{5, 2}}}};
    flat_x.x_lo = flat_x.x_hi = 5;
    // The two points share x 5, so the widened range keeps 5 in the middle of the plot: (96 + 504)
    // / 2 = 300 is where its label is expected.
    const std::string widened = line_chart(flat_x);
    EXPECT_NE(
        widened.find(R"(<text class="ovp-t" x="300.0" y="298" text-anchor="middle">5</text>)"),
        std::string::npos);

    // 40 values between 1 and 2 and one of 500: the axis ends at q90 + (q90 - q10), unless a marker
    // lies beyond it; at 1001 times the smallest value the axis turns logarithmic.
    std::vector<double> ys;
    // Forty evenly spaced values, from exactly 1 at i = 0 to exactly 2 at i = 39. The 500 appended
    // next is the outlier that the trimmed axis leaves off.
    for (int i = 0; i < 40; ++i) ys.push_back(1.0 + i / 39.0);
    ys.push_back(500);
    LineChartArgs trimmed;
    trimmed.series = {series_of("y", ys)};
    trimmed.x_lo = 0;
    trimmed.x_hi = 40;
    const std::vector<std::string> trimmed_ticks = labels_of(y_ticks(line_chart(trimmed)));
    // Guards the back() call below, which is undefined on an empty vector.
    ASSERT_FALSE(trimmed_ticks.empty());
    EXPECT_EQ(trimmed_ticks.back(), "2.5");
    // A marker at y 8 lies above the trimmed end and pulls the axis up, so its top tick becomes 8.
    trimmed.marker = PlotPoint{20, 8};
    EXPECT_EQ(labels_of(y_ticks(line_chart(trimmed))).back(), "8");
    // Reset, so the next case is judged on the data alone.
    trimmed.marker.reset();
    // 1001 over the smallest value 1 reaches the ratio at which the axis turns logarithmic; the
    // 500 before gave a ratio of 500 and a linear axis.
    ys.back() = 1001;
    // series_of copied the old values into points, so the series has to be rebuilt for the change
    // to ys to reach the chart.
    trimmed.series = {series_of("y", ys)};
    EXPECT_EQ(labels_of(y_ticks(line_chart(trimmed))),
              (std::vector<std::string>{"1", "10", "100", "1000"}));

    // Without any y value: no clip group, no curve, no marker.
    LineChartArgs empty;
    // One series whose only point is missing, plus a marker label with no marker set.
    empty.series = {LineSeries{"y", {std::nullopt}}};
    empty.marker_label = "m";
    const std::string bare = line_chart(empty);
    EXPECT_EQ(bare.find("clipPath"), std::string::npos);
    // The chart is still written: a rect of class ovp-f is expected even with nothing to plot.
    EXPECT_NE(bare.find("<rect class=\"ovp-f\""), std::string::npos);
}

TEST(LineChart, MarkerLabelPlacement) {
    struct Case {
        const char* name;
        double x, y;
        const char* label;
        const char* text;
    };
    // x axis 0..100 over 96..504; y axis from the marker and one series.
    const Case cases[] = {
        {"room on the right", 10, 5, "abc", R"(text-anchor="start">abc</text>)"},
        {"near the right edge", 94.1, 5, "0123456789", R"(text-anchor="end">0123456789</text>)"},
        {"no room either side", 50, 5, "012345678901234567890123456789", R"(x="300.0")"},
    };
    // With x 0..100 over 96..504 each unit is 4.08 wide. x 10 sits at 136.8, and x 94.1 at 479.9,
    // 24.1 from the right edge. x 50 sits at 300, the x at which the 30-character label is
    // expected when it fits on neither side.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineChartArgs chart;
        chart.series = {LineSeries{"y", {PlotPoint{0, 0}, PlotPoint{100, 10}}}};
        chart.x_lo = 0;
        chart.x_hi = 100;
        chart.marker = PlotPoint{c.x, c.y};
        chart.marker_label = c.label;
        // The chart is drawn again for the failure message, so the whole drawing is shown when the
        // text is missing.
        EXPECT_NE(line_chart(chart).find(c.text), std::string::npos) << line_chart(chart);
    }
    // A marker near the top is labelled below itself (Y + 22), elsewhere above (Y - 10).
    LineChartArgs top;
    top.series = {LineSeries{"y", {PlotPoint{0, 0}, PlotPoint{1, 10}}}};
    top.x_lo = 0;
    top.x_hi = 1;
    top.marker = PlotPoint{0.5, 10};  // Y = 278 - 234 * 10.6 / 11.2 = 56.5
    EXPECT_NE(line_chart(top).find(R"(y="78.5" text-anchor="start")"), std::string::npos);
    // y 5 is mid-span: 278 - 234 * 5.6 / 11.2 = 161, the middle of 44..278, far enough from the
    // top for the label to go above.
    top.marker = PlotPoint{0.5, 5};  // Y = 161
    EXPECT_NE(line_chart(top).find(R"(y="151.0" text-anchor="start")"), std::string::npos);
}

TEST(LineChart, FifthSeriesReusesTheFirstClassesAndTheLegendShowsTheLastFour) {
    LineChartArgs chart;
    // Each series has two points, at x 0 and 1, raised by s so that no two curves coincide.
    for (int s = 0; s < 5; ++s)
        chart.series.push_back(series_of("s" + std::to_string(s + 1), {1.0 + s, 2.0 + s}));
    chart.x_lo = 0;
    chart.x_hi = 1;
    const std::string svg = line_chart(chart);
    // The closing quote in the pattern keeps ovp-c2 and later classes out of the count, so 2 means
    // only the first and fifth curves carry ovp-c. Their 2 + 2 points give the 4 circles of class
    // ovp-d.
    EXPECT_EQ(count_of(svg, R"(<path class="ovp-c")"), 2u);
    EXPECT_EQ(count_of(svg, R"(<circle class="ovp-d")"), 4u);
    // s1 falls out of the legend, which shows s2 to s5, and s5 appears exactly once.
    EXPECT_EQ(count_of(svg, ">s1<"), 0u);
    EXPECT_EQ(count_of(svg, ">s5<"), 1u);
    // xml_fragment_error returns an empty string when the drawing parses as XML.
    EXPECT_EQ(figtest::xml_fragment_error(svg), "");
}

TEST(LineChart, BandsShadeRunsOfOneCategory) {
    LineChartArgs chart;
    chart.series = {series_of("y", {1, 2, 3, 4})};
    chart.x_lo = 0;
    chart.x_hi = 3;
    chart.bands = {{0, "low"}, {1, "low"}, {2, std::nullopt}, {3, "high"}};
    // Each x unit is 408 / 3 = 136 wide. The low band is 1.5 * 136 = 204 wide from 96, and the
    // high band starts at 96 + 2.5 * 136 = 436. The missing category at x 2 leaves 1.5 to 2.5
    // unshaded.
    const std::string svg = line_chart(chart);
    // low from 0 to 1.5, high from 2.5 to 3; legend at the bottom left, last entry at y 270.
    EXPECT_NE(svg.find(R"(<rect class="ovp-s" x="96.0" y="44" width="204.0" height="234"/>)"),
              std::string::npos);
    EXPECT_NE(svg.find(R"(<rect class="ovp-s2" x="436.0" y="44" width="68.0" height="234"/>)"),
              std::string::npos);
    // Legend entries stack upward, 16 apart, from y 270, with high, the later category, at the
    // bottom.
    EXPECT_NE(svg.find(R"(<text class="ovp-lt" x="120" y="270.0">high</text>)"), std::string::npos);
    EXPECT_NE(svg.find(R"(<text class="ovp-lt" x="120" y="254.0">low</text>)"), std::string::npos);
}

TEST(BarChart, ValueRangesAndLabels) {
    struct Case {
        const char* name;
        std::vector<double> values;
        std::vector<std::string> ticks;
    };
    const Case cases[] = {
        {"all zero", {0, 0}, {"-1", "-0.5", "0", "0.5", "1"}},
        {"ratio above 10^4 is logarithmic", {1, 20000}, {"1", "10", "100", "1000", "1e+04"}},
        {"ratio 5000 stays linear from zero",
         {1, 5000},
         {"0", "1000", "2000", "3000", "4000", "5000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarChartArgs chart;
        BarSeries s;
        // One group per value, all labelled g, so only the values decide the ticks.
        for (double v : c.values) {
            chart.group_labels.push_back("g");
            s.values.emplace_back(v);
        }
        chart.series = {s};
        EXPECT_EQ(labels_of(y_ticks(bar_chart(chart))), c.ticks);
    }
    // An empty argument set writes nothing, and so does a single group whose only value is
    // missing. The braces below fill the group labels and the series in order and leave the other
    // members empty.
    EXPECT_EQ(bar_chart({}), "");
    EXPECT_EQ(bar_chart({{"a"}, {BarSeries{"", {std::nullopt}}}, {}, "", "", ""}), "");
}

TEST(BarChart, NegativeBarsHangAndLabelsThinOut) {
    BarChartArgs chart;
    chart.group_labels = {"a", "b"};
    chart.series = {BarSeries{"", {10.0, -10.0}}};
    // Two groups over 96..504 are 204 wide each, so the second bar is centred at 96 + 204 + 102 =
    // 402. With zero at 161, the bar of -10 reaches 161 + 234 * 10 / 22.4 = 265.5, and the bar of
    // 10 rises to 56.5.
    const std::string svg = bar_chart(chart);
    // y axis -11.2..11.2: zero at 161; the negative bar ends at 265.5, its label 13 below.
    EXPECT_NE(
        svg.find(R"(<text class="ovp-bt" x="402.0" y="278.5" text-anchor="middle">-10</text>)"),
        std::string::npos)
        << svg;
    // The positive label would stand above y 55: it is held at 55.
    EXPECT_NE(svg.find(R"(y="55.0" text-anchor="middle">10</text>)"), std::string::npos);

    // Builds n groups labelled label0, label1, ... with the values 1 to n in one series.
    auto groups = [](std::size_t n) {
        BarChartArgs c;
        BarSeries s;
        for (std::size_t g = 0; g < n; ++g) {
            c.group_labels.push_back("label" + std::to_string(g));
            s.values.emplace_back(1.0 + g);
        }
        c.series = {s};
        return bar_chart(c);
    };
    // Value labels carry the class ovp-bt: all 16 are written for 16 groups, and none once there
    // are 17.
    EXPECT_EQ(count_of(groups(16), "ovp-bt"), 16u);
    EXPECT_EQ(count_of(groups(17), "ovp-bt"), 0u);
    // With 15 groups the labels at y 298 go to groups 0, 2, ..., 14, which makes 8 of them.
    EXPECT_EQ(count_of(groups(15), R"(y="298")"), 8u);          // every second group labelled
    EXPECT_NE(groups(15).find(">lab...<"), std::string::npos);  // 6 characters from 9 groups on
    EXPECT_NE(groups(8).find(">label7<"), std::string::npos);
}

TEST(BarChart, HighlightWithOneSeries) {
    BarChartArgs chart;
    chart.group_labels = {"a", "b", "c"};
    chart.series = {BarSeries{"", {1.0, 2.0, 3.0}}};
    chart.highlighted = {1};
    const std::string svg = bar_chart(chart);
    // With one series and one highlighted group of three, the bar classes split two ovp-b4 to one
    // ovp-b. The closing quote keeps ovp-b4 out of the ovp-b count.
    EXPECT_EQ(count_of(svg, R"(<rect class="ovp-b4")"), 2u);
    EXPECT_EQ(count_of(svg, R"(<rect class="ovp-b")"), 1u);
}

TEST(HeatCells, ValuesOpacityAndEmptyCells) {
    auto grid = [](std::size_t rows, std::size_t cols, double v) {
        return std::vector<std::vector<double>>(rows, std::vector<double>(cols, v));
    };
    // A 12 by 12 grid writes a value text of class ovp-ht for each of its 144 cells; with one more
    // row, no value texts are written.
    EXPECT_EQ(count_of(heat_cells(grid(12, 12, 1), {}, {}, ""), "ovp-ht"), 144u);
    EXPECT_EQ(count_of(heat_cells(grid(13, 12, 1), {}, {}, ""), "ovp-ht"), 0u);
    // An all-zero grid shades every cell at the same opacity, 0.12.
    EXPECT_EQ(count_of(heat_cells(grid(2, 2, 0), {}, {}, ""), R"(fill-opacity="0.12")"), 4u);
    const std::string mixed =
        heat_cells({{1.0, -2.0}, {NAN, 0.5}}, {"r1", "r2"}, {"c1", "c2"}, "note");
    // The NaN cell is the one drawn with class ovp-hn. Only one of the three finite values reaches
    // opacity 0.90.
    EXPECT_EQ(count_of(mixed, R"(<rect class="ovp-f")"), 1u);
    EXPECT_EQ(count_of(mixed, R"(<rect class="ovp-hn")"), 1u);
    EXPECT_EQ(count_of(mixed, R"(fill-opacity="0.90")"), 1u);
    // The note is written first, at x 96 and y 20.
    EXPECT_EQ(mixed.rfind(R"(<text class="ovp-mt" x="96" y="20">note</text>)", 0), 0u);
    EXPECT_EQ(figtest::xml_fragment_error(mixed), "");
    // An empty grid writes the note alone.
    EXPECT_EQ(heat_cells({}, {}, {}, "n"), R"(<text class="ovp-mt" x="96" y="20">n</text>)");
}

}  // namespace
}  // namespace ov::figures
